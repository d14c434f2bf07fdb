/*
 * Turns the items of a distribution into clusters whose double pages add up to what the product
 * offers. cluster() sorts the items, groups them by moment, lets a ClusterMerger join neighbours,
 * and then adjusts the extra double pages of the remaining clusters. If the total still misses the
 * target, all items go into a single cluster that is stretched or squeezed to fit.
 */
#include "distribution/DistributionItemClusterer.h"

#include "distribution/ClusterMerger.h"
#include "distribution/ItemDistance.h"
#include "distribution/WrappingInt.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_map>

namespace tessel {

namespace {

// Orders clusters by a per-cluster value, then by list position.
struct ByValue {
    bool largestFirst;
    bool operator()(const std::pair<double, std::size_t>& a, const std::pair<double, std::size_t>& b) const
    {
        // Swapping the values reverses only their order; the position is compared unswapped, so
        // ties go to the leftmost cluster in both directions.
        const double x = largestFirst ? b.first : a.first;
        const double y = largestFirst ? a.first : b.first;
        if (TotalOrder::less(x, y))
            return true;
        if (TotalOrder::less(y, x))
            return false;
        return a.second < b.second;
    }
};

// Pages the cluster cannot use: one on the product's first double page and one on its last, so 0,
// 1 or 2.
int32_t flags(const Cluster& cluster)
{
    return (cluster.isFirst() ? 1 : 0) + (cluster.isLast() ? 1 : 0);
}

// One more double page still leaves at least one item per page.
bool canTakeDoublePage(const Cluster& cluster, const PageConstraintsExtended& x)
{
    const int32_t needed = cluster.doublePagesNeeded(x);
    // Compares the size with the page count after the addition. An inner cluster on 2 double pages
    // has 4 pages and would have 6, so it needs at least 6 items; a first cluster would have 5 and
    // needs 5.
    return cluster.size() >= WrappingInt::add(WrappingInt::subtract(WrappingInt::multiply(2, needed), flags(cluster)), 2);
}

// One double page less still keeps every page within the capacity.
bool canGiveDoublePage(const Cluster& cluster, const PageConstraintsExtended& x)
{
    const int32_t needed = cluster.doublePagesNeeded(x);
    // A cluster must keep at least one double page.
    if (needed < 2)
        return false;
    // An inner cluster on 3 double pages would keep 4 pages, so 9 items mean up to 3 on a page,
    // which must not exceed the maximum. A cluster that is both first and last with 2 double pages
    // would keep 0 pages; the floating-point division then gives infinity for a non-empty cluster,
    // and the test refuses.
    const int32_t pages = WrappingInt::subtract(WrappingInt::subtract(WrappingInt::multiply(2, needed), flags(cluster)), 2);
    return std::ceil(static_cast<double>(cluster.size()) / static_cast<double>(pages))
        <= static_cast<double>(x.maxMediaItemsPerPage());
}

} // namespace

std::vector<const DistributionItem*> DistributionItemClusterer::sorted(std::vector<const DistributionItem*> items)
{
    // Capture times copied beside the items, so that comparing them does not
    // reach into every item again.
    std::vector<std::pair<int64_t, const DistributionItem*>> keyed;
    keyed.reserve(items.size());
    for (const DistributionItem* item : items)
        keyed.emplace_back(item->timestamp(), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->mediaItem()->id()->compareTo(*b.second->mediaItem()->id()) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = keyed[i].second;
    return items;
}

int32_t DistributionItemClusterer::totalDoublePages(const std::vector<Cluster>& clusters,
                                                    const PageConstraintsExtended& x)
{
    int32_t total = 0;
    // Wraps in 32 bits like the running total in ClusterMerger, so the two sums agree for the same
    // clusters.
    for (const Cluster& cluster : clusters)
        total = WrappingInt::add(total, cluster.doublePagesNeeded(x));
    return total;
}

std::vector<Cluster> DistributionItemClusterer::clustersByMoment(
    const std::shared_ptr<const Cluster::ItemOrder>& sortedItems, std::vector<double>& gaps) const
{
    // Groups in order of their first item, members in sorted order.
    // Keyed by views of the moment ids, which the items keep alive.
    std::unordered_map<std::u16string_view, std::size_t> groupOf;
    groupOf.reserve(sortedItems->size());
    std::vector<std::vector<const DistributionItem*>> groups;
    for (const DistributionItem* item : *sortedItems) {
        // For a known moment emplace changes nothing and returns the existing entry, so the new
        // index is used only when a group is added.
        const auto [found, added] = groupOf.emplace(item->momentId()->value(), groups.size());
        if (added)
            groups.emplace_back();
        groups[found->second].push_back(item);
    }
    // Regrouping can change the order: sorted items of moments A, B, A become A, A, B. All
    // clusters share this one vector, and their ranges lie back to back, which joining right
    // neighbours relies on.
    auto grouped = std::make_shared<Cluster::ItemOrder>();
    grouped->reserve(sortedItems->size());
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const auto& group : groups) {
        ranges.emplace_back(grouped->size(), grouped->size() + group.size());
        grouped->insert(grouped->end(), group.begin(), group.end());
    }
    std::vector<Cluster> clusters;
    clusters.reserve(ranges.size());
    for (std::size_t g = 0; g < ranges.size(); ++g)
        clusters.emplace_back(grouped, ranges[g].first, ranges[g].second, 0, g == 0, g + 1 == ranges.size());
    gaps.clear();
    // One gap per inner boundary, from the last item of a group to the first of the next, so there
    // is one fewer than there are clusters.
    for (std::size_t g = 0; g + 1 < ranges.size(); ++g)
        gaps.push_back(ItemDistance::weightedItemDistance(*(*grouped)[ranges[g].second - 1], model_,
                                                          *(*grouped)[ranges[g + 1].first]));
    return clusters;
}

void DistributionItemClusterer::giveOutSpareDoublePages(std::vector<Cluster>& clusters,
                                                        const PageConstraintsExtended& x)
{
    // Computed in 64 bits so that the difference cannot overflow; zero or less means that nothing
    // is handed out.
    int64_t spare = static_cast<int64_t>(x.availableDoublePages()) - totalDoublePages(clusters, x);
    std::set<std::pair<double, std::size_t>, ByValue> eligible(ByValue{true});
    for (std::size_t i = 0; i < clusters.size(); ++i)
        if (canTakeDoublePage(clusters[i], x))
            eligible.insert({clusters[i].mediaItemsPerPage(x), i});
    while (spare > 0 && !eligible.empty()) {
        // The fullest cluster gets the next double page. Its entry is removed and inserted again
        // with the new value, because the set holds a copy of the old one; a cluster can thus
        // receive several.
        const std::size_t chosen = eligible.begin()->second;
        eligible.erase(eligible.begin());
        Cluster& cluster = clusters[chosen];
        cluster.setExtraDoublePages(WrappingInt::add(cluster.extraDoublePages(), 1));
        if (canTakeDoublePage(cluster, x))
            eligible.insert({cluster.mediaItemsPerPage(x), chosen});
        --spare;
    }
}

void DistributionItemClusterer::takeBackDoublePages(std::vector<Cluster>& clusters, const PageConstraintsExtended& x)
{
    int64_t rounds = std::llabs(static_cast<int64_t>(totalDoublePages(clusters, x)) - x.availableDoublePages());
    std::set<std::pair<double, std::size_t>, ByValue> eligible(ByValue{false});
    for (std::size_t i = 0; i < clusters.size(); ++i)
        if (canGiveDoublePage(clusters[i], x))
            eligible.insert({clusters[i].mediaItemsPerPage(x), i});
    for (; rounds > 0 && !eligible.empty(); --rounds) {
        // Here the cluster with the fewest items per page goes first, and it is tested again after
        // each double page it gives up.
        const std::size_t chosen = eligible.begin()->second;
        eligible.erase(eligible.begin());
        Cluster& cluster = clusters[chosen];
        // The extra count may become negative: a cluster that starts at 0 goes to -1.
        cluster.setExtraDoublePages(WrappingInt::subtract(cluster.extraDoublePages(), 1));
        if (canGiveDoublePage(cluster, x))
            eligible.insert({cluster.mediaItemsPerPage(x), chosen});
    }
}

std::vector<Cluster> DistributionItemClusterer::cluster(const std::vector<const DistributionItem*>& items,
                                                        const PageConstraintsExtended& x) const
{
    const auto sortedItems = std::make_shared<const Cluster::ItemOrder>(sorted(items));
    const int32_t available = x.availableDoublePages();
    // With at most one item per page there is nothing to group, so moments are ignored and no
    // extra double pages are set.
    if (static_cast<int64_t>(sortedItems->size()) <= x.countOfPages())
        return {Cluster(sortedItems, 0, true, true)};

    std::vector<double> gaps;
    std::vector<Cluster> byMoment = clustersByMoment(sortedItems, gaps);
    ClusterMerger merger(std::move(byMoment), std::move(gaps), x);
    // The mean is taken afresh for each pass, since merging removes small gaps and shifts it.
    // Every successful pass leaves fewer clusters, and a pass without a merge, as with a NaN mean
    // or a single cluster, ends the loop.
    while (merger.totalDoublePages() > available) {
        if (!merger.mergeCloseNeighbours(merger.meanGap()))
            break;
    }
    merger.mergeSmallClusters();
    if (merger.clusterCount() > available)
        merger.mergeTooManyClusters();

    // These are copies, so the merger's total no longer applies once extra double pages are
    // changed below.
    std::vector<Cluster> clusters = merger.clusters();
    giveOutSpareDoublePages(clusters, x);
    takeBackDoublePages(clusters, x);
    if (totalDoublePages(clusters, x) == available)
        return clusters;

    Cluster single(sortedItems, 0, true, true);
    // The need is measured with no extras, so the difference is exactly what is lacking: needing 5
    // of 8 gives 3, needing 10 of 8 gives -2.
    single.setExtraDoublePages(WrappingInt::subtract(available, single.doublePagesNeeded(x)));
    return {single};
}

} // namespace tessel
