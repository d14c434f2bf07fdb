#include "KXUndoCommandAreaSetDecoration.h"

KXUndoCommandAreaSetDecoration::KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, int decorationPart,
                                                               bool applySpotColor, int areaTypeFilter)
    : KXUndoCommandAreaValue((decorationPart & SPOT_COLOR_PART) ? areas.filter(areaTypeFilter) : KXAreaAbstractList(),
                             applySpotColor, [](const KXAreaText* area) { return area->spotColorApplied(); },
                             [](KXAreaText* area, const bool& on) { area->applySpotColor(on); })
{
}
