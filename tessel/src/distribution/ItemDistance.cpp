/*
 * Scales the model's distance between two photos by the time that separates them, in steps of
 * three hours.
 */
#include "distribution/ItemDistance.h"

#include <cmath>

namespace tessel {

namespace {

constexpr double threeHoursMillis = 10800000.0;

} // namespace

double ItemDistance::weightedItemDistance(const DistributionItem& a, const WeightedDistanceModel& model,
                                          const DistributionItem& b)
{
    const int64_t ta = a.timestamp();
    const int64_t tb = b.timestamp();
    // Subtracting the smaller from the larger as unsigned values keeps timestamps far apart from
    // overflowing.
    const uint64_t gap = ta > tb ? static_cast<uint64_t>(ta) - static_cast<uint64_t>(tb)
                                 : static_cast<uint64_t>(tb) - static_cast<uint64_t>(ta);
    // Seven hours are 2.33 steps, floored to 2, so the weight is 3; below three hours it is 1.
    const double weight = std::floor(static_cast<double>(gap) / threeHoursMillis) + 1.0;
    return weight * model.distance(*a.mediaItem(), *b.mediaItem());
}

} // namespace tessel
