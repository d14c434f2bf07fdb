#pragma once

#include "data/Identifier.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace tessel {

// Numbers groups of equal identifiers in order of first appearance. Photos
// of one moment or scene share one identifier object, and ids keep the hash
// of their text, so no text is hashed here; equal texts in different
// objects still fall into one group.
class IdentifierGroups {
public:
    // The group of id, and whether it is new.
    std::pair<std::size_t, bool> groupOf(const Identifier& id)
    {
        // Photos in time order mostly follow one another in their group.
        if (&id == last_)
            return {lastGroup_, false};
        const auto found = lookUp(id);
        last_ = &id;
        lastGroup_ = found.first;
        return found;
    }

    std::size_t size() const { return byValue_.empty() ? few_.size() : byValue_.size(); }

    // No groups, the room kept for the next use.
    void clear()
    {
        last_ = nullptr;
        lastGroup_ = 0;
        few_.clear();
        byValue_.clear();
    }

private:
    static constexpr std::size_t fewGroups = 8;

    std::pair<std::size_t, bool> lookUp(const Identifier& id)
    {
        // Most lists hold few groups: a short scan beats building a map.
        if (byValue_.empty()) {
            for (std::size_t i = 0; i < few_.size(); ++i)
                if (IdentifierTextEqual()(few_[i], &id))
                    return {i, false};
            if (few_.size() < fewGroups) {
                few_.push_back(&id);
                return {few_.size() - 1, true};
            }
            for (std::size_t i = 0; i < few_.size(); ++i)
                byValue_.emplace(few_[i], i);
        }
        const auto [entry, added] = byValue_.emplace(&id, byValue_.size());
        return {entry->second, added};
    }

    const Identifier* last_ = nullptr;
    std::size_t lastGroup_ = 0;
    std::vector<const Identifier*> few_;
    std::unordered_map<const Identifier*, std::size_t, IdentifierTextHash, IdentifierTextEqual> byValue_;
};

} // namespace tessel
