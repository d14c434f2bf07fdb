/*
 * Recomputes the pin's rectangle from its leading map area and its association; without a valid
 * linked position the area stays where the user put it.
 */
#include "KXMacroResetMapPinPosition.h"

#include "KXAreaAbstract.h"
#include "KXMapPinFollowing.h"

KXMacroResetMapPinPosition::KXMacroResetMapPinPosition(KXAreaAbstract* area)
    : KXMacroModel(area ? area->model() : nullptr), myArea(area)
{
}

bool KXMacroResetMapPinPosition::doCoreAction()
{
    KXAreaAbstract* map = myArea ? myArea->leadingArea() : nullptr;
    if (!map || !myArea->association().linkedGeoPosition().isValid())
        return false;
    myArea->setRect(KXMapPinFollowing::followerRect(map, myArea, myArea->association()));
    return true;
}
