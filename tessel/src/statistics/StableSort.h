#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tessel {

// std::stable_sort asks the allocator for a buffer on every call, even for
// three elements, and the selection tree sorts thousands of small nodes.
// Short ranges are sorted by insertion here: as stable, and without room.
class StableSort {
public:
    static constexpr std::ptrdiff_t shortRange = 32;

    template <class Iterator, class Less>
    static void sort(Iterator first, Iterator last, Less less)
    {
        if (last - first > shortRange) {
            std::stable_sort(first, last, less);
            return;
        }
        if (first == last)
            return;
        for (Iterator i = first + 1; i != last; ++i) {
            // Moves only past greater elements: equal ones keep their order.
            auto value = std::move(*i);
            Iterator j = i;
            for (; j != first && less(value, *(j - 1)); --j)
                *j = std::move(*(j - 1));
            *j = std::move(value);
        }
    }
};

} // namespace tessel
