#pragma once

#include <cstdint>

namespace tessel {

// 32-bit integer arithmetic that wraps around instead of overflowing, as the
// page arithmetic is defined for any budget, however absurd.
class WrappingInt {
public:
    static int32_t add(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int32_t subtract(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static int32_t multiply(int32_t a, int32_t b)
    {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
};

} // namespace tessel
