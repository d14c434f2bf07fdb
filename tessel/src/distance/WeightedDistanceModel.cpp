#include "distance/WeightedDistanceModel.h"

#include "geo/GeoDistance.h"
#include "runtime/Cast.h"
#include "runtime/TypeRecords.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>

namespace tessel {

namespace {

constexpr int32_t maxSpeedKmh = 70;
constexpr double shortestTimeGapSeconds = 5.0;
constexpr double shortestStepKm = 0.02;

// The mean of no values is NaN, and so is the rate built from it.
double meanOf(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

double secondsBetween(int64_t a, int64_t b)
{
    const uint64_t millis = a > b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                                  : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    return static_cast<double>(millis) / 1000.0;
}

std::vector<const MediaItem*> itemsOf(const ObjectList& list)
{
    std::vector<const MediaItem*> items;
    items.reserve(list.elements().size());
    for (const auto& element : list.elements())
        items.push_back(&as<MediaItem>(element.get(), "A media item"));
    return items;
}

} // namespace

WeightedDistanceModel::WeightedDistanceModel(const ObjectList& mediaItems) : WeightedDistanceModel(itemsOf(mediaItems))
{
}

WeightedDistanceModel::WeightedDistanceModel(std::vector<const MediaItem*> items)
{
    sortByCaptureTime(items);

    std::vector<double> gaps;
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const MediaMetadata& a = *items[i]->metadata();
        const MediaMetadata& b = *items[i + 1]->metadata();
        const double gap = secondsBetween(b.timestamp(), a.timestamp());
        if (gap > shortestTimeGapSeconds)
            gaps.push_back(gap);
        // Steps use the recorded positions: outliers still count for the scale.
        if (a.coordinate() && b.coordinate()) {
            const double step = GeoDistance::haversine(*a.coordinate(), *b.coordinate());
            if (step > shortestStepKm)
                steps.push_back(step);
        }
    }
    coordinates_ = GPSOutlierDetector(maxSpeedKmh).filterOutliers(items);
    timeDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(gaps));
    locationDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(steps));
}

const Coordinate* WeightedDistanceModel::coordinateOf(const MediaId& id) const
{
    const auto found = coordinates_.find(id.value());
    return found == coordinates_.end() ? nullptr : found->second.get();
}

double WeightedDistanceModel::distance(const MediaItem& a, const MediaItem& b) const
{
    const double seconds = secondsBetween(a.metadata()->timestamp(), b.metadata()->timestamp());
    const double timeTerm = timeDistribution_->cdf(seconds);
    const Coordinate* from = coordinateOf(*a.id());
    if (!from)
        return timeTerm;
    const Coordinate* to = coordinateOf(*b.id());
    if (!to)
        return timeTerm;
    const double locationTerm = locationDistribution_->cdf(GeoDistance::haversine(*from, *to));
    return TotalOrder::min(timeTerm, locationTerm) * 0.6 + TotalOrder::max(timeTerm, locationTerm) * 0.4;
}

const TypeRecord& WeightedDistanceModel::type() const
{
    return types::WeightedDistanceModel;
}

} // namespace tessel
