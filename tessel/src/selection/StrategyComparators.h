#pragma once

#include "selection/SelectionNode.h"
#include "selection/SelectionRow.h"
#include "selection/StrategyEnums.h"

#include <cstdint>
#include <vector>

namespace tessel {

// The sort strategies of the selection tree as comparisons: each answers
// below zero when a comes first, the larger key first. Ties answer zero, so
// stable sorts keep the previous order.
class StrategyComparators {
public:
    static int compareByScore(SortStrategyLeaf strategy, const SelectionRow& a, const SelectionRow& b);
    static int compareByNodeStrategy(SortStrategyNode strategy, const SelectionNode& a, const SelectionNode& b);

    static int compareByMediaSize(const SelectionNode& a, const SelectionNode& b);
    static int compareByMaxMediaScore(const SelectionNode& a, const SelectionNode& b);
    static int compareByInterestContent(const SelectionNode& a, const SelectionNode& b);
    static int compareByNearDuplicateSize(const SelectionNode& a, const SelectionNode& b);

    // Latest capture time minus the earliest; the list must not be empty.
    static int64_t timePeriod(const SelectionPhotos& items);

    // The keys, each a pure function of the node's photos.
    static int32_t interestContent(const SelectionPhotos& items);
    static int32_t nearDuplicateSize(const SelectionPhotos& items);
    static std::optional<float> maxMediaScore(const SelectionPhotos& items);
};

} // namespace tessel
