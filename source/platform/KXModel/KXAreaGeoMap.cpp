/*
 * Answers the geo-map questions of a map area by handing them to KXMapPinFollowing together with
 * the area itself, so no state is kept here.
 */
#include "KXAreaGeoMap.h"

#include "KXAreaAbstract.h"
#include "KXMapPinFollowing.h"
#include "KXPhotoFunPosition.h"

const KXAreaAbstract* KXAreaGeoMap::area() const
{
    // This class is not an area itself, so only a cast at run time can cross over to the
    // KXAreaAbstract side of the complete object. It gives null when there is none, and also while
    // the constructor of this class runs.
    return dynamic_cast<const KXAreaAbstract*>(this);
}

KXGeoPosition KXAreaGeoMap::geoPositionAt(const KXPhotoFunPosition& position,
                                          const KXRelativePinAnchorPoint& anchor) const
{
    return KXMapPinFollowing::geoPositionAt(area(), position, anchor);
}

KXGeoPosition KXAreaGeoMap::fallbackGeoPosition() const
{
    return KXMapPinFollowing::fallbackPosition(area());
}

bool KXAreaGeoMap::isGeoPositionVisible(const KXGeoPosition& position) const
{
    return KXMapPinFollowing::sectionShows(KXMapPinFollowing::sectionOf(area()), position);
}

KXGeoPosition KXAreaGeoMap::geoPositionAtPagePoint(const QPointF& point) const
{
    return KXMapPinFollowing::geoPositionAt(area(), point);
}

QPointF KXAreaGeoMap::pagePointOf(const KXGeoPosition& position) const
{
    return KXMapPinFollowing::pagePointOf(area(), position);
}
