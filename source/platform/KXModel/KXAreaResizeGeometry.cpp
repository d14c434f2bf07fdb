/*
 * Finds the handle under a point and computes the frame that dragging it produces. Four small
 * predicates say which edges a handle moves, and the place of a handle, the free resize and the
 * resize at a fixed ratio are all built on them. The drag is given as an offset from the frame
 * passed in, so a caller must keep passing the frame from the start of the drag together with the
 * total offset.
 */
#include "KXAreaResizeGeometry.h"

#include <limits>
#include <algorithm>

namespace {
// A corner handle satisfies one horizontal and one vertical predicate, an edge handle just one of
// the four, and NoHandle none.
bool movesLeft(KXAreaResizeGeometry::Handle h)
{
    return h == KXAreaResizeGeometry::TopLeft || h == KXAreaResizeGeometry::Left || h == KXAreaResizeGeometry::BottomLeft;
}
bool movesRight(KXAreaResizeGeometry::Handle h)
{
    return h == KXAreaResizeGeometry::TopRight || h == KXAreaResizeGeometry::Right
        || h == KXAreaResizeGeometry::BottomRight;
}
bool movesTop(KXAreaResizeGeometry::Handle h)
{
    return h == KXAreaResizeGeometry::TopLeft || h == KXAreaResizeGeometry::Top || h == KXAreaResizeGeometry::TopRight;
}
bool movesBottom(KXAreaResizeGeometry::Handle h)
{
    return h == KXAreaResizeGeometry::BottomLeft || h == KXAreaResizeGeometry::Bottom
        || h == KXAreaResizeGeometry::BottomRight;
}
} // namespace

QPointF KXAreaResizeGeometry::handlePosition(const QRectF& frame, Handle handle)
{
    const qreal x = movesLeft(handle) ? frame.left() : movesRight(handle) ? frame.right() : frame.center().x();
    const qreal y = movesTop(handle) ? frame.top() : movesBottom(handle) ? frame.bottom() : frame.center().y();
    return QPointF(x, y);
}

KXAreaResizeGeometry::Handle KXAreaResizeGeometry::handleAt(const QRectF& frame, const QPointF& point, qreal reach)
{
    // Corners are tried first, so they win over the edge handles where the reaches overlap on a
    // small frame. The reach is a square around the place, not a circle.
    for (Handle handle : {TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left}) {
        const QPointF place = handlePosition(frame, handle);
        if (qAbs(place.x() - point.x()) <= reach && qAbs(place.y() - point.y()) <= reach)
            return handle;
    }
    return NoHandle;
}

QRectF KXAreaResizeGeometry::resized(const QRectF& frame, Handle handle, const QPointF& moved, bool keepRatio,
                                     const QRectF& page)
{
    if (handle == NoHandle || frame.isEmpty())
        return frame;
    if (keepRatio)
        return keptRatio(frame, handle, moved, page);
    QRectF result = frame;
    // Each moved edge is clamped between the page and the minimum distance from its opposite edge.
    // With a frame from 100 to 400, pulling the left edge by 330 would give 430 and stops at 350.
    if (movesLeft(handle))
        result.setLeft(std::clamp(frame.left() + moved.x(), page.left(), frame.right() - MINIMUM_SIDE));
    if (movesRight(handle))
        result.setRight(std::clamp(frame.right() + moved.x(), frame.left() + MINIMUM_SIDE, page.right()));
    if (movesTop(handle))
        result.setTop(std::clamp(frame.top() + moved.y(), page.top(), frame.bottom() - MINIMUM_SIDE));
    if (movesBottom(handle))
        result.setBottom(std::clamp(frame.bottom() + moved.y(), frame.top() + MINIMUM_SIDE, page.bottom()));
    return result;
}

QRectF KXAreaResizeGeometry::keptRatio(const QRectF& frame, Handle handle, const QPointF& moved, const QRectF& page)
{
    // The fixed point: the opposite corner, or the middle of the opposite edge.
    const qreal fixedX = movesLeft(handle) ? frame.right() : movesRight(handle) ? frame.left() : frame.center().x();
    const qreal fixedY = movesTop(handle) ? frame.bottom() : movesBottom(handle) ? frame.top() : frame.center().y();
    // Signs are turned so that a positive value means growing, whichever edge is dragged. Pulling
    // a corner of a 400 x 200 frame outwards by 40 both ways gives 1.1 and 1.2, and 1.2 is taken.
    const qreal dx = movesLeft(handle) ? -moved.x() : movesRight(handle) ? moved.x() : 0;
    const qreal dy = movesTop(handle) ? -moved.y() : movesBottom(handle) ? moved.y() : 0;
    // The side the mouse pulled further decides the scale.
    qreal scale = qMax((frame.width() + dx) / frame.width(), (frame.height() + dy) / frame.height());
    // An edge handle has no pull across its own direction, so that factor is 1 and the maximum
    // would never let the frame shrink. Just the dragged direction counts here.
    if (!(movesLeft(handle) || movesRight(handle)))
        scale = (frame.height() + dy) / frame.height();
    if (!(movesTop(handle) || movesBottom(handle)))
        scale = (frame.width() + dx) / frame.width();
    // Not below the minimum on either side...
    scale = qMax(scale, MINIMUM_SIDE / qMin(frame.width(), frame.height()));
    // ...and not beyond the page on the sides that grow from the fixed point.
    auto room = [](qreal fixed, qreal edge, qreal side, qreal share) { return qAbs(edge - fixed) / (side * share); };
    // Each room is the scale at which a side reaches the page edge. Where the frame grows both
    // ways from its middle, half the side counts: a width of 200 around 150 with the page starting
    // at 0 allows 150 / 100 = 1.5.
    qreal largest = std::numeric_limits<qreal>::max();
    if (movesLeft(handle))
        largest = qMin(largest, room(fixedX, page.left(), frame.width(), 1));
    else if (movesRight(handle))
        largest = qMin(largest, room(fixedX, page.right(), frame.width(), 1));
    else
        largest = std::min({largest, room(fixedX, page.left(), frame.width(), 0.5),
                        room(fixedX, page.right(), frame.width(), 0.5)});
    if (movesTop(handle))
        largest = qMin(largest, room(fixedY, page.top(), frame.height(), 1));
    else if (movesBottom(handle))
        largest = qMin(largest, room(fixedY, page.bottom(), frame.height(), 1));
    else
        largest = std::min({largest, room(fixedY, page.top(), frame.height(), 0.5),
                        room(fixedY, page.bottom(), frame.height(), 0.5)});
    // Applied after the minimum, so the page limit wins if the two conflict.
    scale = qMin(scale, largest);
    const QSizeF size = frame.size() * scale;
    // The frame is laid out from the fixed point, which therefore stays put: a 400 x 200 frame at
    // (100, 100) scaled by 0.5 from its top left handle keeps (500, 300) and starts at (300, 200).
    const qreal left = movesLeft(handle) ? fixedX - size.width()
                     : movesRight(handle) ? fixedX
                                          : fixedX - size.width() / 2;
    const qreal top = movesTop(handle) ? fixedY - size.height()
                    : movesBottom(handle) ? fixedY
                                          : fixedY - size.height() / 2;
    return QRectF(QPointF(left, top), size);
}
