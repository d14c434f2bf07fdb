#pragma once

#include "data/TypedIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessel {

// Values added in order under media ids, looked up by id: the value of the
// last entry with that id. Each entry comes with the hash of its id, its
// valueHash or a copy the caller keeps. One flat table with open
// addressing: no map keyed by id texts, no node per entry, and only entries
// whose hashes agree have their ids compared.
template <class Value>
class LastById {
public:
    // Room for that many distinct ids; call before the first add.
    void reserve(std::size_t ids)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * ids)
            capacity *= 2;
        slots_.assign(capacity, Slot{});
    }

    void add(std::size_t idHash, const MediaId* id, Value value)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        Slot& slot = slots_[indexOf(idHash, *id)];
        if (!slot.id) {
            slot.id = id;
            slot.hashTag = tagOf(idHash);
            ++used_;
        }
        slot.value = std::move(value);
    }

    // None when no entry has id.
    std::optional<Value> find(std::size_t idHash, const MediaId& id) const
    {
        if (slots_.empty())
            return std::nullopt;
        const Slot& slot = slots_[indexOf(idHash, id)];
        return slot.id ? std::optional<Value>(slot.value) : std::nullopt;
    }

private:
    // The upper half of the hash beside the id: most other ids in the probe
    // path are told apart without reading them, in a slot of 16 bytes for
    // 32-bit values.
    struct Slot {
        const MediaId* id = nullptr;
        uint32_t hashTag = 0;
        Value value{};
    };

    static uint32_t tagOf(std::size_t idHash) { return static_cast<uint32_t>(static_cast<uint64_t>(idHash) >> 32); }

    // The slot holding id, else the empty slot where it would go.
    std::size_t indexOf(std::size_t idHash, const MediaId& id) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = idHash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (!slot.id || (slot.hashTag == tagOf(idHash) && (slot.id == &id || slot.id->value() == id.value())))
                return at;
        }
    }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        for (Slot& slot : old)
            if (slot.id)
                slots_[indexOf(slot.id->valueHash(), *slot.id)] = std::move(slot);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace tessel
