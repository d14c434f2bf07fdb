#include "cover/CoverRanking.h"

#include "cover/CoverLabelScore.h"
#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "selection/MediaRanking.h"
#include "selection/RankedValue.h"
#include "selection/SmartSelectionPreprocessor.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tessel {

const CoverRankingConstants& CoverRanking::constants()
{
    static const CoverRankingConstants made = CoverRankingConstants::make();
    return made;
}

const TypeRecord& CoverRanking::type() const
{
    return types::CoverRanking;
}

Ref<ObjectList> CoverRanking::rank(const std::vector<const MediaItem*>& mediaItems) const
{
    return rank(mediaItems, static_cast<int32_t>(std::min<std::size_t>(mediaItems.size(), INT32_MAX)));
}

Ref<ObjectList> CoverRanking::rank(const std::vector<const MediaItem*>& mediaItems, int32_t count) const
{
    if (count < 0)
        throw ArgumentError("Requested element count " + std::to_string(count) + " is less than zero.");
    if (mediaItems.empty() || count == 0)
        return ObjectList::readOnly({});
    if (static_cast<std::size_t>(count) > mediaItems.size())
        throw ArgumentError("Can't request items above the given list size of `mediaItems`.");
    const auto records = internalRank(mediaItems);
    std::vector<Ref<Object>> ranked;
    ranked.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && i < records.size(); ++i)
        ranked.push_back(make<RankedValue>(static_cast<int32_t>(i), records[i].value));
    return ObjectList::readOnly(std::move(ranked));
}

std::vector<CoverRankingItem> CoverRanking::internalRank(const std::vector<const MediaItem*>& mediaItems)
{
    // The records of a selection of the same photos just before, if any.
    auto prepared = SmartSelectionPreprocessor::prepareReusingKept(mediaItems);
    const SelectionRows rows = SelectionRows::of(prepared);
    std::vector<CoverRankingItem> records;
    records.reserve(prepared.size());
    for (auto& record : prepared)
        records.push_back(CoverRankingItem::of(std::move(record.value), record.representsSeries));
    // The rows hold all the ranking reads: the records go before it.
    SmartSelectionPreprocessor::WorkingList().swap(prepared);
    applyMediaRank(records, rows);
    CoverLabelScore::applyLabelScore(records);

    const int32_t goodRating = constants().goodRating;
    std::stable_sort(records.begin(), records.end(), [goodRating](const CoverRankingItem& a, const CoverRankingItem& b) {
        if (a.labelScore != b.labelScore)
            return a.labelScore > b.labelScore;
        const bool goodA = a.rating >= goodRating, goodB = b.rating >= goodRating;
        if (goodA != goodB)
            return goodA;
        if (a.lowRes != b.lowRes)
            return !a.lowRes;
        if (a.landscape != b.landscape)
            return a.landscape;
        if (a.panorama != b.panorama)
            return !a.panorama;
        return a.mediaRank < b.mediaRank;
    });
    return records;
}

void CoverRanking::applyMediaRank(std::vector<CoverRankingItem>& records, const SelectionRows& rows)
{
    const auto ranking = make<MediaRanking>(constants().coverStrategy);
    // A later result for the same id wins.
    const std::vector<int32_t> ranks = MediaRanking::ranksOf(rows, ranking->rankedOrder(rows));
    for (std::size_t i = 0; i < records.size(); ++i)
        if (ranks[i] >= 0)
            records[i].mediaRank = ranks[i];
}

} // namespace tessel
