#pragma once

#include "collection/ObjectList.h"
#include "cover/CoverRankingConstants.h"
#include "cover/CoverRankingItem.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "selection/SelectionRows.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Orders a collection as cover candidates, best first: the photo showing
// the collection's most typical labels, then by good rating, resolution,
// orientation, panorama shape and media rank. Stateless and frozen.
class CoverRanking final : public Object {
public:
    CoverRanking() { freeze(); }

    static const CoverRankingConstants& constants();

    // At most count RankedValue entries over the media items, ranks from 0,
    // as a read-only list.
    Ref<ObjectList> rank(const std::vector<const MediaItem*>& mediaItems, int32_t count) const;
    Ref<ObjectList> rank(const std::vector<const MediaItem*>& mediaItems) const;

    const TypeRecord& type() const override;

    // The records in cover order: label score (higher first), then a good
    // rating, full resolution, landscape, no panorama, then the media rank;
    // ties keep list order.
    static std::vector<CoverRankingItem> sortedForCover(std::vector<CoverRankingItem> records);

private:
    static std::vector<CoverRankingItem> internalRank(const std::vector<const MediaItem*>& mediaItems);
    static void applyMediaRank(std::vector<CoverRankingItem>& records, const SelectionRows& rows);
};

} // namespace tessel
