#pragma once

#include <cmath>

namespace tessel {

// The smaller of two floats, NaN when either is NaN (std::fmin would give
// the other one).
inline float minimumOrNan(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return NAN;
    return b < a ? b : a;
}

} // namespace tessel
