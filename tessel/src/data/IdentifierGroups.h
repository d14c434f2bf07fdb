#pragma once

#include "data/Identifier.h"

#include <cstddef>
#include <cstdint>
#include <utility>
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

    std::size_t size() const { return size_; }

    // No groups, the room kept for the next use.
    void clear()
    {
        last_ = nullptr;
        lastGroup_ = 0;
        size_ = 0;
        few_.clear();
        slots_.clear();
    }

private:
    static constexpr std::size_t fewGroups = 8;

    std::pair<std::size_t, bool> lookUp(const Identifier& id)
    {
        // Most lists hold few groups: a short scan beats building a table.
        if (slots_.empty()) {
            for (std::size_t i = 0; i < few_.size(); ++i)
                if (IdentifierTextEqual()(few_[i], &id))
                    return {i, false};
            if (few_.size() < fewGroups) {
                few_.push_back(&id);
                return {size_++, true};
            }
            slots_.assign(4 * fewGroups, Slot{});
            for (std::size_t i = 0; i < few_.size(); ++i)
                slots_[slotOf(*few_[i])] = Slot{few_[i], few_[i]->valueHash(), i};
        }
        const std::size_t at = slotOf(id);
        if (slots_[at].id)
            return {slots_[at].group, false};
        slots_[at] = Slot{&id, id.valueHash(), size_};
        if (2 * ++size_ > slots_.size())
            grow();
        return {size_ - 1, true};
    }

    // One flat table with open addressing: no node per group. The hash
    // beside the id tells most other ids apart without reading them.
    struct Slot {
        const Identifier* id = nullptr;
        std::size_t hash = 0;
        std::size_t group = 0;
    };

    // The slot holding id's text, else the empty slot where it would go.
    std::size_t slotOf(const Identifier& id) const
    {
        const std::size_t mask = slots_.size() - 1;
        const std::size_t hash = id.valueHash();
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (!slot.id || (slot.hash == hash && IdentifierTextEqual()(slot.id, &id)))
                return at;
        }
    }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.id)
                slots_[slotOf(*slot.id)] = slot;
    }

    const Identifier* last_ = nullptr;
    std::size_t lastGroup_ = 0;
    std::size_t size_ = 0;
    std::vector<const Identifier*> few_;
    std::vector<Slot> slots_;
};

} // namespace tessel
