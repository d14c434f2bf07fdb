#include "KXUndoCommandAreaSetDecoration.h"

#include "KXAreaAbstract.h"

KXUndoCommandAreaSetDecoration::KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, int decorationPart,
                                                               bool applySpotColor, int areaTypeFilter)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model())
{
    if (!(decorationPart & SPOT_COLOR_PART))
        return;
    for (KXAreaAbstract* area : areas.filter(areaTypeFilter))
        add(area, QStringLiteral("applySpotColor"), applySpotColor);
}
