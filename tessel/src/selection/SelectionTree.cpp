#include "selection/SelectionTree.h"

#include "selection/DaytimeKeys.h"
#include "data/IdentifierGroups.h"
#include "selection/StrategyComparators.h"
#include "text/Fields.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tessel {

namespace {

using Items = std::vector<const ClusteredMediaItem*>;
using NodePtr = std::unique_ptr<SelectionNode>;

SelectionNode::Pick pickOf(PickStrategy strategy)
{
    return strategy == PickStrategy::PICK_BY_ROUND_ROBIN ? SelectionNode::Pick::RoundRobin
                                                         : SelectionNode::Pick::EqualDistribution;
}

float share(std::size_t part, std::size_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Groups in order of first appearance, members in list order.
template <class IdOf>
std::vector<Items> groupBy(const Items& items, IdOf&& idOf)
{
    std::vector<Items> groups;
    IdentifierGroups indexOf;
    for (const ClusteredMediaItem* item : items) {
        const auto [group, added] = indexOf.groupOf(idOf(item));
        if (added)
            groups.emplace_back();
        groups[group].push_back(item);
    }
    return groups;
}

// Equal date ranges have equal bit patterns.
struct RangeKey {
    int64_t start, end;
    bool operator==(const RangeKey& other) const { return start == other.start && end == other.end; }
};

struct RangeKeyHash {
    std::size_t operator()(const RangeKey& key) const
    {
        return std::hash<int64_t>()(key.start) * 31 + std::hash<int64_t>()(key.end);
    }
};

RangeKey keyOf(const DateRange& range)
{
    return {Fields::bitsOf(range.startDate()), Fields::bitsOf(range.endDate())};
}

// Moments (each a non-empty list) grouped by a key of their first photo.
template <class RangeOf>
std::vector<std::vector<Items>> groupMoments(std::vector<Items> moments, RangeOf&& rangeOf)
{
    std::vector<std::vector<Items>> groups;
    std::unordered_map<RangeKey, std::size_t, RangeKeyHash> indexOf;
    for (auto& moment : moments) {
        const RangeKey key = keyOf(rangeOf(moment.front()->timestamp()));
        const auto [entry, added] = indexOf.emplace(key, groups.size());
        if (added)
            groups.emplace_back();
        groups[entry->second].push_back(std::move(moment));
    }
    return groups;
}

std::size_t countOf(const std::vector<Items>& groups)
{
    std::size_t count = 0;
    for (const auto& group : groups)
        count += group.size();
    return count;
}

void finishInnerNode(SelectionNode& node, SortStrategyNode sort)
{
    std::stable_sort(node.childNodes.begin(), node.childNodes.end(), [sort](const NodePtr& a, const NodePtr& b) {
        return StrategyComparators::compareByNodeStrategy(sort, *a, *b) < 0;
    });
    std::size_t total = 0;
    for (const auto& child : node.childNodes)
        total += child->mediaItems().size();
    node.innerItems.reserve(total);
    for (const auto& child : node.childNodes)
        node.innerItems.insert(node.innerItems.end(), child->mediaItems().begin(), child->mediaItems().end());
    node.nextAvailable.resize(node.childNodes.size() + 1);
    for (std::size_t i = 0; i < node.nextAvailable.size(); ++i)
        node.nextAvailable[i] = static_cast<int32_t>(i);
}

NodePtr sceneNode(Items photos, const PhotoSelectionStrategy& strategy, float weight)
{
    auto node = std::make_unique<SelectionNode>();
    const SortStrategyLeaf sort = strategy.initialSortMedias;
    std::stable_sort(photos.begin(), photos.end(), [sort](const ClusteredMediaItem* a, const ClusteredMediaItem* b) {
        return StrategyComparators::compareByScore(sort, *a, *b) < 0;
    });
    node->photos = std::move(photos);
    node->pick = SelectionNode::Pick::MediaScore;
    node->weight = weight;
    // Equal photos have equal media ids, so only those are compared.
    const auto& sorted = node->photos;
    std::vector<int32_t> firstEqual(sorted.size());
    bool duplicates = false;
    const auto firstEqualTo = [&](std::size_t i, const std::vector<int32_t>& earlier) {
        for (int32_t candidate : earlier) {
            const ClusteredMediaItem* photo = sorted[static_cast<std::size_t>(candidate)];
            if (photo->idHash() == sorted[i]->idHash() && photo->equals(sorted[i])) {
                duplicates = true;
                return candidate;
            }
        }
        return static_cast<int32_t>(i);
    };
    if (sorted.size() <= 16) {
        std::vector<int32_t> earlier;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            firstEqual[i] = firstEqualTo(i, earlier);
            earlier.push_back(static_cast<int32_t>(i));
        }
    } else {
        std::unordered_map<std::u16string_view, std::vector<int32_t>> byId;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            auto& same = byId[sorted[i]->value()->id()->value()];
            firstEqual[i] = firstEqualTo(i, same);
            same.push_back(static_cast<int32_t>(i));
        }
    }
    if (duplicates)
        node->firstEqualPhoto = std::move(firstEqual);
    return node;
}

int32_t findAvailable(SelectionNode& node, int32_t index)
{
    auto& next = node.nextAvailable;
    int32_t root = index;
    while (next[static_cast<std::size_t>(root)] != root)
        root = next[static_cast<std::size_t>(root)];
    while (next[static_cast<std::size_t>(index)] != root) {
        const int32_t following = next[static_cast<std::size_t>(index)];
        next[static_cast<std::size_t>(index)] = root;
        index = following;
    }
    return root;
}

// The available children in rotated order: after the cursor child, then
// from the first child up to the cursor child. Visit returns true to stop.
template <class Visit>
void forEachAvailableRotated(SelectionNode& node, Visit&& visit)
{
    const int32_t count = node.childCount();
    for (int32_t i = findAvailable(node, node.cursor + 1); i < count; i = findAvailable(node, i + 1))
        if (visit(i))
            return;
    for (int32_t i = findAvailable(node, 0); i <= node.cursor && i < count; i = findAvailable(node, i + 1))
        if (visit(i))
            return;
}

int32_t pickByRoundRobin(SelectionNode& node)
{
    int32_t chosen = -1;
    forEachAvailableRotated(node, [&](int32_t i) {
        chosen = i;
        return true;
    });
    return chosen;
}

int32_t pickByEqualDistribution(SelectionNode& node)
{
    const auto k = static_cast<float>(node.pickedCount);
    int32_t firstAvailable = -1;
    int32_t chosen = -1;
    forEachAvailableRotated(node, [&](int32_t i) {
        if (firstAvailable < 0)
            firstAvailable = i;
        const SelectionNode& child = *node.childNodes[static_cast<std::size_t>(i)];
        if (child.weight > static_cast<float>(child.pickedCount) / k) {
            chosen = i;
            return true;
        }
        return false;
    });
    return chosen >= 0 ? chosen : firstAvailable;
}

} // namespace

std::unique_ptr<SelectionNode> SelectionTree::buildRoot(const Items& items, const PhotoSelectionStrategy& strategy)
{
    auto root = std::make_unique<SelectionNode>();
    root->pick = pickOf(strategy.pickStrategyDays);
    const auto moments = groupBy(items, [](const ClusteredMediaItem* item) -> const Identifier& {
        return *item->momentId();
    });
    auto days = groupMoments(moments, DaytimeKeys::dayOf);
    for (auto& dayMoments : days) {
        const std::size_t dayCount = countOf(dayMoments);
        auto day = std::make_unique<SelectionNode>();
        day->pick = pickOf(strategy.pickStrategyDaytime);
        day->weight = share(dayCount, items.size());
        for (auto& periodMoments : groupMoments(std::move(dayMoments), DaytimeKeys::periodOf)) {
            const std::size_t periodCount = countOf(periodMoments);
            auto period = std::make_unique<SelectionNode>();
            period->pick = pickOf(strategy.pickStrategyMoments);
            period->weight = share(periodCount, dayCount);
            for (const auto& momentItems : periodMoments) {
                auto moment = std::make_unique<SelectionNode>();
                moment->pick = pickOf(strategy.pickStrategyScenes);
                moment->weight = share(momentItems.size(), periodCount);
                for (auto& scene : groupBy(momentItems, [](const ClusteredMediaItem* item) -> const Identifier& {
                         return *item->sceneId();
                     })) {
                    const float weight = share(scene.size(), momentItems.size());
                    moment->childNodes.push_back(sceneNode(std::move(scene), strategy, weight));
                }
                finishInnerNode(*moment, strategy.initialSortScenes);
                period->childNodes.push_back(std::move(moment));
            }
            finishInnerNode(*period, strategy.initialSortMoments);
            day->childNodes.push_back(std::move(period));
        }
        finishInnerNode(*day, strategy.initialSortDaytime);
        root->childNodes.push_back(std::move(day));
    }
    finishInnerNode(*root, strategy.initialSortDays);
    return root;
}

const ClusteredMediaItem* SelectionTree::pickNext(SelectionNode& node)
{
    if (!node.hasPhotosLeft())
        return nullptr;
    const auto cursor = static_cast<std::size_t>(node.cursor);
    const ClusteredMediaItem* result;
    if (node.isScene()) {
        result = node.photos[cursor];
    } else {
        SelectionNode& child = *node.childNodes[cursor];
        result = pickNext(child);
        if (!child.hasPhotosLeft())
            node.nextAvailable[cursor] = node.cursor + 1;
    }
    ++node.pickedCount;
    if (node.hasPhotosLeft()) {
        switch (node.pick) {
        case SelectionNode::Pick::MediaScore:
            // The scene's photos leave in their sorted order.
            node.cursor = node.firstEqualPhoto.empty()
                ? node.pickedCount
                : node.firstEqualPhoto[static_cast<std::size_t>(node.pickedCount)];
            break;
        case SelectionNode::Pick::RoundRobin:
            node.cursor = pickByRoundRobin(node);
            break;
        case SelectionNode::Pick::EqualDistribution:
            node.cursor = pickByEqualDistribution(node);
            break;
        }
    }
    return result;
}

std::vector<const ClusteredMediaItem*> SelectionTree::pickByTree(const Items& items,
                                                                const PhotoSelectionStrategy& strategy)
{
    std::vector<const ClusteredMediaItem*> picked;
    if (items.empty())
        return picked;
    auto root = buildRoot(items, strategy);
    picked.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const ClusteredMediaItem* item = pickNext(*root))
            picked.push_back(item);
    return picked;
}

} // namespace tessel
