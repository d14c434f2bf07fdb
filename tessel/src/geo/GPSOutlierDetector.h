#pragma once

#include "geo/Coordinate.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessel {

// Each media item's position by the value of its MediaId; a null entry
// means no usable position (none recorded, or set aside as an outlier).
using MediaCoordinates = std::unordered_map<std::u16string, Ref<Coordinate>>;

// Sets aside positions that would need an implausible speed between two
// photos taken less than ten minutes apart.
class GPSOutlierDetector {
public:
    explicit GPSOutlierDetector(int32_t maxSpeed) : maxSpeed_(maxSpeed) {}

    int32_t maxSpeed() const { return maxSpeed_; }

    // Compares every interior item with its time neighbours; of a too-fast
    // pair the one farther from the next item loses its position.
    MediaCoordinates filterOutliers(std::vector<const MediaItem*> items) const;

    // The same test over items already in capture-time order: whether the
    // item at each position loses its position (nothing re-sorted, no ids).
    std::vector<bool> outliersOfSorted(const std::vector<const MediaItem*>& sorted) const;
    // The same test over the capture times and recorded positions (null for
    // none) of items in capture-time order. steps, when given, holds the
    // haversine distance of each position and the next one, worked out
    // already (any value where either is null).
    std::vector<bool> outliersOf(const std::vector<int64_t>& timestamps,
                                 const std::vector<const Coordinate*>& coordinates,
                                 const std::vector<double>* steps = nullptr) const;

private:
    const int32_t maxSpeed_;
};

} // namespace tessel
