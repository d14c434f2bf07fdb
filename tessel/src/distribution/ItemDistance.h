#pragma once

#include "distance/WeightedDistanceModel.h"
#include "distribution/DistributionItem.h"

namespace tessel {

// The distance of two photos for the distribution: the model's distance,
// counted once more for every full 3 hours between them. NaN when the model
// has no rate for the gap.
class ItemDistance {
public:
    static double weightedItemDistance(const DistributionItem& a, const WeightedDistanceModel& model,
                                       const DistributionItem& b);
};

} // namespace tessel
