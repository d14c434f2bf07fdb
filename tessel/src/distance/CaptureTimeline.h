#pragma once

#include "geo/Coordinate.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "statistics/ExponentialDistribution.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// A collection in capture-time order as plain arrays, each item read once:
// its capture time, the position it recorded and the position the distance
// model uses for it. Distances between two places of the order need no
// look-up by item or id, which is all the moment clusterer asks.
class CaptureTimeline {
public:
    // sorted: in capture-time order (sortByCaptureTime).
    explicit CaptureTimeline(const std::vector<const MediaItem*>& sorted);

    std::size_t size() const { return timestamps_.size(); }
    int64_t timestamp(std::size_t at) const { return timestamps_[at]; }
    bool hasRecordedPosition(std::size_t at) const { return recorded_[at] != nullptr; }
    // Null without a recorded position, or when any item of the same id was
    // an outlier; items of one id share the position of the last of them.
    const Coordinate* usablePosition(std::size_t at) const { return usable_[at]; }
    // The place of the last item with the same id.
    uint32_t lastOfSameId(std::size_t at) const { return lastOfSameId_[at]; }

    const Ref<ExponentialDistribution>& timeDistribution() const { return timeDistribution_; }
    const Ref<ExponentialDistribution>& locationDistribution() const { return locationDistribution_; }

    // The distance model's distance between the items at two places.
    double distance(std::size_t a, std::size_t b) const;

    // 0.6 * min(dT, dL) + 0.4 * max(dT, dL), or dT alone when either
    // position is null.
    static double distance(const ExponentialDistribution& time, const ExponentialDistribution& location,
                           int64_t timestampA, int64_t timestampB, const Coordinate* from, const Coordinate* to);

private:
    static double combined(double timeTerm, double locationTerm);

    std::vector<int64_t> timestamps_;
    std::vector<const Coordinate*> recorded_;
    std::vector<const Coordinate*> usable_;
    // The haversine distance of each recorded position and the next one,
    // asked for by the outlier test, the scale and the moments alike (NaN
    // where either is null).
    std::vector<double> stepKm_;
    std::vector<uint32_t> lastOfSameId_;
    Ref<ExponentialDistribution> timeDistribution_;
    Ref<ExponentialDistribution> locationDistribution_;
};

} // namespace tessel
