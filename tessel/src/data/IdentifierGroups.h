#pragma once

#include "data/Identifier.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessel {

// Numbers groups of equal identifiers in order of first appearance. Photos
// of one moment or scene share one identifier object, so the text is hashed
// once per object, not once per photo; equal texts in different objects
// still fall into one group.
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

private:
    static constexpr std::size_t fewGroups = 8;

    std::pair<std::size_t, bool> lookUp(const Identifier& id)
    {
        // Most lists hold few groups: a short scan beats building maps.
        if (byValue_.empty()) {
            for (std::size_t i = 0; i < few_.size(); ++i)
                if (few_[i] == &id || few_[i]->value() == id.value())
                    return {i, false};
            if (few_.size() < fewGroups) {
                few_.push_back(&id);
                return {few_.size() - 1, true};
            }
            for (std::size_t i = 0; i < few_.size(); ++i) {
                byValue_.emplace(std::u16string_view(few_[i]->value()), i);
                byObject_.emplace(few_[i], i);
            }
        }
        const auto known = byObject_.find(&id);
        if (known != byObject_.end())
            return {known->second, false};
        const auto [entry, added] = byValue_.emplace(std::u16string_view(id.value()), byValue_.size());
        byObject_.emplace(&id, entry->second);
        return {entry->second, added};
    }

    const Identifier* last_ = nullptr;
    std::size_t lastGroup_ = 0;
    std::vector<const Identifier*> few_;
    std::unordered_map<const Identifier*, std::size_t> byObject_;
    std::unordered_map<std::u16string_view, std::size_t> byValue_;
};

} // namespace tessel
