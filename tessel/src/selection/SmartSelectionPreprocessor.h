#pragma once

#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "selection/ClusteredMediaItem.h"
#include "selection/MutableClusteredMediaItem.h"
#include "selection/WorkingRecords.h"

#include <vector>

namespace tessel {

// Gives every photo of a collection its moment, scene and near-duplicate
// series and tells which photo stands for each series. The steps run in a
// fixed order: scenes read the moments, representatives the series.
class SmartSelectionPreprocessor {
public:
    // One record per item, in input order, holding the same item objects.
    static std::vector<Ref<ClusteredMediaItem>> process(const std::vector<const MediaItem*>& mediaItems);

    using WorkingList = WorkingRecords;
    // The working records, one per item in input order, every record with
    // its moment and scene.
    static WorkingList prepare(const std::vector<const MediaItem*>& mediaItems);
    // The same, from the records a selection kept (PreparationMemo) when
    // they are those of the same items in the same order.
    static WorkingList prepareReusingKept(const std::vector<const MediaItem*>& mediaItems);
    static std::vector<Ref<ClusteredMediaItem>> clusteredOf(const WorkingList& records);

private:
    // The records in capture-time order, worked out once for the steps.
    struct CaptureOrder;
    static void applyMomentIds(WorkingList& records, const CaptureOrder& order);
    static void applySceneIds(WorkingList& records, CaptureOrder& order);
    static void applySeriesIds(WorkingList& records, const CaptureOrder& order);
    static void applyRepresentsSeries(WorkingList& records);
};

} // namespace tessel
