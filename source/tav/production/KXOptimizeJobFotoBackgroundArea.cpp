/*
 * Passes the area of a background photo on to the container job, from which this one differs by
 * its fixed z-level addition.
 */
#include "KXOptimizeJobFotoBackgroundArea.h"

#include "KXAreaFotoBackground.h"

KXOptimizeJobFotoBackgroundArea::KXOptimizeJobFotoBackgroundArea(const KXAPMStatus& status, KXItemPrintFun* item,
                                                                 KXAreaFotoBackground* area,
                                                                 const KXProductionRenderingRule& rule)
    : KXOptimizeJobFotoContainer(status, item, area, rule)
{
}
