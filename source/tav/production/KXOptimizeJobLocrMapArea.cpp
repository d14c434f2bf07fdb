/*
 * Passes the configuration of a page's map to the shared map job; the area is dereferenced here
 * and must not be null.
 */
#include "KXOptimizeJobLocrMapArea.h"

#include "KXAreaLocrMap.h"

KXOptimizeJobLocrMapArea::KXOptimizeJobLocrMapArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaLocrMap* area,
                                                   const KXProductionRenderingRule& rule)
    : KXOptimizeJobLocrMapAbstractArea(status, item, area, rule, area->mapConfig())
{
}
