/*
 * Converts between degrees and the unit square of the Web Mercator projection, and from there to a
 * target rectangle by plain linear scaling. The target methods go through the unit methods, so the
 * projection's formula and its latitude limit stand in one place.
 */
#include "KXOsmMercator.h"

#include <QtMath>
#include <cmath>

QPointF KXOsmMercator::toUnit(const KXGeoPosition& position)
{
    // Clamped first, because the projection runs off to infinity towards the poles.
    const double latitude = qDegreesToRadians(qBound(-maximumLatitude, position.latitude(), maximumLatitude));
    const double x = (position.longitude() + 180.0) / 360.0;
    // The equator gives log(0 + 1) = 0 and so y = 0.5; the northern limit comes out at about 0,
    // the southern at about 1.
    const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / M_PI) / 2.0;
    return QPointF(x, y);
}

KXGeoPosition KXOsmMercator::fromUnit(const QPointF& point)
{
    const double longitude = qBound(-180.0, point.x() * 360.0 - 180.0, 180.0);
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * point.y()))));
    return KXGeoPosition(qBound(-maximumLatitude, latitude, maximumLatitude), longitude);
}

QRectF KXOsmMercator::toUnit(const KXGeoPositionRect& section)
{
    if (!section.isValid())
        return QRectF();
    return QRectF(toUnit(section.northWest()), toUnit(section.southEast())).normalized();
}

KXGeoPositionRect KXOsmMercator::fromUnit(const QRectF& rect)
{
    return KXGeoPositionRect(fromUnit(rect.topLeft()), fromUnit(rect.bottomRight()));
}

QPointF KXOsmMercator::toTarget(const KXGeoPosition& position, const QRectF& unit, const QRectF& target)
{
    const QPointF at = toUnit(position);
    // With a section from 0.5, 0.25 wide, and a target 800 wide, a place at 0.625 lies 400 right
    // of the target's left edge. The section must not be empty, as its width and height are
    // divisors.
    return QPointF(target.left() + (at.x() - unit.left()) / unit.width() * target.width(),
                   target.top() + (at.y() - unit.top()) / unit.height() * target.height());
}

KXGeoPosition KXOsmMercator::fromTarget(const QPointF& point, const QRectF& unit, const QRectF& target)
{
    return fromUnit(QPointF(unit.left() + (point.x() - target.left()) / target.width() * unit.width(),
                            unit.top() + (point.y() - target.top()) / target.height() * unit.height()));
}
