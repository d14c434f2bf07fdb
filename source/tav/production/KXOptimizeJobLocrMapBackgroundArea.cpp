/*
 * Sets up the shared map job for a background map; the configuration is read from the area before
 * the base is constructed, so the area must not be null.
 */
#include "KXOptimizeJobLocrMapBackgroundArea.h"

#include "KXAreaLocrMapBackground.h"

KXOptimizeJobLocrMapBackgroundArea::KXOptimizeJobLocrMapBackgroundArea(const KXAPMStatus& status, KXItemPrintFun* item,
                                                                       KXAreaLocrMapBackground* area,
                                                                       const KXProductionRenderingRule& rule)
    : KXOptimizeJobLocrMapAbstractArea(status, item, area, rule, area->mapConfig())
{
}
