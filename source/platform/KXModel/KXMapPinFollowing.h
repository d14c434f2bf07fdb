#pragma once

#include "KXAreaAssociation.h"
#include "KXGeoPosition.h"

#include <QPointF>
#include <QRectF>

class KXAreaAbstract;
class KXPhotoFunPosition;

// Pins follow their map: their place on the page is where their linked
// place on earth lies on the map. Works on both kinds of map area.
class KXMapPinFollowing
{
public:
    // Moves the map's followers whenever the map's place, size or section
    // changes. Their new places are not recorded: undoing the map's change
    // moves them back by the same rule.
    static void watch(KXAreaAbstract* map);
    // The point of the map's page where the place lies; the map's centre
    // for a map without section.
    static QPointF pagePointOf(const KXAreaAbstract* map, const KXGeoPosition& position);
    // The place at a point of the map's page; invalid for what is no map.
    static KXGeoPosition geoPositionAt(const KXAreaAbstract* map, const QPointF& pagePoint);
    // The map's section as a part of the world's unit square (KXOsmMercator),
    // stretched over the map: what a tile map shows, a legacy map's section;
    // empty for what is no map.
    static QRectF sectionOf(const KXAreaAbstract* map);
    // The same two ways for a map at mapRect on its page showing the section:
    // the place at a point, invalid without section or size; the point of a
    // place, the map's centre without section, size or place.
    static KXGeoPosition geoPositionAt(const QRectF& mapRect, const QRectF& section, const QPointF& pagePoint);
    static QPointF pagePointOf(const QRectF& mapRect, const QRectF& section, const KXGeoPosition& position);
    // Whether the place lies in the section.
    static bool sectionShows(const QRectF& section, const KXGeoPosition& position);
    // Where a pin for a photo without a place goes: the centre of the
    // map's section; invalid for a map without one.
    static KXGeoPosition fallbackPosition(const KXAreaAbstract* map);
    // Where the follower belongs on its own page, keeping its size.
    static QRectF followerRect(const KXAreaAbstract* map, const KXAreaAbstract* follower,
                               const KXAreaAssociation& association);
    // Puts every follower of the map where it belongs, unrecorded.
    static void moveFollowers(const KXAreaAbstract* map);
    // The place the follower's anchor point marks on its map now.
    static KXGeoPosition geoPositionOfFollower(const KXAreaAbstract* map, const KXAreaAbstract* follower,
                                               const KXRelativePinAnchorPoint& anchor);
    // The place under the anchor point of a rectangle on a page of the
    // map's double page.
    static KXGeoPosition geoPositionAt(const KXAreaAbstract* map, const KXPhotoFunPosition& position,
                                       const KXRelativePinAnchorPoint& anchor);
};
