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
    // In cover order the photos lie scattered over memory, and each value
    // counts one more holder of its photo: asked for some values ahead.
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && i < records.size(); ++i) {
        if (i + ahead < records.size())
            __builtin_prefetch(records[i + ahead].value.get(), 1);
        ranked.push_back(make<RankedValue>(static_cast<int32_t>(i), records[i].value));
    }
    return ObjectList::readOnly(std::move(ranked));
}

std::vector<CoverRankingItem> CoverRanking::internalRank(const std::vector<const MediaItem*>& mediaItems)
{
    // The records of a selection of the same photos just before, if any.
    auto prepared = SmartSelectionPreprocessor::prepareReusingKept(mediaItems);
    const SelectionRows rows = SelectionRows::of(prepared.records);
    std::vector<CoverRankingItem> records;
    records.reserve(prepared.size());
    // Each record reads its photo's metadata, long out of the cache: asked
    // for some photos ahead, one pointer further each step.
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (i + 16 < prepared.size())
            __builtin_prefetch(prepared[i + 16].value.get());
        if (i + 8 < prepared.size())
            __builtin_prefetch(prepared[i + 8].value->metadata().get());
        auto& record = prepared[i];
        const bool candidate = record.traits.candidate && record.representsSeries;
        records.push_back(CoverRankingItem::of(std::move(record.value), record.representsSeries, candidate));
    }
    // The rows hold all the ranking reads: the records go before it.
    prepared = SmartSelectionPreprocessor::WorkingList();
    applyMediaRank(records, rows);
    CoverLabelScore::applyLabelScore(records);

    return sortedForCover(std::move(records));
    return records;
}

std::vector<CoverRankingItem> CoverRanking::sortedForCover(std::vector<CoverRankingItem> records)
{
    // Sorted as small keys rather than as the records themselves.
    struct Key {
        int64_t leading;
        int32_t mediaRank;
        uint32_t at;
    };
    const int32_t goodRating = constants().goodRating;
    std::vector<Key> keys(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CoverRankingItem& record = records[i];
        const int64_t flags = (record.rating >= goodRating ? 0 : 8) | (record.lowRes ? 4 : 0)
            | (record.landscape ? 0 : 2) | (record.panorama ? 1 : 0);
        keys[i] = Key{-static_cast<int64_t>(record.labelScore) * 16 + flags, record.mediaRank, static_cast<uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.leading != b.leading)
            return a.leading < b.leading;
        if (a.mediaRank != b.mediaRank)
            return a.mediaRank < b.mediaRank;
        return a.at < b.at;
    });
    // Moved into place cycle by cycle: no second list of records.
    for (std::size_t start = 0; start < keys.size(); ++start) {
        if (keys[start].at == start)
            continue;
        CoverRankingItem held = std::move(records[start]);
        std::size_t to = start;
        for (;;) {
            const std::size_t from = keys[to].at;
            keys[to].at = static_cast<uint32_t>(to);
            if (from == start) {
                records[to] = std::move(held);
                break;
            }
            records[to] = std::move(records[from]);
            to = from;
        }
    }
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
