/*
 * Packs a position into a single integer by interleaving longitude and latitude bits, and derives
 * text, cell centre and neighbouring cells from that integer. A marker bit just above the payload
 * records its length, so the other operations first locate it and then know which bits belong to
 * which axis. Moving to a neighbour splits the two axes apart, adds the steps and interleaves them
 * again. Results are new objects; the value itself never changes.
 */
#include "geo/Geohash.h"

#include "geo/GeohashFactory.h"
#include "runtime/Error.h"
#include "runtime/Saturate.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

#include <cmath>

namespace tessel {

namespace {

constexpr uint64_t tagBit = uint64_t(1) << 62;
constexpr uint64_t lowBitsBelowTag = tagBit - 1;
constexpr double geohashScale = 2147483648.0;

// Bits 2i+offset of value become bit i of the result.
uint32_t gather(uint64_t value, int offset)
{
    uint32_t result = 0;
    for (int i = 0; i < 32; ++i)
        result |= static_cast<uint32_t>((value >> (2 * i + offset)) & 1u) << i;
    return result;
}

// The inverse of gather for the same offset: bit i of value becomes bit 2i+offset.
uint64_t spread(uint32_t value, int offset)
{
    uint64_t result = 0;
    for (int i = 0; i < 32; ++i)
        result |= static_cast<uint64_t>((value >> i) & 1u) << (2 * i + offset);
    return result;
}

uint32_t lowBits31(double scaled)
{
    // Longitude 180 scales to 2^31, whose low 31 bits are 0, so it falls into the same column as
    // -180, the same meridian.
    return static_cast<uint32_t>(static_cast<uint64_t>(Saturate::toInt64(scaled)) & 0x7FFFFFFFu);
}

} // namespace

Ref<Geohash> Geohash::encode(double lat, double lon, int32_t precision)
{
    if (precision > GeohashFactory::maxPrecision)
        throw ArgumentError("Precession should be lower or equals " + std::to_string(GeohashFactory::maxPrecision));
    if (precision < GeohashFactory::minPrecision)
        throw ArgumentError("Precession should be greater or equals " + std::to_string(GeohashFactory::minPrecision));
    double a = (lat + 90.0) * geohashScale / 180.0;
    const double b = (lon + 180.0) * geohashScale / 360.0;
    // Latitude 90 scales to exactly 2^31, whose low 31 bits would put the
    // north pole into the southernmost row; keep it in the northernmost.
    if (a == geohashScale)
        a = geohashScale - 1;
    uint64_t z = 0;
    const uint32_t latBits = lowBits31(a);
    const uint32_t lonBits = lowBits31(b);
    for (int i = 0; i <= 30; ++i) {
        // Longitude takes the odd bits and latitude the even ones, so the highest bit, 61, belongs
        // to longitude.
        z |= static_cast<uint64_t>((lonBits >> i) & 1u) << (2 * i + 1);
        z |= static_cast<uint64_t>((latBits >> i) & 1u) << (2 * i);
    }
    const int bits = 5 * precision;
    // Dropping the lowest latitude bit leaves 61 bits, of which the top 5 x precision are kept.
    // For (0, 0) at precision 1, bits 60 and 59 are set; shifting by 56 gives 24, and the marker
    // 32 makes the low part 56.
    const uint64_t value = ((z >> 1) >> (61 - bits)) | (uint64_t(1) << bits) | tagBit;
    return make<Geohash>(static_cast<int64_t>(value));
}

int Geohash::payloadBits() const
{
    const uint64_t bits = static_cast<uint64_t>(value_) & lowBitsBelowTag;
    // The zero test is needed because __builtin_clzll is undefined for 0. For a low part of 56 the
    // highest set bit is 5, hence precision 1.
    return bits == 0 ? 0 : 63 - __builtin_clzll(bits);
}

std::u16string Geohash::toBase32() const
{
    const std::u16string& alphabet = GeohashFactory::instance().alphabet();
    const int length = precision();
    std::u16string text(static_cast<std::size_t>(length), u' ');
    uint64_t v = static_cast<uint64_t>(value_);
    // Characters are filled from the right, five bits each. The loop ends after the payload, so
    // marker and tag are not turned into characters.
    for (int i = length - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = alphabet[v & 31u];
        v >>= 5;
    }
    return text;
}

Ref<GeohashDecoded> Geohash::decode() const
{
    const int n = payloadBits();
    // Moves the payload's top bit to position 60 whatever its length, which puts longitude on even
    // and latitude on odd positions. The marker lands on bit 61, and the 30-bit latitude mask
    // removes it.
    const uint64_t shifted = static_cast<uint64_t>(value_) << (61 - n);
    const uint32_t latNumber = gather(shifted, 1) & 0x3FFFFFFFu;
    const uint32_t lonNumber = gather(shifted, 0) & 0x7FFFFFFFu;
    const double c = std::pow(0.5, n / 2);
    const double latError = 90.0 * c;
    // An odd payload length has one more longitude bit than latitude bits, which halves the
    // longitude error.
    const double lonError = (n % 2 == 1) ? c * 90.0 : c * 180.0;
    // The factors are 2^-30 and 2^-31. Adding the error moves from the cell's corner to its
    // centre: a low part of 56 gives 0 + 22.5 on both axes.
    const double lat = latNumber * 9.313225746154785e-10 * 180.0 - 90.0 + latError;
    const double lon = lonNumber * 4.656612873077393e-10 * 360.0 - 180.0 + lonError;
    return make<GeohashDecoded>(lat, lon, latError, lonError);
}

Ref<Geohash> Geohash::adjacent(int lonStep, int latStep) const
{
    const int n = payloadBits();
    const auto value = static_cast<uint64_t>(value_);
    // Longitude bits sit at the positions with the parity of n - 1.
    const int lonOffset = (n - 1) % 2 == 0 ? 0 : 1;
    const int latOffset = 1 - lonOffset;
    // A step of -1 becomes 2^32 - 1 and so subtracts one modulo 2^32. Marker and tag bits gathered
    // along sit above the payload and cannot disturb it, since carries move upwards.
    const uint32_t lonNumber = gather(value, lonOffset) + static_cast<uint32_t>(lonStep);
    const uint32_t latNumber = gather(value, latOffset) + static_cast<uint32_t>(latStep);
    const uint64_t cellMask = (uint64_t(1) << n) - 1;
    // The mask drops those bits and any carry out of the grid, which produces the wrap-around. One
    // step east from payload 24 takes longitude from 4 to 5 and gives 25.
    const uint64_t moved = (spread(lonNumber, lonOffset) | spread(latNumber, latOffset)) & cellMask;
    return make<Geohash>(static_cast<int64_t>(moved | (uint64_t(1) << n) | tagBit));
}

Ref<ObjectList> Geohash::neighbours(bool includeSelf) const
{
    // Clockwise from north; the cell itself, if wanted, comes last.
    std::vector<Ref<Object>> cells{north(), northEast(), east(), southEast(), south(), southWest(), west(), northWest()};
    if (includeSelf)
        cells.emplace_back(const_cast<Geohash*>(this));
    return ObjectList::readOnly(std::move(cells));
}

const TypeRecord& Geohash::type() const
{
    return types::Geohash;
}

bool Geohash::equals(const Object* other) const
{
    const auto* geohash = dynamic_cast<const Geohash*>(other);
    // The marker is part of the value, so cells of different precision are unequal even if their
    // payload bits are all zero.
    return geohash && geohash->value_ == value_;
}

int32_t Geohash::hashCode() const
{
    return Fields::hash(value_);
}

std::u16string Geohash::toString() const
{
    return TextForm("Geohash").field("value", value_).text();
}

} // namespace tessel
