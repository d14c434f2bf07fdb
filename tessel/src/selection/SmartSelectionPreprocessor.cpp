#include "selection/SmartSelectionPreprocessor.h"

#include "data/IdentifierDigest.h"
#include "distance/CaptureTimeline.h"
#include "data/IdentifierGroups.h"
#include "data/LastById.h"
#include "data/MediaIdTexts.h"
#include "selection/IllegalStateError.h"
#include "selection/MediaScore.h"
#include "selection/MomentClusterer.h"
#include "selection/PreparationMemo.h"
#include "statistics/TotalOrder.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/SceneDetector.h"
#include "vision/SeriesDetector.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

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

// The list holds the ids its records point at; its room is taken at the
// size needed, as it lives as long as the records.
template <class Id>
void appendIds(SmartSelectionPreprocessor::WorkingList& records, std::vector<Ref<Id>>& ids)
{
    records.groupIds.reserve(records.groupIds.size() + ids.size());
    for (auto& id : ids)
        records.groupIds.push_back(std::move(id));
}

std::vector<Record> pointersTo(SmartSelectionPreprocessor::WorkingList& records)
{
    std::vector<Record> pointers;
    pointers.reserve(records.size());
    for (auto& record : records.records)
        pointers.push_back(&record);
    return pointers;
}

} // namespace

// Time, then media id, as sortByCaptureTime and scene detection order them.
// Scene and series detection both compare the prints of neighbours in this
// order: scene detection notes for each pair whether it is similar, and
// series detection does not compare it again.
struct SmartSelectionPreprocessor::CaptureOrder {
    // prints and ids: of each record, in list order.
    CaptureOrder(WorkingList& records, std::vector<const FeaturePrint*> prints, MediaIdTexts ids);

    std::vector<const FeaturePrint*> prints;
    MediaIdTexts ids;
    std::vector<Record> sorted;
    std::vector<uint32_t> placeOf;
    // Whether each place's print is similar to the next one's: -1 where
    // that is not known.
    std::vector<int8_t> similarToNext;
    const MutableClusteredMediaItem* first;

    const FeaturePrint* printOf(Record record) const { return prints[static_cast<std::size_t>(record - first)]; }
    uint32_t index(Record record) const { return static_cast<uint32_t>(record - first); }
    uint32_t place(Record record) const { return placeOf[index(record)]; }
    // Media ids ordered and group ids made from the texts side by side,
    // from the id objects where an id is not ASCII.
    int32_t compareIds(Record a, Record b) const
    {
        return ids.ascii() ? ids.compare(index(a), index(b)) : idOf(a)->compareTo(*idOf(b));
    }
    std::u16string digestOf(const std::vector<Record>& records) const
    {
        if (!ids.ascii()) {
            std::vector<const MediaId*> objects;
            objects.reserve(records.size());
            for (Record record : records)
                objects.push_back(idOf(record));
            return IdentifierDigest::generateId(std::move(objects));
        }
        std::vector<uint32_t> indices;
        indices.reserve(records.size());
        for (Record record : records)
            indices.push_back(index(record));
        return ids.digestOf(std::move(indices));
    }
    std::u16string digestOf(Record a, Record b) const
    {
        return ids.ascii() ? ids.digestOf(index(a), index(b)) : IdentifierDigest::generateId({idOf(a), idOf(b)});
    }
    // The place of the earlier of two neighbours, if they are neighbours.
    std::optional<uint32_t> neighbourPlace(Record a, Record b) const
    {
        const uint32_t pa = place(a), pb = place(b);
        if (pb == pa + 1 || pa == pb + 1)
            return std::min(pa, pb);
        return std::nullopt;
    }
};

SmartSelectionPreprocessor::CaptureOrder::CaptureOrder(WorkingList& records, std::vector<const FeaturePrint*> prints,
                                                      MediaIdTexts ids)
    : prints(std::move(prints)), ids(std::move(ids)), first(records.records.data())
{
    sorted = pointersTo(records);
    std::stable_sort(sorted.begin(), sorted.end(), [this](Record a, Record b) {
        if (a->timestamp != b->timestamp)
            return a->timestamp < b->timestamp;
        return compareIds(a, b) < 0;
    });
    placeOf.resize(sorted.size());
    for (std::size_t at = 0; at < sorted.size(); ++at)
        placeOf[static_cast<std::size_t>(sorted[at] - first)] = static_cast<uint32_t>(at);
    similarToNext.assign(sorted.empty() ? 0 : sorted.size() - 1, int8_t{-1});
}

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::process(const std::vector<const MediaItem*>& mediaItems)
{
    return clusteredOf(prepare(mediaItems));
}

SmartSelectionPreprocessor::WorkingList SmartSelectionPreprocessor::prepareReusingKept(
    const std::vector<const MediaItem*>& mediaItems)
{
    if (auto kept = PreparationMemo::take(mediaItems))
        return std::move(*kept);
    return prepare(mediaItems);
}

SmartSelectionPreprocessor::WorkingList SmartSelectionPreprocessor::prepare(
    const std::vector<const MediaItem*>& mediaItems)
{
    WorkingList records;
    std::vector<const FeaturePrint*> prints;
    records.records.reserve(mediaItems.size());
    prints.reserve(mediaItems.size());
    // Where each id's text lies, noted while its id object is in the cache:
    // the texts are then fetched ahead without reaching photo and id again.
    std::vector<std::u16string_view> idTexts;
    idTexts.reserve(mediaItems.size());
    std::size_t idUnits = 0;
    for (std::size_t i = 0; i < mediaItems.size(); ++i) {
        MutableClusteredMediaItem::fetchAhead(mediaItems, i);
        const MediaItem* item = mediaItems[i];
        records.records.push_back(MutableClusteredMediaItem::of(Ref<MediaItem>(const_cast<MediaItem*>(item))));
        prints.push_back(MutableClusteredMediaItem::printOf(*item));
        idTexts.emplace_back(item->id()->value());
        idUnits += idTexts.back().size();
        // Asked for now, the text waits in the cache for the pass below.
        __builtin_prefetch(idTexts.back().data());
    }
    // The id texts' room is taken once, at its size.
    MediaIdTexts ids(mediaItems.size(), idUnits);
    for (std::size_t i = 0; i < idTexts.size(); ++i) {
        if (i + 16 < idTexts.size())
            __builtin_prefetch(idTexts[i + 16].data());
        ids.add(idTexts[i]);
    }
    std::vector<std::u16string_view>().swap(idTexts);
    CaptureOrder order(records, std::move(prints), std::move(ids));
    applyMomentIds(records, order);
    applySceneIds(records, order);
    applySeriesIds(records, order);
    applyRepresentsSeries(records);
    for (const auto& record : records)
        if (!record.momentId || !record.sceneId)
            throw IllegalStateError("Required value was null.");
    return records;
}

std::vector<Ref<ClusteredMediaItem>> SmartSelectionPreprocessor::clusteredOf(const WorkingList& records)
{
    std::vector<Ref<ClusteredMediaItem>> clustered;
    clustered.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each new item counts a reference on its photo: fetched early,
        // the photo's object is there when it is written.
        if (i + 8 < records.size())
            __builtin_prefetch(records[i + 8].value.get(), 1);
        const MutableClusteredMediaItem& record = records[i];
        clustered.push_back(make<ClusteredMediaItem>(record.value, refTo(record.momentId), refTo(record.sceneId),
                                                     refTo(record.seriesId),
                                                     record.representsSeries, record.score, record.idHash,
                                                     record.timestamp, record.traits));
    }
    return clustered;
}

void SmartSelectionPreprocessor::applyMomentIds(WorkingList& records, const CaptureOrder& order)
{
    std::vector<const MediaItem*> sorted;
    sorted.reserve(order.sorted.size());
    for (Record record : order.sorted)
        sorted.push_back(record->value.get());
    const CaptureTimeline timeline(sorted);

    // Only the moments' ids are needed here: the same ids Moment::create
    // would give them.
    std::vector<Ref<MomentId>> momentIds;
    std::vector<uint32_t> momentAt(sorted.size());
    for (const auto& places : make<MomentClusterer>()->clusterPlaces(timeline)) {
        std::vector<Record> members;
        members.reserve(places.size());
        for (uint32_t place : places) {
            members.push_back(order.sorted[place]);
            momentAt[place] = static_cast<uint32_t>(momentIds.size());
        }
        momentIds.push_back(make<MomentId>(order.digestOf(members)));
    }
    // A later moment holding the same id wins.
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        Record record = order.sorted[place];
        record->place = static_cast<uint32_t>(place);
        record->sameId = timeline.lastOfSameId(place);
        record->momentId = momentIds[momentAt[record->sameId]].get();
    }
    appendIds(records, momentIds);
}

void SmartSelectionPreprocessor::applySceneIds(WorkingList& records, CaptureOrder& order)
{
    // Every pair of neighbours is measured, for the scene cuts and for the
    // series: all at once, in capture order.
    std::vector<const FeaturePrint*> printsInOrder;
    printsInOrder.reserve(order.sorted.size());
    for (Record record : order.sorted)
        printsInOrder.push_back(order.printOf(record));
    const std::vector<double> neighbourDistances = FeaturePrintSimilarity::neighbourDistances(printsInOrder);
    // Each print's kind is asked once, not once for each of its two pairs.
    bool measuredBefore = !printsInOrder.empty() && FeaturePrintSimilarity::isMeasured(printsInOrder[0]);
    for (std::size_t place = 0; place < neighbourDistances.size(); ++place) {
        const bool measured = FeaturePrintSimilarity::isMeasured(printsInOrder[place + 1]);
        if (measuredBefore && measured)
            order.similarToNext[place] = static_cast<int8_t>(
                FeaturePrintSimilarity::isSimilarMeasuredAtDistance(neighbourDistances[place]));
        measuredBefore = measured;
    }

    const auto printOf = [&order](const Record& record) { return order.printOf(record); };
    const auto distance = [&order, &neighbourDistances](const Record& a, const Record& b) {
        if (const std::optional<uint32_t> place = order.neighbourPlace(a, b))
            return neighbourDistances[*place];
        return FeaturePrintSimilarity::similarityDistance(order.printOf(a), order.printOf(b));
    };
    const SceneDetector<Record> detector(idOf, timestampOf,
                                         [](const Record& record) -> const Object* {
                                             if (!record->momentId)
                                                 throw NullPointerError("Required value was null.");
                                             return record->momentId;
                                         },
                                         printOf, distance,
                                         [&order](const std::vector<Record>& run) { return order.digestOf(run); });
    // Already in the detector's order: it sorts nothing.
    auto scenes = detector.process(order.sorted);
    std::vector<Ref<SceneId>> sceneIds;
    sceneIds.reserve(scenes.size());
    for (auto& scene : scenes) {
        for (Record record : scene.values)
            record->sceneId = scene.id.get();
        sceneIds.push_back(std::move(scene.id));
    }
    appendIds(records, sceneIds);
    order.sorted = {};
}

void SmartSelectionPreprocessor::applySeriesIds(WorkingList& records, const CaptureOrder& order)
{
    const auto known = [&order](const Record& a, const Record& b) -> std::optional<bool> {
        const std::optional<uint32_t> place = order.neighbourPlace(a, b);
        if (!place || order.similarToNext[*place] < 0)
            return std::nullopt;
        return order.similarToNext[*place] == 1;
    };
    const auto printOf = [&order](const Record& record) { return order.printOf(record); };
    const auto pairDigest = [&order](const Record& a, const Record& b) { return order.digestOf(a, b); };
    const SeriesDetector<Record> detector(idOf, timestampOf, printOf, known, pairDigest);
    auto allSeries = detector.process(pointersTo(records));
    std::vector<Ref<SeriesId>> seriesIds;
    seriesIds.reserve(allSeries.size());
    for (auto& series : allSeries) {
        for (Record record : series.values)
            record->seriesId = series.id.get();
        seriesIds.push_back(std::move(series.id));
    }
    appendIds(records, seriesIds);
}

void SmartSelectionPreprocessor::applyRepresentsSeries(WorkingList& records)
{
    // Each series is represented by its highest score (NaN above every
    // number), the first in list order on ties: one pass keeps the best so
    // far of every series.
    std::vector<Record> best;
    IdentifierGroups groupOf;
    for (auto& record : records) {
        if (!record.seriesId)
            continue;
        record.representsSeries = false;
        const auto [group, added] = groupOf.groupOf(*record.seriesId);
        if (added)
            best.push_back(&record);
        else if (TotalOrder::less(best[group]->score, record.score))
            best[group] = &record;
    }
    for (Record record : best)
        record->representsSeries = true;
}

} // namespace tessel
