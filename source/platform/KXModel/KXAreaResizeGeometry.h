#pragma once

#include <QRectF>

// Where an area's frame goes while one of its eight handles is dragged.
// The edges of the handle move with the mouse, the opposite ones stay;
// the frame stays on its page and never gets smaller than MINIMUM_SIDE.
// Keeping the ratio (Shift on photos) scales the frame from the opposite
// corner, or for an edge handle from the middle of the opposite edge.
class KXAreaResizeGeometry
{
public:
    enum Handle { NoHandle, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
    // In page units (tenths of a millimetre).
    static constexpr qreal MINIMUM_SIDE = 50;

    // The handle of the frame at the point, within the reach (in the
    // frame's units) of the handle's place; NoHandle elsewhere.
    static Handle handleAt(const QRectF& frame, const QPointF& point, qreal reach);
    static QPointF handlePosition(const QRectF& frame, Handle handle);
    static QRectF resized(const QRectF& frame, Handle handle, const QPointF& moved, bool keepRatio,
                          const QRectF& page);

private:
    static QRectF keptRatio(const QRectF& frame, Handle handle, const QPointF& moved, const QRectF& page);
};
