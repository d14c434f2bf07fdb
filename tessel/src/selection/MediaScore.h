#pragma once

#include "media/MediaItem.h"

namespace tessel {

// The score of one photo and the test whether it may be proposed at all;
// the whole selection orders and filters with these two.
class MediaScore {
public:
    // 0 without analysis results, else by favourite, rating, faces and
    // aesthetics, the first rule that applies deciding.
    static float mediaScore(const MediaItem& item);
    // representsSeries: the item stands for its near-duplicate series or
    // belongs to none.
    static bool isCandidate(const MediaItem& item, bool representsSeries);
};

} // namespace tessel
