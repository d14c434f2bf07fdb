/*
 * Cuts a collection into moments by comparing each photo's distance to its neighbour with a
 * threshold. The work is done on places in a capture timeline; the outer layers turn places into
 * photos and runs of photos into Moment objects. The threshold adapts twice: to the whole
 * collection through the fitted rates, and to the surroundings through the mean of a window of
 * distances.
 */
#include "selection/MomentClusterer.h"

#include "statistics/NeighbourSplit.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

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
    std::vector<std::vector<const MediaItem*>> runs;
    // The timeline is built from the sorted items, so place i is items[i]; sorting after this
    // point would break that. The result holds only indices and does not need the temporary
    // timeline.
    for (const auto& places : clusterPlaces(CaptureTimeline(items))) {
        runs.emplace_back();
        runs.back().reserve(places.size());
        for (uint32_t place : places)
            runs.back().push_back(items[place]);
    }
    return runs;
}

std::vector<std::vector<uint32_t>> MomentClusterer::clusterPlaces(const CaptureTimeline& timeline) const
{
    const double timeRate = timeline.timeDistribution()->rate();
    const double locationRate = timeline.locationDistribution()->rate();
    const double x = 1.0 - std::exp(-referenceSeconds * timeRate);
    const double y = 1.0 - std::exp(-referenceKilometres * locationRate);
    // The smaller share weighs more. With rates 0.005 and 10, x = 1 - exp(-0.6) = 0.451 and y = 1
    // - exp(-0.5) = 0.393, giving 0.6 * 0.393 + 0.4 * 0.451 = 0.416.
    const double placedBase = 0.6 * TotalOrder::min(x, y) + 0.4 * TotalOrder::max(x, y);

    std::vector<uint32_t> places(timeline.size());
    std::iota(places.begin(), places.end(), 0u);
    return NeighbourSplit::splitByNeighbourDistances(
        places, windowRadius, [&](uint32_t a, uint32_t b) { return timeline.distance(a, b); },
        [&](double d, const std::vector<double>& window, uint32_t previous, uint32_t current) {
            double sum = 0;
            for (double value : window)
                sum += value;
            const double mean = sum / static_cast<double>(window.size());
            // The mixed base needs a recorded position on both sides; otherwise the time part
            // alone sets it.
            const double base = timeline.hasRecordedPosition(previous) && timeline.hasRecordedPosition(current)
                ? placedBase
                : x;
            // With base 0.416 and mean 0.2 the cut falls at 0.616 and above. Below that, only a
            // gap of more than an hour cuts; exactly one hour does not.
            if (d >= base + mean)
                return true;
            // Timestamps are positive, so the difference cannot overflow.
            return std::llabs(timeline.timestamp(current) - timeline.timestamp(previous)) > longestGapMillis;
        });
}

} // namespace tessel
