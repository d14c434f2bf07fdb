#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "selection/MutableClusteredMediaItem.h"

#include <cstddef>
#include <vector>

namespace tessel {

// The working records of one preparation, one per photo in input order,
// and the ids of their moments, scenes and series, each held once here.
// The records point at those ids without counting them: counted by every
// record, a few thousand ids were counted and released once for each of
// tens of thousands of records, each time a locked update.
struct WorkingRecords {
    std::vector<MutableClusteredMediaItem> records;
    std::vector<Ref<Object>> groupIds;

    std::size_t size() const { return records.size(); }
    MutableClusteredMediaItem& operator[](std::size_t i) { return records[i]; }
    const MutableClusteredMediaItem& operator[](std::size_t i) const { return records[i]; }
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
};

} // namespace tessel
