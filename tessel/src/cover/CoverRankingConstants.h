#pragma once

#include "selection/PhotoSelectionStrategy.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

// The class constants of the cover ranking, made once on first use.
struct CoverRankingConstants {
    PhotoSelectionStrategy coverStrategy;
    // Labels too common or too vague to say what a collection is about.
    std::vector<std::u16string> excludedLabelTexts;
    float minSupportFloor = 0.1f;
    float minLabelConfidence = 0.6f;
    int32_t goodRating = 4;

    static CoverRankingConstants make();
    bool isExcluded(std::u16string_view text) const;
};

} // namespace tessel
