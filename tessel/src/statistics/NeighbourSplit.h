#pragma once

#include "runtime/Error.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessel {

// Cuts an ordered list into consecutive runs where a boundary test, given
// the distance of two neighbours and the distances around them, says so.
class NeighbourSplit {
public:
    // distance(a, b) -> double; isBoundary(distance, window, previous, current) -> bool.
    // The window of the pair (j, j + 1) holds the neighbour distances
    // d[j - radius] .. d[j + radius] that exist. distance must be pure: each
    // pair's distance is worked out once and serves both the windows and the
    // pair's own test.
    template <class T, class Distance, class IsBoundary>
    static std::vector<std::vector<T>> splitByNeighbourDistances(const std::vector<T>& items, int radius,
                                                                 Distance&& distance, IsBoundary&& isBoundary)
    {
        if (radius < 0)
            throw ArgumentError("The window radius must not be negative");
        std::vector<std::vector<T>> runs;
        if (items.empty())
            return runs;
        if (items.size() == 1) {
            runs.push_back(items);
            return runs;
        }
        const std::size_t pairs = items.size() - 1;
        std::vector<double> distances(pairs);
        for (std::size_t j = 0; j < pairs; ++j)
            distances[j] = distance(items[j], items[j + 1]);

        const auto r = static_cast<std::size_t>(radius);
        std::vector<double> window;
        window.reserve(2 * r + 1);
        // Where each run starts, then each run made at its size at once.
        std::vector<std::size_t> starts{0};
        for (std::size_t i = 1; i < items.size(); ++i) {
            const std::size_t j = i - 1;
            const std::size_t first = j >= r ? j - r : 0;
            const std::size_t last = std::min(pairs - 1, j + r);
            window.assign(distances.begin() + static_cast<std::ptrdiff_t>(first),
                          distances.begin() + static_cast<std::ptrdiff_t>(last + 1));
            if (isBoundary(distances[j], static_cast<const std::vector<double>&>(window), items[i - 1], items[i]))
                starts.push_back(i);
        }
        starts.push_back(items.size());
        runs.reserve(starts.size() - 1);
        for (std::size_t k = 0; k + 1 < starts.size(); ++k)
            runs.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                              items.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]));
        return runs;
    }
};

} // namespace tessel
