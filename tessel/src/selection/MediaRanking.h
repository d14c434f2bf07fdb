#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"
#include "selection/PhotoSelectionStrategy.h"
#include "selection/RankedValue.h"
#include "selection/SelectionRows.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Ranks a preprocessed collection: the best photo of every scene spread by
// the selection tree, then the other candidates spread the same way, then
// the rejects, the low-resolution photos and the screenshots.
class MediaRanking final : public Object {
public:
    explicit MediaRanking(const PhotoSelectionStrategy& strategy) : strategy_(strategy) { freeze(); }

    const PhotoSelectionStrategy& strategy() const { return strategy_; }

    // The first count entries of the ranked order, ranks 0 to count - 1, each
    // holding its ClusteredMediaItem.
    std::vector<Ref<RankedValue>> rank(const std::vector<Ref<ClusteredMediaItem>>& items, int32_t count) const;
    std::vector<Ref<RankedValue>> rank(const std::vector<Ref<ClusteredMediaItem>>& items) const;

    // The whole ranked order of the rows without wrapping; equal photos
    // may drop out.
    std::vector<const SelectionRow*> rankedOrder(const SelectionRows& rows) const;

    // The rank of every row in a ranked order of them: photos sharing an id
    // have the rank of the last of them, -1 when none is ranked.
    static std::vector<int32_t> ranksOf(const SelectionRows& rows, const std::vector<const SelectionRow*>& order);

    const TypeRecord& type() const override;

private:
    const PhotoSelectionStrategy strategy_;
};

} // namespace tessel
