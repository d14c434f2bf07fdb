/*
 * Supplies the getter and setter for the custom colour; the base class does the comparing, storing
 * and restoring.
 */
#include "KXUndoCommandSetCustomCSS.h"

KXUndoCommandSetCustomCSS::KXUndoCommandSetCustomCSS(const KXAreaAbstractList& areas, const QColor& color)
    : KXUndoCommandAreaValue(areas, color, [](const KXAreaAbstract* area) { return area->customColor(); },
                             [](KXAreaAbstract* area, const QColor& value) { area->applyCustomColor(value); })
{
}
