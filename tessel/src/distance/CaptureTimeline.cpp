#include "distance/CaptureTimeline.h"

#include "data/LastById.h"
#include "geo/GPSOutlierDetector.h"
#include "geo/GeoDistance.h"
#include "statistics/TotalOrder.h"

#include <limits>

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

} // namespace

CaptureTimeline::CaptureTimeline(const std::vector<const MediaItem*>& sorted)
{
    const std::size_t n = sorted.size();
    timestamps_.reserve(n);
    recorded_.reserve(n);
    LastById<uint32_t> lastOf;
    lastOf.reserve(n);
    // Each item's id and its hash, kept for the look-ups below: reaching
    // item and id again cost two trips through the cache per item.
    std::vector<const MediaId*> ids(n);
    std::vector<std::size_t> idHashes(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The items' objects lie scattered over the heap: asked for early,
        // each step reaching one pointer further, they come while the
        // items before are read.
        if (i + 8 < n)
            __builtin_prefetch(sorted[i + 8]);
        if (i + 4 < n) {
            __builtin_prefetch(sorted[i + 4]->metadata().get());
            __builtin_prefetch(sorted[i + 4]->id().get());
        }
        if (i + 2 < n)
            __builtin_prefetch(sorted[i + 2]->metadata()->coordinate().get());
        const MediaMetadata& metadata = *sorted[i]->metadata();
        timestamps_.push_back(metadata.timestamp());
        recorded_.push_back(metadata.coordinate().get());
        ids[i] = sorted[i]->id().get();
        idHashes[i] = ids[i]->valueHash();
        lastOf.add(idHashes[i], ids[i], static_cast<uint32_t>(i));
    }

    std::vector<double> gaps;
    std::vector<double> steps;
    stepKm_.assign(n < 2 ? 0 : n - 1, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double gap = secondsBetween(timestamps_[i + 1], timestamps_[i]);
        if (gap > shortestTimeGapSeconds)
            gaps.push_back(gap);
        // Steps use the recorded positions: outliers still count for the scale.
        if (recorded_[i] && recorded_[i + 1]) {
            const double step = GeoDistance::haversine(*recorded_[i], *recorded_[i + 1]);
            stepKm_[i] = step;
            if (step > shortestStepKm)
                steps.push_back(step);
        }
    }
    timeDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(gaps));
    locationDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(steps));

    // An id's position is that of its last item, and none when any of its
    // items is an outlier.
    lastOfSameId_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        lastOfSameId_[i] = *lastOf.find(idHashes[i], *ids[i]);
    const std::vector<bool> outliers = GPSOutlierDetector(maxSpeedKmh).outliersOf(timestamps_, recorded_, &stepKm_);
    std::vector<bool> cleared(n, false);
    for (std::size_t i = 0; i < n; ++i)
        if (outliers[i])
            cleared[lastOfSameId_[i]] = true;
    usable_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        usable_[i] = cleared[lastOfSameId_[i]] ? nullptr : recorded_[lastOfSameId_[i]];
}

double CaptureTimeline::distance(std::size_t a, std::size_t b) const
{
    const Coordinate* from = usable_[a];
    const Coordinate* to = usable_[b];
    const double timeTerm = timeDistribution_->cdf(secondsBetween(timestamps_[a], timestamps_[b]));
    if (!from || !to)
        return timeTerm;
    // Neighbours at their own recorded positions: their step is known.
    const bool ownSteps = b == a + 1 && from == recorded_[a] && to == recorded_[b];
    const double kilometres = ownSteps ? stepKm_[a] : GeoDistance::haversine(*from, *to);
    return combined(timeTerm, locationDistribution_->cdf(kilometres));
}

double CaptureTimeline::distance(const ExponentialDistribution& time, const ExponentialDistribution& location,
                                 int64_t timestampA, int64_t timestampB, const Coordinate* from, const Coordinate* to)
{
    const double timeTerm = time.cdf(secondsBetween(timestampA, timestampB));
    if (!from || !to)
        return timeTerm;
    return combined(timeTerm, location.cdf(GeoDistance::haversine(*from, *to)));
}

double CaptureTimeline::combined(double timeTerm, double locationTerm)
{
    return TotalOrder::min(timeTerm, locationTerm) * 0.6 + TotalOrder::max(timeTerm, locationTerm) * 0.4;
}

} // namespace tessel
