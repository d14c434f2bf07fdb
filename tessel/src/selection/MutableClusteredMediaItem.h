#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"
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

    // What the steps and the ranking read of the value, taken once when the
    // record is made; not fields of the record. Twenty thousand records stay
    // 64 bytes each: the print, read only while preparing, is kept apart,
    // and the flag below fills the gap behind the traits.
    int64_t timestamp = 0;
    std::size_t idHash = 0;
    float score = 0.0f;
    ClusteredMediaItem::Traits traits{};

    bool representsSeries = true;

    static MutableClusteredMediaItem of(Ref<MediaItem> value);
    // The value's feature print, if analysed.
    static const FeaturePrint* printOf(const MediaItem& value);

    bool equals(const MutableClusteredMediaItem& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;
};

} // namespace tessel
