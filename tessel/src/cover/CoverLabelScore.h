#pragma once

#include "cover/CoverRankingItem.h"

#include <vector>

namespace tessel {

// Finds the label combination most typical of the proposable photos and
// gives the best photo showing all of it the label score 1.
class CoverLabelScore {
public:
    // Sets labelScore on at most one record.
    static void applyLabelScore(std::vector<CoverRankingItem>& records);
};

} // namespace tessel
