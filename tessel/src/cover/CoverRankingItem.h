#pragma once

#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"

#include <cstdint>
#include <string>

namespace tessel {

// The working record of one photo during one cover ranking.
struct CoverRankingItem {
    Ref<MediaItem> value;
    bool representsSeries = true;
    int32_t labelScore = 0;
    int32_t mediaRank = 0;
    bool lowRes = false;
    bool landscape = false;
    // The longer side more than 2.35 times the shorter.
    bool panorama = false;
    int32_t rating = 0;
    // MediaScore::isCandidate of the value as it represents its series or
    // not, as the preprocessing found it: the label scoring then reaches
    // only the candidates' photos. Follows from the fields above, so it
    // takes no part in comparing records.
    bool candidate = false;

    static CoverRankingItem of(Ref<MediaItem> value, bool representsSeries, bool candidate);
    static CoverRankingItem of(const Ref<ClusteredMediaItem>& item);

    bool equals(const CoverRankingItem& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;
};

} // namespace tessel
