/*
 * Flattens photos into plain rows for the ranking, from working records or from finished items.
 * Records bring their place and shared-id number along, while for finished items both are worked
 * out here. Either way the rows stay in list order and position is the index in that list, by
 * which a caller finds the original again. Rows point to photos they do not own, and the pointer
 * lists point into the rows, so both sources must outlive their use.
 */
#include "selection/SelectionRows.h"

#include "data/IdentifierGroups.h"
#include "data/LastById.h"
#include "text/Fields.h"

#include <algorithm>
#include <numeric>

namespace tessel {

namespace {

// Numbers moments, scenes and series by value as rows are added.
struct Numbering {
    // Three separate counts: moment 0 and scene 0 have nothing to do with each other, and numbers
    // can be compared only between rows made by the same call.
    IdentifierGroups moments, scenes, series;

    void number(SelectionRow& row, const Identifier& moment, const Identifier& scene, const Identifier* seriesId)
    {
        row.moment = static_cast<uint32_t>(moments.groupOf(moment).first);
        row.scene = static_cast<uint32_t>(scenes.groupOf(scene).first);
        row.series = seriesId ? static_cast<uint32_t>(series.groupOf(*seriesId).first) : SelectionRow::noSeries;
    }
};

} // namespace

// The plain numbers are compared first, and the photos themselves only when those agree.
bool SelectionRow::equals(const SelectionRow& other) const
{
    return idHash == other.idHash && moment == other.moment && scene == other.scene && series == other.series
        && representsSeries == other.representsSeries && Fields::same(value, other.value);
}

SelectionRows SelectionRows::of(const std::vector<MutableClusteredMediaItem>& records)
{
    SelectionRows made;
    made.rows_.resize(records.size());
    Numbering numbering;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MutableClusteredMediaItem& record = records[i];
        SelectionRow& row = made.rows_[i];
        row.timestamp = record.timestamp;
        row.idHash = record.idHash;
        row.value = record.value.get();
        row.score = record.score;
        row.traits = record.traits;
        // The record's trait does not take the series into account, so it is joined with
        // representsSeries here.
        row.traits.candidate = record.traits.candidate && record.representsSeries;
        row.representsSeries = record.representsSeries;
        row.position = static_cast<uint32_t>(i);
        row.place = record.place;
        row.sameId = record.sameId;
        // The moment and scene ids must be filled in by now, as they are dereferenced; a null
        // series becomes noSeries.
        numbering.number(row, *record.momentId, *record.sceneId, record.seriesId);
    }
    made.scenes_ = numbering.scenes.size();
    return made;
}

SelectionRows SelectionRows::of(const std::vector<const ClusteredMediaItem*>& items)
{
    SelectionRows made;
    made.rows_.resize(items.size());
    Numbering numbering;
    LastById<uint32_t> lastWithId;
    lastWithId.reserve(items.size());
    // The whole list is added before the first lookup, so that photos sharing an id find the same
    // number, and no lookup below comes up empty.
    for (std::size_t i = 0; i < items.size(); ++i)
        lastWithId.add(items[i]->idHash(), items[i]->value()->id().get(), static_cast<uint32_t>(i));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ClusteredMediaItem& item = *items[i];
        SelectionRow& row = made.rows_[i];
        row.timestamp = item.timestamp();
        row.idHash = item.idHash();
        row.value = item.value().get();
        row.score = item.score();
        row.traits.convenienceConfidence = item.convenienceConfidence();
        row.traits.screenshot = item.isScreenshot();
        row.traits.lowResolution = item.isLowResolution();
        row.traits.convenience = item.isConvenience();
        row.traits.candidate = item.isCandidate();
        row.traits.interesting = item.isInteresting();
        row.representsSeries = item.representsSeries();
        row.position = static_cast<uint32_t>(i);
        row.sameId = *lastWithId.find(item.idHash(), *item.value()->id());
        numbering.number(row, *item.momentId(), *item.sceneId(), item.seriesId().get());
    }
    made.scenes_ = numbering.scenes.size();
    // Time, then media id, as the preprocessing orders its records.
    std::vector<uint32_t> order(items.size());
    // Sorts indices, because the rows themselves must stay in list order.
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&items](uint32_t a, uint32_t b) {
        if (items[a]->timestamp() != items[b]->timestamp())
            return items[a]->timestamp() < items[b]->timestamp();
        return items[a]->value()->id()->compareTo(*items[b]->value()->id()) < 0;
    });
    // Turns the order round into places: times 30, 10, 20 give the order 1, 2, 0 and so the places
    // 2, 0, 1.
    for (std::size_t at = 0; at < order.size(); ++at)
        made.rows_[order[at]].place = static_cast<uint32_t>(at);
    return made;
}

std::vector<const SelectionRow*> SelectionRows::pointers() const
{
    std::vector<const SelectionRow*> pointers;
    pointers.reserve(rows_.size());
    for (const SelectionRow& row : rows_)
        pointers.push_back(&row);
    return pointers;
}

std::vector<const SelectionRow*> SelectionRows::inPlaceOrder() const
{
    // Needs no sort, but relies on the places being 0 to n-1 without repeats; a repeated place
    // would leave a null entry.
    std::vector<const SelectionRow*> sorted(rows_.size());
    for (const SelectionRow& row : rows_)
        sorted[row.place] = &row;
    return sorted;
}

} // namespace tessel
