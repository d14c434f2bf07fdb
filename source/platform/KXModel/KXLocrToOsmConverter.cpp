/*
 * Replaces each legacy map by a tile map built beside it on the same page, then hands over its
 * pins and removes the old one. The whole list runs inside one macro on the first map's product.
 */
#include "KXLocrToOsmConverter.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXMacroListOfCommands.h"
#include "KXMapPinFollowing.h"
#include "KXPage.h"

namespace {

KXAreaOsm* convertOne(KXAreaLocrMapAbstract* legacy)
{
    KXPage* page = legacy->page();
    if (!page)
        return nullptr;
    const int index = page->indexOfArea(legacy);
    // A legacy background covers its page; the tile map does the same.
    const QRectF place = legacy->isOfType(KXAreaTypeLegacyMapBackground) ? QRectF(QPointF(), page->size())
                                                                          : legacy->rect();
    // Place, index and pins are read while the legacy map is still on its page.
    const QList<KXAreaAssociation> pins = legacy->findFollowerInformation();
    auto* map = page->addArea<KXAreaOsm>(KXAreaTypeTileMap);
    if (!map)
        return nullptr;
    map->setRect(place);
    map->setAngle(legacy->angle());
    map->setDecoration(legacy->decoration());
    map->setGeoPositionRect(legacy->mapConfig().boundingBox());
    map->setTrackSelection(legacy->trackSelection());
    // The ID must exist before the pins are linked, because their association names the map by it.
    map->createAreaID(KXAreaOsm::ID_LENGTH);
    page->moveAreaToIndex(map, index);
    // The tile map shows the section widened to its proportions: the pins
    // move onto their places on it.
    for (const KXAreaAssociation& pin : pins) {
        KXAreaAbstract* follower = pin.follower();
        if (!follower)
            continue;
        const KXAreaAssociation following(map->areaID(), pin.linkedGeoPosition(), pin.anchor());
        follower->setAssociation(following);
        // The map's rectangle and section are already set here, as the pin's place is worked out
        // from the map. A pin without a valid position keeps its rectangle.
        if (following.linkedGeoPosition().isValid())
            follower->setRect(KXMapPinFollowing::followerRect(map, follower, following));
    }
    page->removeArea(legacy);
    return map;
}
}

KXAreaAbstract* KXLocrToOsmConverter::convert(const KXAreaAbstractList& maps)
{
    const QList<KXAreaLocrMapAbstract*> legacy = maps.filter<KXAreaLocrMapAbstract>();
    if (legacy.isEmpty() || !legacy.first()->model())
        return nullptr;
    KXMacroListOfCommands step(legacy.first()->model());
    step.beginMacro();
    KXAreaAbstract* first = nullptr;
    for (KXAreaLocrMapAbstract* map : legacy) {
        KXAreaOsm* converted = convertOne(map);
        // A map without a page yields null, so the result is the first one that was really
        // converted.
        if (!first)
            first = converted;
    }
    step.endMacro();
    return first;
}
