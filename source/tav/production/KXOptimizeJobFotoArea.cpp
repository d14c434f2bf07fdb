/*
 * Passes a photo area on to the container job, which does the actual work.
 */
#include "KXOptimizeJobFotoArea.h"

#include "KXAreaFoto.h"

KXOptimizeJobFotoArea::KXOptimizeJobFotoArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaFoto* area,
                                             const KXProductionRenderingRule& rule)
    : KXOptimizeJobFotoContainer(status, item, area, rule)
{
}
