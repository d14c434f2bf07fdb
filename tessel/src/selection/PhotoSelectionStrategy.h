#pragma once

#include "selection/StrategyEnums.h"

#include <cstdint>
#include <string>

namespace tessel {

// How the selection tree sorts and picks on each of its levels: the root
// over days, a day over its periods, a period over moments, a moment over
// scenes and a scene over its photos. An immutable value.
struct PhotoSelectionStrategy {
    SortStrategyNode initialSortDays = SortStrategyNode::COMPARE_BY_INTEREST_CONTANT_DESC;
    SortStrategyNode initialSortDaytime = SortStrategyNode::COMPARE_BY_INTEREST_CONTANT_DESC;
    SortStrategyNode initialSortMoments = SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC;
    SortStrategyNode initialSortScenes = SortStrategyNode::COMPARE_BY_NEAR_DUPLICATES_AND_INTEREST_CONTENT_DESC;
    SortStrategyLeaf initialSortMedias = SortStrategyLeaf::COMPARE_BY_MEDIA_SCORE_DESC;
    PickStrategy pickStrategyDays = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyDaytime = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyMoments = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategy pickStrategyScenes = PickStrategy::PICK_BY_EQUAL_DISTRIBUTION;
    PickStrategyLeaf pickStrategyMedias = PickStrategyLeaf::PICK_BY_MEDIA_SCORE;

    bool equals(const PhotoSelectionStrategy& other) const;
    // Folds the entries' ordinals.
    int32_t hashCode() const;
    std::u16string toString() const;
};

} // namespace tessel
