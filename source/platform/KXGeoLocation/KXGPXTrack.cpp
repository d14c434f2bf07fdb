/*
 * Measures a track, finds positions along it and ranks tracks by the extent of their bounding
 * boxes. Length and position share the same distance function, so a share of the length leads to a
 * matching point on the track.
 */
#include "KXGPXTrack.h"

#include <QtMath>

namespace {
double distanceInMetres(const KXGeoPosition& a, const KXGeoPosition& b)
{
    // Haversine on a sphere of the earth's mean radius.
    const double earthRadius = 6371000.0;
    const double lat1 = qDegreesToRadians(a.latitude());
    const double lat2 = qDegreesToRadians(b.latitude());
    const double dLat = lat2 - lat1;
    const double dLon = qDegreesToRadians(b.longitude() - a.longitude());
    const double h = qSin(dLat / 2) * qSin(dLat / 2) + qCos(lat1) * qCos(lat2) * qSin(dLon / 2) * qSin(dLon / 2);
    // Rounding can push h slightly past 1, where the arcsine would give NaN; the bound prevents
    // that.
    return 2 * earthRadius * qAsin(qSqrt(qBound(0.0, h, 1.0)));
}

// Square degrees, used only for comparing. An invalid box gives -1 and so ranks below a box
// without any extent.
double boxArea(const KXGeoPositionRect& box)
{
    if (!box.isValid())
        return -1.0;
    return (box.northWest().latitude() - box.southEast().latitude())
           * qAbs(box.southEast().longitude() - box.northWest().longitude());
}
}

double KXGPXTrack::length() const
{
    double total = 0.0;
    for (int i = 1; i < myPoints.size(); ++i)
        total += distanceInMetres(myPoints.at(i - 1), myPoints.at(i));
    return total;
}

// Walks the segments until the wanted distance lies in one, then interpolates linearly in degrees.
// With segments of 100 m and 300 m, 0.5 wants 200 m, which is a third of the way into the second.
// NaN counts as the start.
KXGeoPosition KXGPXTrack::positionRelativeFromStart(double relativePosition) const
{
    if (myPoints.isEmpty())
        return KXGeoPosition();
    const double share = qIsNaN(relativePosition) ? 0.0 : qBound(0.0, relativePosition, 1.0);
    const double total = length();
    if (total <= 0.0)
        return share < 1.0 ? myPoints.first() : myPoints.last();
    const double wanted = share * total;
    double walked = 0.0;
    for (int i = 1; i < myPoints.size(); ++i) {
        const KXGeoPosition& from = myPoints.at(i - 1);
        const KXGeoPosition& to = myPoints.at(i);
        const double step = distanceInMetres(from, to);
        // Repeated points give a step of 0, which must not become the divisor.
        if (walked + step >= wanted && step > 0.0) {
            const double t = (wanted - walked) / step;
            return KXGeoPosition(from.latitude() + t * (to.latitude() - from.latitude()),
                                 from.longitude() + t * (to.longitude() - from.longitude()));
        }
        walked += step;
    }
    // Reached when rounding leaves the sum of the steps just short of the wanted distance.
    return myPoints.last();
}

bool KXGPXTrack::operator<(const KXGPXTrack& other) const
{
    const double mine = boxArea(boundingBox());
    const double theirs = boxArea(other.boundingBox());
    if (mine != theirs)
        return mine < theirs;
    return myPoints.size() < other.myPoints.size();
}
