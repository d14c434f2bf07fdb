/*
 * Moves the area to the last index of its page, 4 of five areas; without a page it answers false.
 */
#include "KXMacroPullUp.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXMacroPullUp::KXMacroPullUp(KXAreaAbstract* area) : KXMacroModel(area ? area->model() : nullptr), myArea(area) {}

bool KXMacroPullUp::doCoreAction()
{
    if (!myArea || !myArea->page())
        return false;
    myArea->page()->moveAreaToIndex(myArea, myArea->page()->areas().size() - 1);
    return true;
}
