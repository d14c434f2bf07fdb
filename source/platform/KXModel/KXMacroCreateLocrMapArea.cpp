/*
 * Adds a map area to the page of a position and hands it the frame, angle, decoration, map section
 * and tracks given to the constructor. The values are kept as members until the step runs.
 */
#include "KXMacroCreateLocrMapArea.h"

#include "KXAreaLocrMap.h"
#include "KXAreaType.h"
#include "KXPage.h"

KXMacroCreateLocrMapArea::KXMacroCreateLocrMapArea(const KXPhotoFunPosition& position,
                                                   const KXLocrMapConfig& config,
                                                   const KXAreaDecoration& decoration,
                                                   const KXGPXTrackSelection& tracks)
    : KXMacroModel(position.page() ? position.page()->model() : nullptr), myPosition(position), myConfig(config),
      myDecoration(decoration), myTracks(tracks)
{
}

bool KXMacroCreateLocrMapArea::doCoreAction()
{
    KXPage* page = myPosition.page();
    if (!page)
        return false;
    // The area is handled through its abstract map type, which offers the setters used below.
    auto* map = page->addArea<KXAreaLocrMapAbstract>(KXAreaTypeLegacyMap);
    if (!map)
        return false;
    // Set once the area exists, so createdArea() stays null when the page is gone or adds no area.
    myCreated = map;
    map->setRect(myPosition.rect());
    map->setAngle(myPosition.rotation());
    map->setDecoration(myDecoration);
    map->setMapConfig(myConfig);
    map->setTrackSelection(myTracks);
    return true;
}
