#include "KXLocrToOsmConverter.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"

namespace {
constexpr int mapIdLength = 12;

KXAreaOsm* convertOne(KXAreaLocrMapAbstract* legacy)
{
    KXPage* page = legacy->page();
    if (!page)
        return nullptr;
    const int index = page->indexOfArea(legacy);
    // A legacy background covers its page; the tile map does the same.
    const QRectF place = legacy->isOfType(KXAreaTypeLegacyMapBackground) ? QRectF(QPointF(), page->size())
                                                                          : legacy->rect();
    const QList<KXAreaAssociation> pins = legacy->findFollowerInformation();
    auto* map = page->addArea<KXAreaOsm>(KXAreaTypeTileMap);
    if (!map)
        return nullptr;
    map->setRect(place);
    map->setAngle(legacy->angle());
    map->setDecoration(legacy->decoration());
    map->setGeoPositionRect(legacy->mapConfig().boundingBox());
    map->setTrackSelection(legacy->trackSelection());
    map->createAreaID(mapIdLength);
    page->moveAreaToIndex(map, index);
    for (const KXAreaAssociation& pin : pins) {
        if (KXAreaAbstract* follower = pin.follower())
            follower->setAssociation(KXAreaAssociation(map->areaID(), pin.linkedGeoPosition(), pin.anchor()));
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
        if (!first)
            first = converted;
    }
    step.endMacro();
    return first;
}
