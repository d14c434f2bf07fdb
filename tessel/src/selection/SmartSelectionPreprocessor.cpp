#include "selection/SmartSelectionPreprocessor.h"

#include "data/IdentifierDigest.h"
#include "distance/CaptureTimeline.h"
#include "data/IdentifierGroups.h"
#include "data/LastById.h"
#include "selection/IllegalStateError.h"
#include "selection/MediaScore.h"
#include "selection/MomentClusterer.h"
#include "selection/PreparationMemo.h"
#include "statistics/TotalOrder.h"
#include "vision/SceneDetector.h"
#include "vision/SeriesDetector.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace tessel {

namespace {

using Record = MutableClusteredMediaItem*;

const MediaId* idOf(const Record& record)
{
    return record->value->id().get();
}

int64_t timestampOf(const Record& record)
{
    return record->timestamp;
}

const FeaturePrint* printOf(const Record& record)
{
    return record->print;
}

std::vector<Record> pointersTo(SmartSelectionPreprocessor::WorkingList& records)
{
    std::vector<Record> pointers;
    pointers.reserve(records.size());
    for (auto& record : records)
        pointers.push_back(&record);
    return pointers;
}

} // namespace

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::process(const std::vector<const MediaItem*>& mediaItems)
{
    return clusteredOf(prepare(mediaItems));
}

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::processAndKeep(
    const std::vector<const MediaItem*>& mediaItems)
{
    PreparationMemo::forget();
    WorkingList records = prepare(mediaItems);
    auto clustered = clusteredOf(records);
    PreparationMemo::keep(mediaItems, std::move(records));
    return clustered;
}

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::processReusingKept(
    const std::vector<const MediaItem*>& mediaItems)
{
    if (auto kept = PreparationMemo::take(mediaItems))
        return clusteredOf(*kept);
    return process(mediaItems);
}

SmartSelectionPreprocessor::WorkingList SmartSelectionPreprocessor::prepare(
    const std::vector<const MediaItem*>& mediaItems)
{
    WorkingList records;
    records.reserve(mediaItems.size());
    for (const MediaItem* item : mediaItems)
        records.push_back(MutableClusteredMediaItem::of(Ref<MediaItem>(const_cast<MediaItem*>(item))));
    applyMomentIds(records);
    applySceneIds(records);
    applySeriesIds(records);
    applyRepresentsSeries(records);
    return records;
}

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::clusteredOf(const WorkingList& records)
{
    std::vector<Ref<ClusteredMediaItem>> clustered;
    clustered.reserve(records.size());
    for (const auto& record : records) {
        if (!record.momentId || !record.sceneId)
            throw IllegalStateError("Required value was null.");
        clustered.push_back(make<ClusteredMediaItem>(record.value, record.momentId, record.sceneId, record.seriesId,
                                                     record.representsSeries, record.score, record.idHash));
    }
    return clustered;
}

void SmartSelectionPreprocessor::applyMomentIds(WorkingList& records)
{
    // The records in capture-time order (as sortByCaptureTime orders their
    // items), sorted by the times the records keep.
    std::vector<uint32_t> order(records.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (records[a].timestamp != records[b].timestamp)
            return records[a].timestamp < records[b].timestamp;
        return records[a].value->id()->compareTo(*records[b].value->id()) < 0;
    });
    std::vector<const MediaItem*> sorted;
    sorted.reserve(order.size());
    for (uint32_t index : order)
        sorted.push_back(records[index].value.get());
    const CaptureTimeline timeline(sorted);

    // Only the moments' ids are needed here: the same ids Moment::create
    // would give them.
    std::vector<Ref<MomentId>> momentIds;
    std::vector<uint32_t> momentAt(sorted.size());
    for (const auto& places : make<MomentClusterer>()->clusterPlaces(timeline)) {
        std::vector<const MediaId*> ids;
        ids.reserve(places.size());
        for (uint32_t place : places) {
            ids.push_back(sorted[place]->id().get());
            momentAt[place] = static_cast<uint32_t>(momentIds.size());
        }
        momentIds.push_back(make<MomentId>(IdentifierDigest::generateId(ids)));
    }
    // A later moment holding the same id wins.
    for (std::size_t place = 0; place < order.size(); ++place)
        records[order[place]].momentId = momentIds[momentAt[timeline.lastOfSameId(place)]];
}

void SmartSelectionPreprocessor::applySceneIds(WorkingList& records)
{
    const SceneDetector<Record> detector(idOf, timestampOf,
                                         [](const Record& record) -> const Object* {
                                             if (!record->momentId)
                                                 throw NullPointerError("Required value was null.");
                                             return record->momentId.get();
                                         },
                                         printOf);
    for (const auto& scene : detector.process(pointersTo(records)))
        for (Record record : scene.values)
            record->sceneId = scene.id;
}

void SmartSelectionPreprocessor::applySeriesIds(WorkingList& records)
{
    const SeriesDetector<Record> detector(idOf, timestampOf, printOf);
    for (const auto& series : detector.process(pointersTo(records)))
        for (Record record : series.values)
            record->seriesId = series.id;
}

void SmartSelectionPreprocessor::applyRepresentsSeries(WorkingList& records)
{
    // Series in order of first appearance, members in list order.
    std::vector<std::vector<Record>> groups;
    IdentifierGroups groupOf;
    for (auto& record : records) {
        if (!record.seriesId)
            continue;
        const auto [group, added] = groupOf.groupOf(*record.seriesId);
        if (added)
            groups.emplace_back();
        groups[group].push_back(&record);
    }
    for (auto& group : groups) {
        std::vector<std::pair<float, Record>> scored;
        scored.reserve(group.size());
        for (Record record : group)
            scored.emplace_back(record->score, record);
        // Highest score first; NaN above every number, first in list order on ties.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return TotalOrder::less(b.first, a.first); });
        for (std::size_t i = 0; i < scored.size(); ++i)
            scored[i].second->representsSeries = i == 0;
    }
}

} // namespace tessel
