#pragma once

#include "collection/ObjectList.h"
#include "geo/GeohashDecoded.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>

namespace tessel {

// A geohash in one 64-bit value: bit 62 set, a marker bit at 5 x precision,
// the standard geohash bits below it (longitude first).
class Geohash final : public Object {
public:
    explicit Geohash(int64_t value) : value_(value) {}
    // Throws the precision errors for a precision outside 1..12.
    static Ref<Geohash> encode(double lat, double lon, int32_t precision);

    int64_t value() const { return value_; }
    int32_t precision() const { return payloadBits() / 5; }
    std::u16string toBase32() const;
    Ref<GeohashDecoded> decode() const;

    // The adjacent cell; steps across the grid's edge wrap around.
    Ref<Geohash> adjacent(int lonStep, int latStep) const;
    Ref<Geohash> north() const { return adjacent(0, 1); }
    Ref<Geohash> northEast() const { return adjacent(1, 1); }
    Ref<Geohash> east() const { return adjacent(1, 0); }
    Ref<Geohash> southEast() const { return adjacent(1, -1); }
    Ref<Geohash> south() const { return adjacent(0, -1); }
    Ref<Geohash> southWest() const { return adjacent(-1, -1); }
    Ref<Geohash> west() const { return adjacent(-1, 0); }
    Ref<Geohash> northWest() const { return adjacent(-1, 1); }
    Ref<ObjectList> neighbours(bool includeSelf) const;

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    // Position of the marker bit: the highest set bit among bits 0..61.
    int payloadBits() const;

    const int64_t value_;
};

} // namespace tessel
