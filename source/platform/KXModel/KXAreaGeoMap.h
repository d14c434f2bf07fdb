#pragma once

#include "KXGeoMap.h"

#include <QPointF>

class KXAreaAbstract;

// The geo-map side of a map area, the same for both kinds of map: where a
// pin's place lies on the area follows from the area's section alone
// (KXMapPinFollowing::sectionOf).
class KXAreaGeoMap : public KXGeoMap
{
public:
    // The map as the pin operations see it.
    KXGeoPosition geoPositionAt(const KXPhotoFunPosition& position,
                                const KXRelativePinAnchorPoint& anchor) const override;
    KXGeoPosition fallbackGeoPosition() const override;
    // A clipart is pinned where it was dropped.
    KXGeoPosition adjustClipartDropPosition(const KXGeoPosition& position) const override { return position; }
    bool isGeoPositionVisible(const KXGeoPosition& position) const override;

    // The place on earth at a point of the page; invalid without section.
    // And back: the point of the page of a place.
    KXGeoPosition geoPositionAtPagePoint(const QPointF& point) const;
    QPointF pagePointOf(const KXGeoPosition& position) const;

private:
    const KXAreaAbstract* area() const;
};
