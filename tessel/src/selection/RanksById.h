#pragma once

#include "selection/ClusteredMediaItem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessel {

// The rank of every photo of a ranked order, looked up by media id: photos
// sharing an id all have the rank of the last of them in the order. Entries
// are found by the hash of the id that each photo keeps, so only photos
// whose hashes agree have their ids compared; no id text is hashed again.
class RanksById {
public:
    explicit RanksById(const std::vector<const ClusteredMediaItem*>& order);

    // None when no photo of the order has item's id.
    std::optional<int32_t> rankOf(const ClusteredMediaItem& item) const;

private:
    struct Entry {
        std::size_t idHash;
        const ClusteredMediaItem* item;
        int32_t rank;
    };
    std::vector<Entry> byHash_;
};

} // namespace tessel
