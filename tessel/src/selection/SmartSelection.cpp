#include "selection/SmartSelection.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "selection/AnalysedValue.h"
#include "selection/IdentifierGroups.h"
#include "selection/MediaRanking.h"
#include "selection/MediaScore.h"
#include "selection/SmartSelectionPreprocessor.h"
#include "text/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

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
    const auto clustered = SmartSelectionPreprocessor::process(mediaItems);
    const auto ranking = make<MediaRanking>(PhotoSelectionStrategy{});
    const auto order = ranking->rankedOrder(clustered);
    // A later entry for the same id wins.
    std::unordered_map<std::u16string_view, int32_t> rankOf;
    rankOf.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        rankOf[order[i]->value()->id()->value()] = static_cast<int32_t>(i);

    std::vector<Ref<Object>> values;
    values.reserve(clustered.size());
    for (const auto& item : clustered) {
        const auto found = rankOf.find(item->value()->id()->value());
        if (found == rankOf.end())
            throw MissingKeyError("Key " + Utf8::encode(item->value()->id()->toString()) + " is missing in the map.");
        values.push_back(make<AnalysedValue>(item->value(), found->second, item->momentId(), item->sceneId(),
                                             item->seriesId(), item->representsSeries()));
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
