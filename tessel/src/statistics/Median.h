#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tessel {

// The middle value of a sample; absent for an empty one.
class Median {
public:
    // Sorted in the total order (NaN last); an even count averages the two
    // middle values.
    static std::optional<double> of(std::vector<double> values);
    // An even count takes the mean of the two middle values truncated
    // toward zero, without overflowing for values near the range's ends.
    static std::optional<int64_t> of(std::vector<int64_t> values);
};

} // namespace tessel
