#include "selection/MediaRanking.h"

#include "runtime/Error.h"
#include "selection/SelectionTree.h"
#include "selection/StrategyComparators.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tessel {

namespace {

using Items = std::vector<const SelectionRow*>;

const TypeRecord mediaRankingType{"de.brix.tessel.selection.internal.MediaRanking", nullptr, nullptr, 0};

// The best photo of each scene: the first of the highest score.
Items bestOfEachScene(const Items& candidates, SortStrategyLeaf sort, std::size_t scenes)
{
    Items best;
    std::vector<uint32_t> bestOf(scenes, UINT32_MAX);
    for (const SelectionRow* item : candidates) {
        uint32_t& at = bestOf[item->scene];
        if (at == UINT32_MAX) {
            at = static_cast<uint32_t>(best.size());
            best.push_back(item);
        } else if (StrategyComparators::compareByScore(sort, *item, *best[at]) < 0) {
            best[at] = item;
        }
    }
    return best;
}

// The candidates equal to no photo of the first pass. Equal photos carry
// equal media ids, so only those are compared.
Items withoutFirstPass(const Items& candidates, const Items& firstPass)
{
    // The first pass sorted by hash, one flat list: a map with a list per
    // hash cost two blocks of memory for each photo of the first pass.
    Items picked = firstPass;
    const auto byHash = [](const SelectionRow* a, const SelectionRow* b) { return a->idHash < b->idHash; };
    std::sort(picked.begin(), picked.end(), byHash);
    Items rest;
    rest.reserve(candidates.size());
    for (const SelectionRow* item : candidates) {
        const auto same = std::equal_range(picked.begin(), picked.end(), item, byHash);
        const bool taken = std::any_of(same.first, same.second,
                                       [item](const SelectionRow* earlier) { return earlier->equals(*item); });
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

std::vector<const SelectionRow*> MediaRanking::rankedOrder(const SelectionRows& rows) const
{
    const Items sorted = rows.inPlaceOrder();

    Items screenshots, lowResolution, candidates, keptRejects, plainRejects;
    for (const SelectionRow* item : sorted) {
        if (item->traits.screenshot)
            screenshots.push_back(item);
        else if (item->traits.lowResolution)
            lowResolution.push_back(item);
        else if (item->traits.candidate)
            candidates.push_back(item);
        else if (item->traits.convenience || item->representsSeries)
            keptRejects.push_back(item);
        else
            plainRejects.push_back(item);
    }

    Items order = SelectionTree::pickRowsByTree(
        bestOfEachScene(candidates, strategy_.initialSortMedias, rows.sceneCount()), strategy_);
    const Items secondPass = SelectionTree::pickRowsByTree(withoutFirstPass(candidates, order), strategy_);
    order.insert(order.end(), secondPass.begin(), secondPass.end());
    // Rejects least likely to be a convenience shot first.
    std::stable_sort(keptRejects.begin(), keptRejects.end(), [](const SelectionRow* a, const SelectionRow* b) {
        return TotalOrder::less(a->traits.convenienceConfidence, b->traits.convenienceConfidence);
    });
    order.insert(order.end(), keptRejects.begin(), keptRejects.end());
    for (const Items* rest : {&plainRejects, &lowResolution, &screenshots}) {
        const Items picked = SelectionTree::pickRowsByTree(*rest, strategy_);
        order.insert(order.end(), picked.begin(), picked.end());
    }
    return order;
}

std::vector<int32_t> MediaRanking::ranksOf(const SelectionRows& rows, const std::vector<const SelectionRow*>& order)
{
    // Numbers of shared ids lie below the row count.
    std::vector<int32_t> rankOfId(rows.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        rankOfId[order[i]->sameId] = static_cast<int32_t>(i);
    std::vector<int32_t> ranks(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ranks[i] = rankOfId[rows[i].sameId];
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
    std::vector<const ClusteredMediaItem*> pointers;
    pointers.reserve(items.size());
    for (const auto& item : items)
        pointers.push_back(item.get());
    const SelectionRows rows = SelectionRows::of(pointers);
    const Items order = rankedOrder(rows);
    const std::size_t taken = std::min(order.size(), static_cast<std::size_t>(count));
    ranked.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i)
        ranked.push_back(make<RankedValue>(static_cast<int32_t>(i), Ref<Object>(items[order[i]->position])));
    return ranked;
}

std::vector<Ref<RankedValue>> MediaRanking::rank(const std::vector<Ref<ClusteredMediaItem>>& items) const
{
    return rank(items, static_cast<int32_t>(std::min<std::size_t>(items.size(), INT32_MAX)));
}

} // namespace tessel
