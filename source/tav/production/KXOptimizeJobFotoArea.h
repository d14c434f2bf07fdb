#pragma once

#include "KXOptimizeJobFotoContainer.h"

class KXAreaFoto;

// The job of a photo area: above the page's content, or among the
// background content when a background template placed it.
class KXOptimizeJobFotoArea : public KXOptimizeJobFotoContainer
{
    Q_OBJECT

public:
    KXOptimizeJobFotoArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaFoto* area,
                          const KXProductionRenderingRule& rule);
    int zLevelAdding() const override { return backgroundContentDependentZLevelAdding(); }
};
