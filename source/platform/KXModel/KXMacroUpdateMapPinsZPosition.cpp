#include "KXMacroUpdateMapPinsZPosition.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXPage.h"

KXMacroUpdateMapPinsZPosition::KXMacroUpdateMapPinsZPosition(KXPage* page)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page)
{
}

bool KXMacroUpdateMapPinsZPosition::doCoreAction()
{
    if (!myPage)
        return false;
    // In their own order, each to the top: the last map stays uppermost,
    // and each map's pins lie right above it.
    const KXAreaAbstractList maps = myPage->findSomeAreas(KXAreaTypeTileMap | KXAreaTypeLegacyMap);
    for (KXAreaAbstract* map : maps) {
        myPage->moveAreaToIndex(map, myPage->areas().size() - 1);
        for (KXAreaAbstract* pin : map->followingAreas()) {
            if (pin->page() == myPage)
                myPage->moveAreaToIndex(pin, myPage->areas().size() - 1);
        }
    }
    return true;
}
