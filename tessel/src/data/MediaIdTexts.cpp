/*
 * Packs id texts into one byte buffer, then orders and digests them by index. Each add appends
 * bytes and an end offset, compare reads a text as the range between two neighbouring offsets, and
 * digestOf sorts indices with compare before hashing the joined bytes. Callers check ascii() after
 * the last add, before they use the results.
 */
#include "data/MediaIdTexts.h"

#include "data/IdentifierDigest.h"

#include <algorithm>
#include <cstring>

namespace tessel {

MediaIdTexts::MediaIdTexts(std::size_t count, std::size_t units)
{
    bytes_.reserve(units);
    starts_.reserve(count + 1);
    // The leading 0 makes entry i + 1 the end of text i: adding "ab" and "c" gives 0, 2, 3.
    starts_.push_back(0);
}

void MediaIdTexts::add(const MediaId& id)
{
    add(std::u16string_view(id.value()));
}

void MediaIdTexts::add(std::u16string_view value)
{
    // Once one id is not ASCII, no bytes are needed.
    if (!ascii_) {
        // An empty range still takes up an index, so later indices stay in step with the calls.
        starts_.push_back(starts_.back());
        return;
    }
    const std::size_t at = bytes_.size();
    bytes_.resize(at + value.size());
    char* to = bytes_.data() + at;
    char16_t units = 0;
    for (std::size_t k = 0; k < value.size(); ++k) {
        // The OR gathers the bits of all units, so one test after the loop finds a unit of 0x80 or
        // more.
        units |= value[k];
        to[k] = static_cast<char>(value[k]);
    }
    ascii_ = ascii_ && units < 0x80;
    starts_.push_back(static_cast<uint32_t>(bytes_.size()));
}

int32_t MediaIdTexts::compare(uint32_t a, uint32_t b) const
{
    // ASCII units are their low bytes: the bytes order as the units do, a
    // shorter text first where one begins the other.
    const uint32_t lengthA = starts_[a + 1] - starts_[a];
    const uint32_t lengthB = starts_[b + 1] - starts_[b];
    const int order = std::memcmp(bytes_.data() + starts_[a], bytes_.data() + starts_[b], std::min(lengthA, lengthB));
    if (order != 0)
        return order;
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

std::u16string MediaIdTexts::digestOf(std::vector<uint32_t> indices) const
{
    const auto before = [this](uint32_t a, uint32_t b) { return compare(a, b) < 0; };
    // The order of the caller's indices does not affect the digest; a list already in order skips
    // the sort.
    if (!std::is_sorted(indices.begin(), indices.end(), before))
        std::sort(indices.begin(), indices.end(), before);
    thread_local std::string joined;
    joined.clear();
    for (uint32_t index : indices)
        joined.append(bytes_, starts_[index], starts_[index + 1] - starts_[index]);
    std::u16string id = IdentifierDigest::digestOfJoined(joined);
    IdentifierDigest::keepRoom(joined);
    return id;
}

std::u16string MediaIdTexts::digestOf(uint32_t a, uint32_t b) const
{
    return digestOf(std::vector<uint32_t>{a, b});
}

} // namespace tessel
