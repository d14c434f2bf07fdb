/*
 * Tests NaN and both ends of the range before casting, because casting a value that does not fit
 * is undefined.
 */
#include "runtime/Saturate.h"

#include <cmath>
#include <limits>

namespace tessel {

int32_t Saturate::toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int64_t Saturate::toInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    // The largest int64_t, 2^63 - 1, has no exact double, so the bound is 2^63 itself.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

} // namespace tessel
