#pragma once

#include <cstdint>

namespace tessel {

// The choices of the selection tree, per level: how a node hands the next
// request to its children, and how it sorts them once. Enumerators in
// ordinal order; names() gives each entry's name.
enum class PickStrategy : int32_t { PICK_BY_ROUND_ROBIN, PICK_BY_EQUAL_DISTRIBUTION };
enum class PickStrategyLeaf : int32_t { PICK_BY_MEDIA_SCORE };
// CONTANT, not CONSTANT: the entry's name is kept as it is known.
enum class SortStrategyNode : int32_t {
    COMPARE_BY_PRIMARY_SIZE_DESC,
    COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC,
    COMPARE_BY_INTEREST_CONTANT_DESC,
    COMPARE_BY_MAX_MEDIA_SCORE,
};
enum class SortStrategyLeaf : int32_t { COMPARE_BY_MEDIA_SCORE_DESC };

class StrategyNames {
public:
    static const char* nameOf(PickStrategy value);
    static const char* nameOf(PickStrategyLeaf value);
    static const char* nameOf(SortStrategyNode value);
    static const char* nameOf(SortStrategyLeaf value);
};

} // namespace tessel
