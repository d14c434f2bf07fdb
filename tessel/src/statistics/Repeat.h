#pragma once

#include <cstdint>
#include <optional>

namespace tessel {

// A lazy sequence that yields one element a given number of times, or
// without end when no count is given.
template <class T>
class Repeat {
public:
    Repeat(T element, std::optional<int32_t> times) : element_(std::move(element)), remaining_(times) {}

    // Writes the next element; false when the sequence has ended.
    bool next(T& out)
    {
        if (remaining_) {
            if (*remaining_ <= 0)
                return false;
            --*remaining_;
        }
        out = element_;
        return true;
    }

private:
    T element_;
    std::optional<int32_t> remaining_;
};

} // namespace tessel
