#include "selection/SmartSelection.h"

#include "data/LastById.h"
#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "selection/AnalysedValue.h"
#include "data/IdentifierGroups.h"
#include "selection/MediaRanking.h"
#include "selection/MediaScore.h"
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
    // A cover ranking of the same photos often follows: it reuses the records.
    const auto clustered = SmartSelectionPreprocessor::processAndKeep(mediaItems);
    const auto ranking = make<MediaRanking>(PhotoSelectionStrategy{});
    const auto order = ranking->rankedOrder(clustered);
    // The rank of a photo is that of the last ranked photo with its id.
    const LastById<int32_t> ranks = MediaRanking::ranksById(order);
    const auto rankOf = [&](const ClusteredMediaItem& item) {
        const std::optional<int32_t> rank = ranks.find(item.idHash(), *item.value()->id());
        if (!rank)
            throw MissingKeyError("Key " + Utf8::encode(item.value()->id()->toString()) + " is missing in the map.");
        return *rank;
    };

    std::vector<Ref<Object>> values;
    values.reserve(clustered.size());
    for (std::size_t i = 0; i < clustered.size(); ++i) {
        // The photo is read for its id and its count written: fetched early.
        if (i + 8 < clustered.size())
            __builtin_prefetch(clustered[i + 8]->value().get(), 1);
        const ClusteredMediaItem& item = *clustered[i];
        values.push_back(make<AnalysedValue>(item.value(), rankOf(item), item.momentId(), item.sceneId(),
                                             item.seriesId(), item.representsSeries()));
    }
    return make<SmartSelectionResult>(ObjectList::readOnly(std::move(values)), computeRecommendedCount(clustered));
}

int32_t SmartSelection::computeRecommendedCount(const std::vector<Ref<ClusteredMediaItem>>& clustered)
{
    const auto n = clustered.size();
    const auto lower = static_cast<int32_t>(n < 27 ? n : minRecommendedCount);
    IdentifierGroups scenes;
    for (const auto& item : clustered)
        if (item->isCandidate())
            scenes.groupOf(*item->sceneId());
    const auto k = static_cast<int32_t>(std::min<std::size_t>(scenes.size(), maxRecommendedCount));
    return std::clamp(k, lower, maxRecommendedCount);
}

} // namespace tessel
