#pragma once

#include "data/TypedIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

// The texts of many media ids side by side in one buffer, each id read
// once. Group ids (moments, scenes, series) are digests of their members'
// ids: made from here, they do not reach the id objects, scattered over the
// heap, again for every kind of group. Only ASCII texts are held as bytes:
// when any id is not ASCII, the caller asks the id objects instead.
class MediaIdTexts {
public:
    // Room for count ids of units text units in all.
    MediaIdTexts(std::size_t count, std::size_t units);

    // Appends id at the next index.
    void add(const MediaId& id);
    // Appends the text of an id at the next index.
    void add(std::u16string_view value);

    std::size_t size() const { return starts_.size() - 1; }
    // Whether every id added is ASCII; compare and digestOf need it.
    bool ascii() const { return ascii_; }

    // Orders two added ids as Identifier::compareTo does (only its sign).
    int32_t compare(uint32_t a, uint32_t b) const;

    // IdentifierDigest::generateId of the added ids at these indices.
    std::u16string digestOf(std::vector<uint32_t> indices) const;
    std::u16string digestOf(uint32_t a, uint32_t b) const;

private:
    std::string bytes_;
    // Start of each id's bytes, and the end of the last.
    std::vector<uint32_t> starts_;
    bool ascii_ = true;
};

} // namespace tessel
