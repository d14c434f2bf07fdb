/*
 * Keeps pins on their geographic place while the map under them moves, resizes or shows another
 * section. An area change is compared with the last placement; a real change recalculates each
 * follower with a valid linked position. The way runs from a position on earth through the map's
 * section to a point on the map's page, then through model coordinates to the follower's own page.
 * The reverse way reads a position from a point on the page, for pins that are placed or dragged
 * by hand.
 */
#include "KXMapPinFollowing.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXOsmMercator.h"
#include "KXPhotoFunPosition.h"
#include "KXScene.h"

#include <QLineF>
#include <memory>

namespace {
// From the page of one area to the page of another (both on one double page).
QPointF between(const KXAreaAbstract* from, const KXAreaAbstract* to, const QPointF& point)
{
    // An area's offset is its corner in the model minus its corner on its page, which is where
    // that page starts. If the source page starts at x 200 and the target page at 0, a point at x
    // 15 becomes 215.
    const QPointF fromOffset = from->rectInModel().topLeft() - from->rect().topLeft();
    const QPointF toOffset = to->rectInModel().topLeft() - to->rect().topLeft();
    return point + fromOffset - toOffset;
}

// What decides where the followers lie: the map's place and its section.
struct Placement
{
    QRectF place;
    QRectF section;
    // QRectF compares with a small tolerance, so rounding noise does not count as a move.
    bool operator==(const Placement& other) const { return place == other.place && section == other.section; }
};

Placement placementOf(const KXAreaAbstract* map)
{
    return {map->rectInModel(), KXMapPinFollowing::sectionOf(map)};
}
}

void KXMapPinFollowing::watch(KXAreaAbstract* map)
{
    // Shared by the copies of the lambda and freed with the connection. It starts with empty
    // rectangles, so the first change of a map that has a size moves the followers.
    auto last = std::make_shared<Placement>();
    QObject::connect(map, &KXAreaAbstract::areaChanged, map, [map, last] {
        const Placement now = placementOf(map);
        // Changes that leave place and section alone stop here. The new placement is stored before
        // the followers move, so a nested signal from the same map finds nothing new and does not
        // recurse.
        if (now == *last)
            return;
        *last = now;
        moveFollowers(map);
    });
}

QPointF KXMapPinFollowing::pagePointOf(const KXAreaAbstract* map, const KXGeoPosition& position)
{
    return map ? pagePointOf(map->rect(), sectionOf(map), position) : QPointF();
}

KXGeoPosition KXMapPinFollowing::geoPositionAt(const KXAreaAbstract* map, const QPointF& pagePoint)
{
    return map ? geoPositionAt(map->rect(), sectionOf(map), pagePoint) : KXGeoPosition();
}

QRectF KXMapPinFollowing::sectionOf(const KXAreaAbstract* map)
{
    if (const auto* tiles = qobject_cast<const KXAreaOsm*>(map))
        return tiles->shownUnitRect();
    if (const auto* legacy = qobject_cast<const KXAreaLocrMapAbstract*>(map))
        return legacy->unitRect();
    return QRectF();
}

KXGeoPosition KXMapPinFollowing::geoPositionAt(const QRectF& mapRect, const QRectF& section, const QPointF& pagePoint)
{
    if (section.isEmpty() || mapRect.isEmpty())
        return KXGeoPosition();
    return KXOsmMercator::fromTarget(pagePoint, section, mapRect);
}

QPointF KXMapPinFollowing::pagePointOf(const QRectF& mapRect, const QRectF& section, const KXGeoPosition& position)
{
    if (section.isEmpty() || mapRect.isEmpty() || !position.isValid())
        return mapRect.center();
    return KXOsmMercator::toTarget(position, section, mapRect);
}

bool KXMapPinFollowing::sectionShows(const QRectF& section, const KXGeoPosition& position)
{
    return position.isValid() && section.contains(KXOsmMercator::toUnit(position));
}

KXGeoPosition KXMapPinFollowing::fallbackPosition(const KXAreaAbstract* map)
{
    // The middle is taken from the geographic bounds, not from the unit square that sectionOf
    // returns.
    if (const auto* tiles = qobject_cast<const KXAreaOsm*>(map))
        return tiles->shownGeoPositionRect().isValid() ? tiles->shownGeoPositionRect().center() : KXGeoPosition();
    if (const auto* legacy = qobject_cast<const KXAreaLocrMapAbstract*>(map))
        return legacy->mapConfig().boundingBox().isValid() ? legacy->mapConfig().boundingBox().center() : KXGeoPosition();
    return KXGeoPosition();
}

QRectF KXMapPinFollowing::followerRect(const KXAreaAbstract* map, const KXAreaAbstract* follower,
                                       const KXAreaAssociation& association)
{
    const QPointF anchor = between(map, follower, pagePointOf(map, association.linkedGeoPosition()));
    QRectF place = follower->rect();
    // The pin is shifted by the gap between where its anchor should be and where it is now. With a
    // target of (50, 40) and an anchor at (30, 30) the rectangle moves by (20, 10).
    const QPointF now = association.anchor().pointIn(place);
    return place.translated(anchor - now);
}

void KXMapPinFollowing::moveFollowers(const KXAreaAbstract* map)
{
    for (const KXAreaAssociation& association : map->findFollowerInformation()) {
        KXAreaAbstract* follower = association.follower();
        // A follower without a valid linked position stays put; pagePointOf would otherwise send
        // it to the map's centre.
        if (follower && association.linkedGeoPosition().isValid())
            follower->applyGeometry(followerRect(map, follower, association), follower->angle());
    }
}

KXGeoPosition KXMapPinFollowing::geoPositionOfFollower(const KXAreaAbstract* map, const KXAreaAbstract* follower,
                                                       const KXRelativePinAnchorPoint& anchor)
{
    if (!map || !follower)
        return KXGeoPosition();
    return geoPositionAt(map, between(follower, map, anchor.pointIn(follower->rect())));
}

KXGeoPosition KXMapPinFollowing::geoPositionAt(const KXAreaAbstract* map, const KXPhotoFunPosition& position,
                                               const KXRelativePinAnchorPoint& anchor)
{
    KXPage* page = position.page();
    KXPage* mapPage = map ? map->page() : nullptr;
    if (!page || !mapPage)
        return KXGeoPosition();
    // A pin where it belongs marks exactly its place (pins on one place
    // are found equal), not what the way back through the page gives.
    for (const KXAreaAssociation& association : map->findFollowerInformation()) {
        const KXAreaAbstract* follower = association.follower();
        if (follower && follower->page() == page && follower->rect() == position.rect() &&
            association.anchor() == anchor && association.linkedGeoPosition().isValid()) {
            const QRectF belongs = followerRect(map, follower, association);
            // The rectangle must also lie where the link puts it, within a tiny rounding distance.
            // A pin that was dragged away fails this and gets its position calculated from the
            // page.
            if (QLineF(belongs.topLeft(), position.rect().topLeft()).length() < 1e-6)
                return association.linkedGeoPosition();
        }
    }
    QPointF point = anchor.pointIn(position.rect());
    // Both pages lie side by side on the double page.
    KXScene* doublePage = mapPage->scene();
    // The point is still in the coordinates of the rectangle's page, but the map is measured on
    // its own page. If the two pages are 200 apart, x 15 becomes 215.
    if (page != mapPage && doublePage && doublePage->pages().contains(page))
        point += doublePage->offsetBetween(mapPage, page);
    return geoPositionAt(map, point);
}
