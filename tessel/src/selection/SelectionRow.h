#pragma once

#include "media/MediaItem.h"
#include "selection/ClusteredMediaItem.h"

#include <cstddef>
#include <cstdint>

namespace tessel {

// One photo as the ranking reads it inside one call: plain values side by
// side, its moment, scene and series as numbers (equal numbers, equal ids),
// so that filing, comparing and counting reach no object and hash no id.
// The photo itself is not counted: the caller's list holds it for the call.
struct SelectionRow {
    static constexpr uint32_t noSeries = UINT32_MAX;

    int64_t timestamp = 0;
    std::size_t idHash = 0;
    const MediaItem* value = nullptr;
    float score = 0.0f;
    // Candidate only when the photo represents its series.
    ClusteredMediaItem::Traits traits{};
    uint32_t moment = 0;
    uint32_t scene = 0;
    uint32_t series = noSeries;
    // In the list the rows were made from.
    uint32_t position = 0;
    // In capture-time order (time, then media id), the order the ranking
    // files photos in.
    uint32_t place = 0;
    // The same number for every photo with the same media id.
    uint32_t sameId = 0;
    bool representsSeries = true;

    bool hasSeries() const { return series != noSeries; }
    // As ClusteredMediaItem::equals: the same photo in the same moment,
    // scene and series.
    bool equals(const SelectionRow& other) const;
};

} // namespace tessel
