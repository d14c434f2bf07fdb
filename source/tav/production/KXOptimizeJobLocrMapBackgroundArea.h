#pragma once

#include "KXOptimizeJobLocrMapAbstractArea.h"

class KXAreaLocrMapBackground;

// The job of a legacy map used as page background.
class KXOptimizeJobLocrMapBackgroundArea : public KXOptimizeJobLocrMapAbstractArea
{
    Q_OBJECT

public:
    KXOptimizeJobLocrMapBackgroundArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaLocrMapBackground* area,
                                       const KXProductionRenderingRule& rule);

    int zLevelAdding() const override { return 1000; }
};
