#pragma once

#include "KXArticle.h"
#include "KXCalendariumPreviewParameters.h"
#include "KXTemplateList.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

// Renders an example of a calendar page as the printed calendar will look:
// the pages of the given templates one above the other in the article's
// proportions, each in the background colour asked for (the template's own
// when none is), its photo areas showing the preview photo when one is set
// (else grey placeholders), its calendarium
// areas as the real month grid of the parameters' month in their
// appearance, holidays marked. What surrounds the calendar (a wooden strip,
// say) is drawn by the surrounding renderer. Rendering uses only QImage and
// values copied in, so examples may be rendered on pool threads; each
// rendering is done at once, in the caller's thread, whatever priority is
// asked for.
class KXCalendarExampleImage
{
public:
    // Draws around the calendar's page rectangle; the flag asks for the
    // wooden strip. Answers the height it drew above the page.
    using SurroundingRenderer = std::function<qreal(QPainter*, const QRectF&, bool)>;

    KXCalendarExampleImage(int hintAreaPadding, int hintsSpacing, bool drawWoodenStrip,
                           const SurroundingRenderer& renderer);
    // The image file the photo areas show (the template settings' preview
    // photo, read by the caller in the GUI thread); empty for placeholders.
    void setPreviewPhoto(const QString& path) { myPreviewPhoto = path; }

    // The example at most size large, centred on transparent ground. An
    // empty template list or size gives a null image.
    QImage thumbnail(const QSize& size, const KXTemplateList& templates, const KXCalendariumPreviewParameters& parameters,
                     const KXArticle& article, const QColor& background, int priority) const;

private:
    void paintPage(QPainter& painter, const QRectF& page, const KXConfiguredTemplate& pageTemplate,
                   const KXCalendariumPreviewParameters& parameters, const QColor& background) const;

    int myHintAreaPadding;
    int myHintsSpacing;
    bool myDrawWoodenStrip;
    SurroundingRenderer myRenderer;
    QString myPreviewPhoto;
};
