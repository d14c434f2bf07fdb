/*
 * Draws calendar pages one below the other into a transparent image. thumbnail() finds one scale
 * for the whole stack, has paintPage() draw each template and then lets the surrounding renderer
 * draw with the same painter. paintPage() lays down the background, the areas in the template's
 * order, a design calendar's month and the outline, so later steps cover earlier ones. Area
 * rectangles are fractions of the page and are multiplied by its size before drawing.
 */
#include "KXCalendarExampleImage.h"

#include "KXCalendarAreaTypes.h"
#include "KXCalendariumFeatures.h"
#include "KXCalendariumMonthPainter.h"
#include "KXDesignCalendarium.h"
#include "KXTemplateAreaDefinition.h"

#include <QImageReader>
#include <QPainter>

namespace {
const int PHOTO_AREA = 2;
const int TEXT_AREA = 32;
using KXCalendarAreaTypes::CALENDARIUM_AREA;
const QColor PLACEHOLDER(190, 190, 190);
const QColor OUTLINE(160, 160, 160);

// The photo read at about the size it is shown, filling the rectangle
// (its middle kept); a null image when the file cannot be read.
QImage photoFilling(const QString& path, const QSizeF& target)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Scaling while reading avoids holding a large photo in full; when the size is not known
    // beforehand, the file is read unscaled.
    if (full.isValid() && !target.isEmpty()) {
        const QSize scaled = QSizeF(full).scaled(target, Qt::KeepAspectRatioByExpanding).toSize();
        // A very narrow photo could round to a side of 0, so each side is kept at 1 or more.
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    return reader.read();
}
}

KXCalendarExampleImage::KXCalendarExampleImage(int hintAreaPadding, int hintsSpacing, bool drawWoodenStrip,
                                               const SurroundingRenderer& renderer)
    : myHintAreaPadding(hintAreaPadding), myHintsSpacing(hintsSpacing), myDrawWoodenStrip(drawWoodenStrip),
      myRenderer(renderer)
{
}

QImage KXCalendarExampleImage::thumbnail(const QSize& size, const KXTemplateList& templates,
                                         const KXCalendariumPreviewParameters& parameters, const KXArticle& article,
                                         const QColor& background, int priority) const
{
    Q_UNUSED(priority)
    if (templates.isEmpty() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // The pages lie one above the other in the article's proportions.
    const int pages = templates.size();
    // Padding and gaps are fixed pixels and come off before scaling: size 200 x 300, padding 10,
    // spacing 6 and two pages leave 180 x 274.
    const QSizeF room = QSizeF(size) - QSizeF(2 * myHintAreaPadding, 2 * myHintAreaPadding + (pages - 1) * myHintsSpacing);
    // Margins that use up the whole size give a transparent image, not a null one.
    if (room.width() <= 0 || room.height() <= 0)
        return image;
    // Each page counts as the ratio wide and 1 high. A ratio of 1.5 and two pages make 1.5 x 2,
    // which fits 180 x 274 as 180 x 240, so a page is 120 high.
    const QSizeF stack = QSizeF(article.backgroundRatio(), pages).scaled(room, Qt::KeepAspectRatio);
    const qreal pageHeight = stack.height() / pages;
    // Centres the stack with its gaps: in that example x is (200 - 180) / 2 = 10 and y is (300 -
    // 240 - 6) / 2 = 27.
    const QPointF origin((size.width() - stack.width()) / 2, (size.height() - stack.height() - (pages - 1) * myHintsSpacing) / 2);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < pages; ++i) {
        // In the example the second page starts at 27 + 120 + 6 = 153.
        const QRectF page(origin.x(), origin.y() + i * (pageHeight + myHintsSpacing), stack.width(), pageHeight);
        paintPage(painter, page, templates.at(i), parameters, background);
    }
    if (myRenderer)
        myRenderer(&painter, QRectF(origin, stack), myDrawWoodenStrip);
    return image;
}

void KXCalendarExampleImage::paintPage(QPainter& painter, const QRectF& page, const KXConfiguredTemplate& pageTemplate,
                                       const KXCalendariumPreviewParameters& parameters, const QColor& background) const
{
    const KXUnconfiguredTemplate facts = pageTemplate.unconfiguredTemplate();
    const QColor own = facts.backgroundColor();
    // The colour asked for goes before the template's own, and white is the last resort.
    painter.fillRect(page, background.isValid() ? background : (own.isValid() ? own : QColor(Qt::white)));
    // The image would cover a colour asked for, so it is drawn only when there is none.
    if (!background.isValid() && !facts.backgroundImage().isEmpty()) {
        const QImage backgroundImage(facts.backgroundImage());
        if (!backgroundImage.isNull())
            painter.drawImage(page, backgroundImage);
    }

    const KXCalendariumContentConfig content = parameters.contentConfig();
    // Without a valid start date the current month is shown, so the painter gets a month in either
    // case.
    const QDate month = content.startDate().isValid() ? content.startDate() : QDate::currentDate();
    for (const KXTemplateAreaDefinition& area : facts.areaDefinitions()) {
        const QRectF fraction = area.rect();
        const QRectF rect(page.left() + fraction.left() * page.width(), page.top() + fraction.top() * page.height(),
                          fraction.width() * page.width(), fraction.height() * page.height());
        painter.save();
        // Moving the origin to the area's middle first makes the rotation turn the area about its
        // own centre; local is therefore laid out around (0, 0).
        painter.translate(rect.center());
        painter.rotate(area.angle());
        const QRectF local(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
        // Types are tested as bits, so an area with several of them is drawn once, as calendarium
        // before photo before text.
        if (area.areaType() & CALENDARIUM_AREA) {
            KXCalendariumMonthPainter::paint(painter, parameters.appearance(), month,
                                             content.hasFeatures(KXCalendariumFeatureCalendarWeeks), local,
                                             KXCalendariumMonthPainter::holidayMarks(content.holidayConfig()),
                                             content.language());
        } else if (area.areaType() & PHOTO_AREA) {
            // No path and an unreadable file both end in a null image and so in the placeholder.
            const QImage photo = myPreviewPhoto.isEmpty() ? QImage() : photoFilling(myPreviewPhoto, local.size());
            if (photo.isNull()) {
                painter.fillRect(local, PLACEHOLDER);
            } else {
                // The photo covers the area and the clip cuts the rest: 300 x 200 in an area of
                // 100 x 100 is drawn 150 x 100, losing 25 on the left and on the right.
                const QSizeF shown = QSizeF(photo.size()).scaled(local.size(), Qt::KeepAspectRatioByExpanding);
                painter.save();
                painter.setClipRect(local, Qt::IntersectClip);
                painter.drawImage(QRectF(local.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), photo);
                painter.restore();
            }
        } else if (area.areaType() & TEXT_AREA) {
            painter.setPen(QPen(QColor(120, 120, 120), 1));
            for (qreal y = local.top() + 3; y < local.bottom(); y += 4)
                painter.drawLine(QPointF(local.left() + 2, y), QPointF(local.right() - 2, y));
        }
        painter.restore();
    }
    // A design calendar's month is part of its design.
    const KXDesignCalendarium designMonth = KXDesignCalendarium::of(pageTemplate);
    // Drawn after the areas and without rotation, since it belongs to the page itself; its
    // rectangle is a fraction of the page too.
    if (designMonth.isValid()) {
        const QRectF fraction = designMonth.rect();
        const QRectF rect(page.left() + fraction.left() * page.width(), page.top() + fraction.top() * page.height(),
                          fraction.width() * page.width(), fraction.height() * page.height());
        KXCalendariumMonthPainter::paint(painter, designMonth.appearance(), month,
                                         content.hasFeatures(KXCalendariumFeatureCalendarWeeks), rect,
                                         KXCalendariumMonthPainter::holidayMarks(content.holidayConfig()),
                                         content.language());
    }
    // The outline comes last so that no fill covers it, and without a brush, as drawRect() would
    // otherwise fill the finished page.
    painter.setPen(QPen(OUTLINE, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page);
}
