/*
 * Gives each strategy value the text of its enumerator, always as a string literal that callers
 * must not free.
 */
#include "selection/StrategyEnums.h"

namespace tessel {

const char* StrategyNames::nameOf(PickStrategy value)
{
    // Any value but the first gets the second name, so a third entry would need its own branch.
    return value == PickStrategy::PICK_BY_ROUND_ROBIN ? "PICK_BY_ROUND_ROBIN" : "PICK_BY_EQUAL_DISTRIBUTION";
}

const char* StrategyNames::nameOf(PickStrategyLeaf)
{
    return "PICK_BY_MEDIA_SCORE";
}

const char* StrategyNames::nameOf(SortStrategyNode value)
{
    switch (value) {
    case SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC:
        return "COMPARE_BY_PRIMARY_SIZE_DESC";
    case SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC:
        return "COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC";
    case SortStrategyNode::COMPARE_BY_INTEREST_CONTANT_DESC:
        return "COMPARE_BY_INTEREST_CONTANT_DESC";
    case SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE:
        return "COMPARE_BY_MAX_MEDIA_SCORE";
    }
    // Only a value outside the enumerators gets here. Without a default case, compilers can warn
    // about an entry that lacks one.
    return "";
}

const char* StrategyNames::nameOf(SortStrategyLeaf)
{
    return "COMPARE_BY_MEDIA_SCORE_DESC";
}

} // namespace tessel
