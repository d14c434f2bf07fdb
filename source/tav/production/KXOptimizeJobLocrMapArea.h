#pragma once

#include "KXOptimizeJobLocrMapAbstractArea.h"

class KXAreaLocrMap;

// The job of a legacy map on a page.
class KXOptimizeJobLocrMapArea : public KXOptimizeJobLocrMapAbstractArea
{
    Q_OBJECT

public:
    KXOptimizeJobLocrMapArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaLocrMap* area,
                             const KXProductionRenderingRule& rule);

    int zLevelAdding() const override { return 3000; }
};
