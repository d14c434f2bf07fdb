/*
 * Reduces field values to bit patterns and 32-bit hashes, so that equality and hash of a value
 * object read each field alike.
 */
#include "text/Fields.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tessel {

int32_t Fields::bitsOf(float value)
{
    if (std::isnan(value))
        value = std::numeric_limits<float>::quiet_NaN();
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

int64_t Fields::bitsOf(double value)
{
    if (std::isnan(value))
        value = std::numeric_limits<double>::quiet_NaN();
    int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool Fields::same(const Object* a, const Object* b)
{
    // Two nulls end here as equal, so the next test only has to catch a single null.
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return a->equals(b);
}

int32_t Fields::hash(int64_t value)
{
    // Unsigned, so the shift brings in zeros: -1 folds to 0, and 0x100000002 to 3.
    const auto bits = static_cast<uint64_t>(value);
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

int32_t Fields::hash(const std::u16string& text)
{
    int32_t h = 0;
    for (char16_t unit : text)
        h = combine(h, unit);
    return h;
}

int32_t Fields::combine(int32_t h, int32_t next)
{
    // Unsigned because signed overflow is undefined. The text "ab" gives 97 * 31 + 98 = 3105.
    return static_cast<int32_t>(static_cast<uint32_t>(h) * 31u + static_cast<uint32_t>(next));
}

} // namespace tessel
