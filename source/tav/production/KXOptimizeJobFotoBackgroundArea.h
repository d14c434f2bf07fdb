#pragma once

#include "KXOptimizeJobFotoContainer.h"

class KXAreaFotoBackground;

// The job of a photo used as a page's background: always among the
// background content.
class KXOptimizeJobFotoBackgroundArea : public KXOptimizeJobFotoContainer
{
    Q_OBJECT

public:
    KXOptimizeJobFotoBackgroundArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaFotoBackground* area,
                                    const KXProductionRenderingRule& rule);
    int zLevelAdding() const override { return 1000; }
};
