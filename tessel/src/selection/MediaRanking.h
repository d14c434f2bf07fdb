#pragma once

#include "data/LastById.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"
#include "selection/PhotoSelectionStrategy.h"
#include "selection/RankedValue.h"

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

    // The whole ranked order without wrapping; equal items may drop out.
    std::vector<const ClusteredMediaItem*> rankedOrder(const std::vector<Ref<ClusteredMediaItem>>& items) const;

    // The positions in a ranked order by media id: photos sharing an id have
    // the position of the last of them.
    static LastById<int32_t> ranksById(const std::vector<const ClusteredMediaItem*>& order);

    const TypeRecord& type() const override;

private:
    const PhotoSelectionStrategy strategy_;
};

} // namespace tessel
