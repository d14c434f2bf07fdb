#pragma once

#include "runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessel {

// Field equality and field hashes shared by all value classes. Floating
// values compare by bit pattern (0.0 and -0.0 differ), all NaNs counting as
// one pattern, so that equal values always hash alike.
class Fields {
public:
    static int32_t bitsOf(float value);
    static int64_t bitsOf(double value);

    static bool same(float a, float b) { return bitsOf(a) == bitsOf(b); }
    static bool same(double a, double b) { return bitsOf(a) == bitsOf(b); }
    static bool same(const Object* a, const Object* b);

    static int32_t hash(int32_t value) { return value; }
    static int32_t hash(int64_t value);
    static int32_t hash(bool value) { return value ? 1 : 0; }
    static int32_t hash(float value) { return bitsOf(value); }
    static int32_t hash(double value) { return hash(bitsOf(value)); }
    static int32_t hash(const std::u16string& text);
    static int32_t hash(const std::optional<std::u16string>& text) { return text ? hash(*text) : 0; }
    static int32_t hash(const Object* value) { return value ? value->hashCode() : 0; }

    // h = 31 * h + next, wrapping in 32 bits.
    static int32_t combine(int32_t h, int32_t next);
};

} // namespace tessel
