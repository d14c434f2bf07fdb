#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"
#include "vision/FeaturePrint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// The working record of one photo while the preprocessing fills in its
// moment, scene and series; it never leaves the preprocessing. The ids are
// held by the records' list (WorkingRecords), not by each record.
struct MutableClusteredMediaItem {
    Ref<MediaItem> value;
    MomentId* momentId = nullptr;
    SceneId* sceneId = nullptr;
    SeriesId* seriesId = nullptr;

    // What the steps and the ranking read of the value, taken once when the
    // record is made; not fields of the record. The print, read only while
    // preparing, is kept apart.
    int64_t timestamp = 0;
    std::size_t idHash = 0;
    float score = 0.0f;
    ClusteredMediaItem::Traits traits{};
    // The place in capture-time order, and the place of the last photo
    // with the same id there: the ranking's rows take both.
    uint32_t place = 0;
    uint32_t sameId = 0;

    bool representsSeries = true;

    static MutableClusteredMediaItem of(Ref<MediaItem> value);
    // The value's feature print, if analysed.
    static const FeaturePrint* printOf(const MediaItem& value);
    // Asks the cache early for the objects that of() will read of the items
    // after at: they lie scattered over the heap, and waiting for them one
    // by one cost more than reading them.
    static void fetchAhead(const std::vector<const MediaItem*>& items, std::size_t at);

    bool equals(const MutableClusteredMediaItem& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;
};

} // namespace tessel
