#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "vision/FeaturePrint.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessel {

// The working record of one photo while the preprocessing fills in its
// moment, scene and series; it never leaves the preprocessing.
struct MutableClusteredMediaItem {
    Ref<MediaItem> value;
    Ref<MomentId> momentId;
    Ref<SceneId> sceneId;
    Ref<SeriesId> seriesId;
    bool representsSeries = true;

    // What the steps read of the value again and again, taken once when the
    // record is made; not fields of the record. The score fills the gap
    // behind the flag: twenty thousand records stay 64 bytes each.
    float score = 0.0f;
    int64_t timestamp = 0;
    const FeaturePrint* print = nullptr;
    std::size_t idHash = 0;

    static MutableClusteredMediaItem of(Ref<MediaItem> value);

    bool equals(const MutableClusteredMediaItem& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;
};

} // namespace tessel
