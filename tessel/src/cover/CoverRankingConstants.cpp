/*
 * Builds the settings of the cover ranking and tests label texts against its list of excluded
 * labels.
 */
#include "cover/CoverRankingConstants.h"

#include "cover/UsefulLabel.h"

#include <algorithm>

namespace tessel {

CoverRankingConstants CoverRankingConstants::make()
{
    CoverRankingConstants constants;
    constants.coverStrategy.initialSortDays = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    constants.coverStrategy.initialSortDaytime = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    constants.coverStrategy.initialSortMoments = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    constants.coverStrategy.initialSortScenes = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    // CROWD is the one entry passed over, so "Crowd" can still describe a collection while the
    // other 22 texts are excluded.
    for (UsefulLabel::Entry entry : UsefulLabel::entries())
        if (entry != UsefulLabel::CROWD)
            constants.excludedLabelTexts.emplace_back(UsefulLabel::text(entry));
    return constants;
}

bool CoverRankingConstants::isExcluded(std::u16string_view text) const
{
    // Compares whole texts exactly, case included: "Food" is excluded, "food" is not.
    return std::find(excludedLabelTexts.begin(), excludedLabelTexts.end(), text) != excludedLabelTexts.end();
}

} // namespace tessel
