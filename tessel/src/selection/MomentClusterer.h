#pragma once

#include "distance/CaptureTimeline.h"
#include "event/Moment.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Groups photos into moments: runs in time order whose time-and-place
// distance to the next photo does not stand out from the distances around
// it, cut in any case after a break of more than an hour.
class MomentClusterer final : public Object {
public:
    MomentClusterer() { freeze(); }

    // Every item lies in exactly one moment; moments and their items come in
    // time order, equal times ordered by media id.
    std::vector<Ref<Moment>> cluster(std::vector<const MediaItem*> items) const;
    // The same grouping as runs of items, for callers that need only each
    // moment's items and id (MomentId generated from the run's ids).
    std::vector<std::vector<const MediaItem*>> clusterRuns(std::vector<const MediaItem*> items) const;
    // The same grouping of a collection already laid out in capture-time
    // order: each moment as its places in the timeline.
    std::vector<std::vector<uint32_t>> clusterPlaces(const CaptureTimeline& timeline) const;

    const TypeRecord& type() const override;
};

} // namespace tessel
