#pragma once

#include <QPointer>
#include <QPointF>
#include <QRectF>

class KXPage;

// The frame the text tool draws on the page canvas: from the point where
// the mouse went down on a page to where it is now, kept on that page.
class KXTextFrameDrawing
{
public:
    // Starts on the page whose top left lies at the origin of the canvas.
    void begin(KXPage* page, const QPointF& pageOrigin, const QPointF& scenePoint);
    void moveTo(const QPointF& scenePoint);
    void end() { myPage = nullptr; }
    bool isDrawing() const { return !myPage.isNull(); }
    KXPage* page() const { return myPage; }
    // In the page's units, from its top left.
    QRectF frameOnPage() const;
    // Where the canvas shows it.
    QRectF frameOnCanvas() const { return frameOnPage().translated(myPageOrigin); }
    // A frame narrower or lower than this many pixels at the canvas's
    // scale was a click, not a drawn frame.
    bool isDrawn(qreal pixelsPerUnit, qreal minimumPixels) const;

private:
    QPointer<KXPage> myPage;
    QPointF myPageOrigin;
    QPointF myStart;
    QPointF myEnd;
};
