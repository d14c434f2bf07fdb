#pragma once

#include <cstdint>

namespace tessel {

// Floating-point to integer conversion without undefined behaviour:
// truncation toward zero, NaN gives 0, values beyond the range its nearest end.
class Saturate {
public:
    static int32_t toInt32(double value);
    static int64_t toInt64(double value);
};

} // namespace tessel
