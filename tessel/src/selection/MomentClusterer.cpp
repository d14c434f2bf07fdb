#include "selection/MomentClusterer.h"

#include "distance/WeightedDistanceModel.h"
#include "statistics/NeighbourSplit.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessel {

namespace {

const TypeRecord momentClustererType{"de.brix.tessel.selection.internal.MomentClusterer", nullptr, nullptr, 0};

constexpr int windowRadius = 5;
// A break this long always ends a moment, whatever the model says.
constexpr int64_t longestGapMillis = 3600000;
// The threshold is the distance of two photos two minutes and fifty metres
// apart, raised by the local mean distance.
constexpr double referenceSeconds = 120.0;
constexpr double referenceKilometres = 0.05;

bool hasCoordinate(const MediaItem& item)
{
    return static_cast<bool>(item.metadata()->coordinate());
}

} // namespace

const TypeRecord& MomentClusterer::type() const
{
    return momentClustererType;
}

std::vector<Ref<Moment>> MomentClusterer::cluster(std::vector<const MediaItem*> items) const
{
    std::vector<Ref<Moment>> moments;
    for (const auto& run : clusterRuns(std::move(items))) {
        std::vector<Ref<MediaItem>> members;
        members.reserve(run.size());
        for (const MediaItem* item : run)
            members.emplace_back(const_cast<MediaItem*>(item));
        moments.push_back(Moment::create(members));
    }
    return moments;
}

std::vector<std::vector<const MediaItem*>> MomentClusterer::clusterRuns(std::vector<const MediaItem*> items) const
{
    sortByCaptureTime(items);
    const WeightedDistanceModel model(items);
    const double timeRate = model.timeDistribution()->rate();
    const double locationRate = model.locationDistribution()->rate();
    const double x = 1.0 - std::exp(-referenceSeconds * timeRate);
    const double y = 1.0 - std::exp(-referenceKilometres * locationRate);
    const double placedBase = 0.6 * TotalOrder::min(x, y) + 0.4 * TotalOrder::max(x, y);

    return NeighbourSplit::splitByNeighbourDistances(
        items, windowRadius, [&](const MediaItem* a, const MediaItem* b) { return model.distance(*a, *b); },
        [&](double d, const std::vector<double>& window, const MediaItem* previous, const MediaItem* current) {
            double sum = 0;
            for (double value : window)
                sum += value;
            const double mean = sum / static_cast<double>(window.size());
            const double base = hasCoordinate(*previous) && hasCoordinate(*current) ? placedBase : x;
            if (d >= base + mean)
                return true;
            // Timestamps are positive, so the difference cannot overflow.
            return std::llabs(current->metadata()->timestamp() - previous->metadata()->timestamp())
                > longestGapMillis;
        });
}

} // namespace tessel
