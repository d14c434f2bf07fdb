#pragma once

#include "KXGeoPosition.h"
#include "KXGeoPositionRect.h"

#include <QPointF>
#include <QRectF>

// The projection of the tiles: the whole world as the unit square, x
// growing to the east, y to the south. A tile map at zoom z has 2^z tiles
// along each side of the square.
class KXOsmMercator
{
public:
    // Latitudes beyond this cannot be shown.
    static constexpr double maximumLatitude = 85.0511287798;
    static QPointF toUnit(const KXGeoPosition& position);
    static KXGeoPosition fromUnit(const QPointF& point);
    // The section as a part of the unit square; empty for an invalid one.
    static QRectF toUnit(const KXGeoPositionRect& section);
    static KXGeoPositionRect fromUnit(const QRectF& rect);
    // A section (unit rectangle) laid onto a target rectangle: the point
    // of a place, and the place at a point.
    static QPointF toTarget(const KXGeoPosition& position, const QRectF& unit, const QRectF& target);
    static KXGeoPosition fromTarget(const QPointF& point, const QRectF& unit, const QRectF& target);
};
