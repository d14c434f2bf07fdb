/*
 * Keeps both corners relative to the page's origin, so the frame can be measured in page units and
 * moved back onto the canvas for showing.
 */
#include "KXTextFrameDrawing.h"

#include "KXPage.h"

void KXTextFrameDrawing::begin(KXPage* page, const QPointF& pageOrigin, const QPointF& scenePoint)
{
    myPage = page;
    myPageOrigin = pageOrigin;
    myStart = scenePoint - pageOrigin;
    // The frame is empty until the first move, so a plain click stays below a positive minimum.
    myEnd = myStart;
}

void KXTextFrameDrawing::moveTo(const QPointF& scenePoint)
{
    if (!myPage)
        return;
    // The mouse may leave the page; the frame stops at its edge.
    const QPointF onPage = scenePoint - myPageOrigin;
    const QSizeF size = myPage->size();
    myEnd = QPointF(qBound<qreal>(0, onPage.x(), size.width()), qBound<qreal>(0, onPage.y(), size.height()));
}

QRectF KXTextFrameDrawing::frameOnPage() const
{
    // Dragging up or left puts the end before the start; normalizing keeps width and height from
    // being negative.
    return QRectF(myStart, myEnd).normalized();
}

bool KXTextFrameDrawing::isDrawn(qreal pixelsPerUnit, qreal minimumPixels) const
{
    const QRectF frame = frameOnPage();
    return frame.width() * pixelsPerUnit >= minimumPixels && frame.height() * pixelsPerUnit >= minimumPixels;
}
