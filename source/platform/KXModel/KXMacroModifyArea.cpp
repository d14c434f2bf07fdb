/*
 * Takes the model from the area; a null area makes execute() answer false.
 */
#include "KXMacroModifyArea.h"

#include "KXAreaAbstract.h"

KXMacroModifyArea::KXMacroModifyArea(KXAreaAbstract* area) : KXMacroModel(area ? area->model() : nullptr), myArea(area) {}
