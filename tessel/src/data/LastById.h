#pragma once

#include "data/TypedIdentifier.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace tessel {

// Values added in order under media ids, looked up by id: the value of the
// last entry with that id. Each entry comes with the hash of its id (its
// valueHash, or a copy of it the caller keeps), so only entries whose hashes
// agree have their ids compared, and no map keyed by id texts is built.
template <class Value>
class LastById {
public:
    void reserve(std::size_t entries) { entries_.reserve(entries); }

    void add(std::size_t idHash, const MediaId* id, Value value) { entries_.push_back({idHash, id, std::move(value)}); }

    // Call once after the last add, before any lookup.
    void seal()
    {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.idHash < b.idHash; });
    }

    // None when no entry has id.
    std::optional<Value> find(std::size_t idHash, const MediaId& id) const
    {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), idHash,
                                   [](const Entry& entry, std::size_t hash) { return entry.idHash < hash; });
        std::optional<Value> found;
        for (; at != entries_.end() && at->idHash == idHash; ++at)
            if (at->id == &id || at->id->value() == id.value())
                found = at->value;
        return found;
    }

private:
    struct Entry {
        std::size_t idHash;
        const MediaId* id;
        Value value;
    };
    std::vector<Entry> entries_;
};

} // namespace tessel
