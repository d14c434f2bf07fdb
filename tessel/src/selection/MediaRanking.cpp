#include "selection/MediaRanking.h"

#include "runtime/Error.h"
#include "data/IdentifierGroups.h"
#include "selection/SelectionTree.h"
#include "selection/StrategyComparators.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessel {

namespace {

using Items = std::vector<const ClusteredMediaItem*>;

const TypeRecord mediaRankingType{"de.brix.tessel.selection.internal.MediaRanking", nullptr, nullptr, 0};

// The best photo of each scene: the first of the highest score.
Items bestOfEachScene(const Items& candidates, SortStrategyLeaf sort)
{
    Items best;
    IdentifierGroups scenes;
    for (const ClusteredMediaItem* item : candidates) {
        const auto [scene, added] = scenes.groupOf(*item->sceneId());
        if (added)
            best.push_back(item);
        else if (StrategyComparators::compareByScore(sort, *item, *best[scene]) < 0)
            best[scene] = item;
    }
    return best;
}

// The candidates equal to no photo of the first pass. Equal photos carry
// equal media ids, so only those are compared.
Items withoutFirstPass(const Items& candidates, const Items& firstPass)
{
    std::unordered_map<std::size_t, Items> picked;
    for (const ClusteredMediaItem* item : firstPass)
        picked[item->idHash()].push_back(item);
    Items rest;
    rest.reserve(candidates.size());
    for (const ClusteredMediaItem* item : candidates) {
        const auto found = picked.find(item->idHash());
        const bool taken = found != picked.end()
            && std::any_of(found->second.begin(), found->second.end(),
                           [item](const ClusteredMediaItem* earlier) { return earlier->equals(item); });
        if (!taken)
            rest.push_back(item);
    }
    return rest;
}

} // namespace

const TypeRecord& MediaRanking::type() const
{
    return mediaRankingType;
}

std::vector<const ClusteredMediaItem*> MediaRanking::rankedOrder(const std::vector<Ref<ClusteredMediaItem>>& items) const
{
    // Sorted by keys taken once, not read through every item per comparison.
    std::vector<std::pair<int64_t, const ClusteredMediaItem*>> keyed;
    keyed.reserve(items.size());
    for (const auto& item : items)
        keyed.emplace_back(item->timestamp(), item.get());
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->value()->id()->compareTo(*b.second->value()->id()) < 0;
    });
    Items sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(entry.second);

    Items screenshots, lowResolution, candidates, keptRejects, plainRejects;
    for (const ClusteredMediaItem* item : sorted) {
        if (item->isScreenshot())
            screenshots.push_back(item);
        else if (item->isLowResolution())
            lowResolution.push_back(item);
        else if (item->isCandidate())
            candidates.push_back(item);
        else if (item->isConvenience() || item->representsSeries())
            keptRejects.push_back(item);
        else
            plainRejects.push_back(item);
    }

    Items order = SelectionTree::pickByTree(bestOfEachScene(candidates, strategy_.initialSortMedias), strategy_);
    const Items secondPass = SelectionTree::pickByTree(withoutFirstPass(candidates, order), strategy_);
    order.insert(order.end(), secondPass.begin(), secondPass.end());
    // Rejects least likely to be a convenience shot first.
    std::stable_sort(keptRejects.begin(), keptRejects.end(), [](const ClusteredMediaItem* a, const ClusteredMediaItem* b) {
        return TotalOrder::less(a->convenienceConfidence(), b->convenienceConfidence());
    });
    order.insert(order.end(), keptRejects.begin(), keptRejects.end());
    for (const Items* rest : {&plainRejects, &lowResolution, &screenshots}) {
        const Items picked = SelectionTree::pickByTree(*rest, strategy_);
        order.insert(order.end(), picked.begin(), picked.end());
    }
    return order;
}

LastById<int32_t> MediaRanking::ranksById(const std::vector<const ClusteredMediaItem*>& order)
{
    LastById<int32_t> ranks;
    ranks.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        ranks.add(order[i]->idHash(), order[i]->value()->id().get(), static_cast<int32_t>(i));
    return ranks;
}

std::vector<Ref<RankedValue>> MediaRanking::rank(const std::vector<Ref<ClusteredMediaItem>>& items,
                                                 int32_t count) const
{
    std::vector<Ref<RankedValue>> ranked;
    if (count == 0 || items.empty())
        return ranked;
    if (items.size() < static_cast<std::size_t>(std::max(count, 0)))
        throw ArgumentError("Can't request items above the given list size of `mediaItems`.");
    // Checked before ranking rather than after it: the ranking has no
    // effect to keep, and the error is the same.
    if (count < 0)
        throw ArgumentError("Requested element count " + std::to_string(count) + " is less than zero.");
    const Items order = rankedOrder(items);
    const std::size_t taken = std::min(order.size(), static_cast<std::size_t>(count));
    ranked.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i)
        ranked.push_back(make<RankedValue>(static_cast<int32_t>(i),
                                           Ref<Object>(const_cast<ClusteredMediaItem*>(order[i]))));
    return ranked;
}

std::vector<Ref<RankedValue>> MediaRanking::rank(const std::vector<Ref<ClusteredMediaItem>>& items) const
{
    return rank(items, static_cast<int32_t>(std::min<std::size_t>(items.size(), INT32_MAX)));
}

} // namespace tessel
