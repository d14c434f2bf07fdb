#pragma once

#include "cover/ItemSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// Level-wise search for frequent label sets over transactions (the label
// texts of one photo each). Stateless; one object per search.
class Apriori {
public:
    // The sets of two or more labels whose support reaches minSupport
    // (NaN: none), largest first, then by support and by confidence, ties in
    // the order of generation.
    std::vector<ItemSet> findItemSets(const std::vector<std::vector<std::u16string>>& transactions,
                                      float minSupport) const;

    // The same search over labels already numbered: numbers 0 .. n-1 in
    // order of first occurrence, each at most once per transaction, and
    // texts[k] the label of number k.
    std::vector<ItemSet> findItemSets(const std::vector<std::vector<int32_t>>& numbered,
                                      const std::vector<std::u16string>& texts, float minSupport) const;
};

} // namespace tessel
