#pragma once

#include "distribution/SplitEnergy.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tessel {

// Finds the position k between two fixed neighbours `before` and `after`
// whose split energy is smallest, the smallest k on ties and NaN above every
// number, as if the whole energy were summed for every k: prefix (the terms
// before, already summed), then the two ranges that move, then every later
// term one by one.
//
// Estimates rule out the clearly worse positions; only the few that might
// win are summed exactly. Adding the later terms preserves order, so a
// position loses to the best unless it might round to the same total; only
// those are summed to the end.
class BestSplitSearch {
public:
    struct Suffix {
        const double* terms = nullptr;
        std::size_t count = 0;
        bool hasNaN = false;
        // Sum of the terms' sizes, for the rounding bound.
        double size = 0;
    };

    BestSplitSearch(const RangeCost& cost, double prefix, Suffix suffix);

    // Positions lo..hi that `passes` accepts are candidates.
    std::optional<int32_t> best(int32_t before, int32_t after, int32_t lo, int32_t hi,
                                const std::function<bool(int32_t)>& passes) const;

private:
    double total(double moving) const;

    const RangeCost& cost_;
    const double prefix_;
    const Suffix suffix_;
};

} // namespace tessel
