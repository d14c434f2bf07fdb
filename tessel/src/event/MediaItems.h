#pragma once

#include "collection/ObjectList.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// What moments and events derive from their media items.
class MediaItems {
public:
    // Throws TypeMismatchError for an element that is no media item.
    static std::vector<const MediaItem*> of(const ObjectList& list);
    // A list of the items' MediaIds, in item order.
    static Ref<ObjectList> idsOf(const std::vector<const MediaItem*>& items);
    // Smallest and largest capture time; 0 and 0 without items.
    static int64_t startTimestamp(const std::vector<const MediaItem*>& items);
    static int64_t endTimestamp(const std::vector<const MediaItem*>& items);
    // True when any item has a coordinate.
    static bool hasCoordinate(const std::vector<const MediaItem*>& items);
};

} // namespace tessel
