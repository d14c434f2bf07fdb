#include "selection/SmartSelection.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "selection/AnalysedValue.h"
#include "selection/MediaRanking.h"
#include "selection/MediaScore.h"
#include "selection/PreparationMemo.h"
#include "selection/SmartSelectionPreprocessor.h"
#include "text/Utf8.h"

#include <algorithm>
#include <string>

namespace tessel {

namespace {

// A rank the ranking did not give: a fault of the ranking, never caught.
struct MissingKeyError : Error {
    explicit MissingKeyError(const std::string& message) : Error("MissingKeyError", message) {}
};

constexpr std::size_t valuesAhead = 8;

} // namespace

const TypeRecord& SmartSelection::type() const
{
    return types::SmartSelection;
}

const TypeRecord& SmartSelectionClass::type() const
{
    return types::SmartSelection_Class;
}

Ref<SmartSelectionResult> SmartSelection::select(const std::vector<const MediaItem*>& mediaItems) const
{
    // The records kept last are freed before new ones are made.
    PreparationMemo::forget();
    auto records = SmartSelectionPreprocessor::prepare(mediaItems);
    std::vector<int32_t> ranks;
    int32_t recommended = 0;
    {
        // The rows go before the result values are made.
        const SelectionRows rows = SelectionRows::of(records.records);
        const auto ranking = make<MediaRanking>(PhotoSelectionStrategy{});
        // The rank of a photo is that of the last ranked photo with its id.
        ranks = MediaRanking::ranksOf(rows, ranking->rankedOrder(rows));
        recommended = computeRecommendedCount(rows);
    }

    std::vector<Ref<Object>> values;
    values.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each value counts one more holder of its photo, long out of the
        // cache by now: asked for some values ahead.
        if (i + valuesAhead < records.size())
            __builtin_prefetch(records[i + valuesAhead].value.get(), 1);
        const MutableClusteredMediaItem& record = records[i];
        if (ranks[i] < 0)
            throw MissingKeyError("Key " + Utf8::encode(record.value->id()->toString()) + " is missing in the map.");
        values.push_back(make<AnalysedValue>(record.value, ranks[i], refTo(record.momentId), refTo(record.sceneId),
                                             refTo(record.seriesId),
                                             record.representsSeries));
    }
    // A cover ranking of the same photos often follows: it reuses the records.
    PreparationMemo::keep(mediaItems, std::move(records));
    return make<SmartSelectionResult>(ObjectList::readOnly(std::move(values)), recommended);
}

int32_t SmartSelection::computeRecommendedCount(const SelectionRows& rows)
{
    const auto n = rows.size();
    const auto lower = static_cast<int32_t>(n < 27 ? n : minRecommendedCount);
    std::vector<bool> seen(rows.sceneCount(), false);
    std::size_t scenes = 0;
    for (const SelectionRow& row : rows.rows())
        if (row.traits.candidate && !seen[row.scene]) {
            seen[row.scene] = true;
            ++scenes;
        }
    const auto k = static_cast<int32_t>(std::min<std::size_t>(scenes, maxRecommendedCount));
    return std::clamp(k, lower, maxRecommendedCount);
}

} // namespace tessel
