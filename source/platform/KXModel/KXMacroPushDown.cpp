/*
 * Moves the area to index 0 of its page; an area without a page gives false.
 */
#include "KXMacroPushDown.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXMacroPushDown::KXMacroPushDown(KXAreaAbstract* area) : KXMacroModel(area ? area->model() : nullptr), myArea(area) {}

bool KXMacroPushDown::doCoreAction()
{
    if (!myArea || !myArea->page())
        return false;
    myArea->page()->moveAreaToIndex(myArea, 0);
    return true;
}
