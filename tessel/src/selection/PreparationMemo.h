#pragma once

#include "media/MediaItem.h"
#include "selection/WorkingRecords.h"

#include <optional>
#include <vector>

namespace tessel {

// The records the preprocessing gave the photos of the last selection, kept
// for one cover ranking of the same photos that follows it, as a caller
// ranks the selection's photos. The records depend on nothing but the
// photos and their order, and a photo never changes once built, so the
// same list gives the same records. The memo holds no photo, only each
// photo's address and serial number: a photo freed and another built at
// its address never match. One slot for the process, emptied by every take.
class PreparationMemo {
public:
    using Records = WorkingRecords;

    // Keeps the records of items (one per item, in order) in place of any
    // kept before.
    static void keep(const std::vector<const MediaItem*>& items, Records records);
    // Empties the memo, so that the records kept last are freed before new
    // ones are prepared.
    static void forget();
    // The kept records when they were kept for exactly these items in this
    // order, each holding its item again; none otherwise.
    static std::optional<Records> take(const std::vector<const MediaItem*>& items);
};

} // namespace tessel
