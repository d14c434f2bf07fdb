#pragma once

#include <cmath>

namespace tessel {

// Orders of doubles that stay defined with NaN: sorts put NaN above every
// number and -0.0 below 0.0, like a total order on the bit patterns.
class TotalOrder {
public:
    static bool less(double a, double b)
    {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        if (a == b)
            return std::signbit(a) && !std::signbit(b);
        return a < b;
    }

    // NaN when either is NaN; -0.0 counts below 0.0.
    static double min(double a, double b)
    {
        if (std::isnan(a) || std::isnan(b))
            return NAN;
        return less(b, a) ? b : a;
    }

    static double max(double a, double b)
    {
        if (std::isnan(a) || std::isnan(b))
            return NAN;
        return less(a, b) ? b : a;
    }
};

} // namespace tessel
