#pragma once

#include "collection/ObjectList.h"
#include "geo/GPSOutlierDetector.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "statistics/ExponentialDistribution.h"

#include <unordered_map>
#include <vector>

namespace tessel {

// The distance in time and place of two media items, between 0 and 1. Its
// two scales are learnt from the collection it is built for: exponential
// distributions of the time gaps above 5 s and of the location steps above
// 20 m between time neighbours. Built once per run, then only read; not
// frozen (it belongs to the thread that built it at the table).
class WeightedDistanceModel final : public Object {
public:
    explicit WeightedDistanceModel(std::vector<const MediaItem*> items);
    explicit WeightedDistanceModel(const ObjectList& mediaItems);

    const Ref<ExponentialDistribution>& timeDistribution() const { return timeDistribution_; }
    const Ref<ExponentialDistribution>& locationDistribution() const { return locationDistribution_; }
    // The position the model uses for an item: null when it has none, when
    // it was an outlier, or when the item was not in the collection.
    const Coordinate* coordinateOf(const MediaId& id) const;

    // 0.6 * min(dT, dL) + 0.4 * max(dT, dL), or dT alone when either item
    // has no usable position. Symmetric.
    double distance(const MediaItem& a, const MediaItem& b) const;

    const TypeRecord& type() const override;

private:
    Ref<ExponentialDistribution> timeDistribution_;
    Ref<ExponentialDistribution> locationDistribution_;
    // Each id's position, keyed by the ids held in ids_: no copy of the id
    // strings, and no hashing of them.
    std::unordered_map<const MediaId*, Ref<Coordinate>, IdentifierTextHash, IdentifierTextEqual> coordinates_;
    std::vector<Ref<MediaId>> ids_;
    // The collection's own items by address, each with its entry in
    // coordinates_ (items of one id share it), so that the distance between
    // two of them hashes no id string. Open addressing, at most half full.
    struct Entry {
        const MediaItem* item = nullptr;
        const Ref<Coordinate>* coordinate = nullptr;
    };
    std::vector<Entry> entries_;
    int entryShift_ = 63;
    std::size_t slotOf(const MediaItem* item) const;
    const Coordinate* coordinateOf(const MediaItem& item) const;
};

} // namespace tessel
