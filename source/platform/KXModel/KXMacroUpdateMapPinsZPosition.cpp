#include "KXMacroUpdateMapPinsZPosition.h"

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
    // In their own order, each to the top: the last map stays uppermost.
    const KXAreaAbstractList maps = myPage->findSomeAreas(KXAreaTypeTileMap | KXAreaTypeLegacyMap);
    for (KXAreaAbstract* map : maps)
        myPage->moveAreaToIndex(map, myPage->areas().size() - 1);
    return true;
}
