/*
 * Recomputes three distribution steps by trying every candidate: grouping items into clusters,
 * moving one boundary between double pages, and splitting one double page into two pages.
 * cluster() works in stages, first merging neighbours through mergeClusters() and then adjusting
 * the clusters' extra double pages, each stage starting from what the one before left. Both split
 * functions drop the trials that checkConditionForSplit() refuses and keep the lowest energy. Ties
 * go to the earliest candidate throughout, so the loop directions and strict comparisons are part
 * of the result.
 */
#include "DistributionReference.h"

#include "distribution/DistributionItemClusterer.h"
#include "distribution/DoublePageCreator.h"
#include "distribution/ItemDistance.h"
#include "distribution/ItemRun.h"
#include "distribution/SplitEnergy.h"
#include "runtime/Saturate.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

using namespace tessel;

namespace reference {

namespace {

using Rule = std::function<bool(const Cluster&, const Cluster&, const std::vector<Cluster>&)>;

int32_t total(const std::vector<Cluster>& clusters, const PageConstraintsExtended& x)
{
    return DistributionItemClusterer::totalDoublePages(clusters, x);
}

// Measures from the last item of one cluster to the first item of the next, so neither may be
// empty.
double boundary(const Cluster& a, const Cluster& b, const WeightedDistanceModel& model)
{
    return ItemDistance::weightedItemDistance(a.item(a.size() - 1), model, b.item(0));
}

// Returns the left index of the closest adjacent pair that the rule accepts, or nothing when no
// pair passes or fewer than two clusters remain.
std::optional<std::size_t> findPairToMerge(const std::vector<Cluster>& work, const Rule& rule,
                                           const WeightedDistanceModel& model)
{
    std::optional<std::size_t> found;
    double smallest = 0;
    for (std::size_t i = 0; i + 1 < work.size(); ++i) {
        const double d = boundary(work[i], work[i + 1], model);
        if (!rule(work[i], work[i + 1], work))
            continue;
        // The strict comparison keeps the leftmost of equally distant pairs.
        if (!found || TotalOrder::less(d, smallest)) {
            found = i;
            smallest = d;
        }
    }
    return found;
}

// Joins one pair per turn and then searches afresh, so the rule sees the shortened list each time.
// Every turn removes one cluster, which bounds the loop. The list is taken by value, so the caller
// can still compare with its own.
std::vector<Cluster> mergeClusters(std::vector<Cluster> work, const Rule& rule, const WeightedDistanceModel& model)
{
    while (const auto pair = findPairToMerge(work, rule, model)) {
        work[*pair].join(work[*pair + 1]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(*pair + 1));
    }
    return work;
}

// Counts the pages lost at the outer ends: a cluster has 2 * doublePages - flags usable pages, so
// 3 double pages that are both first and last give 4.
int32_t flags(const Cluster& c)
{
    return (c.isFirst() ? 1 : 0) + (c.isLast() ? 1 : 0);
}

} // namespace

std::vector<Cluster> cluster(const std::vector<const DistributionItem*>& items, const PageConstraintsExtended& x,
                             const WeightedDistanceModel& model)
{
    const auto sorted = std::make_shared<const Cluster::ItemOrder>(DistributionItemClusterer::sorted(items));
    const int32_t available = x.availableDoublePages();
    if (static_cast<int64_t>(sorted->size()) <= x.countOfPages())
        return {Cluster(sorted, 0, true, true)};

    std::vector<std::u16string> moments;
    std::vector<std::vector<const DistributionItem*>> groups;
    // Moments are ordered by their earliest item, and interleaved moments are pulled apart into
    // contiguous groups.
    for (const DistributionItem* item : *sorted) {
        const auto found = std::find(moments.begin(), moments.end(), item->momentId()->value());
        if (found == moments.end()) {
            moments.push_back(item->momentId()->value());
            groups.push_back({item});
        } else {
            groups[static_cast<std::size_t>(found - moments.begin())].push_back(item);
        }
    }
    auto grouped = std::make_shared<Cluster::ItemOrder>();
    std::vector<Cluster> clusters;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t begin = grouped->size();
        // Each cluster is a range of positions in this one shared list, which keeps growing while
        // earlier clusters already refer to it.
        grouped->insert(grouped->end(), groups[g].begin(), groups[g].end());
        clusters.emplace_back(grouped, begin, grouped->size(), 0, g == 0, g + 1 == groups.size());
    }

    while (total(clusters, x) > available) {
        double sum = 0;
        for (std::size_t i = 0; i + 1 < clusters.size(); ++i)
            sum += boundary(clusters[i], clusters[i + 1], model);
        // With one cluster left this is 0 / 0, but then no pair exists, nothing merges and the
        // size check below ends the loop.
        const double average = sum / static_cast<double>(clusters.size() - 1);
        const Rule close = [&](const Cluster& a, const Cluster& b, const std::vector<Cluster>& work) {
            // The average stays fixed for the whole round, while the total is taken again after
            // each join, so merging stops as soon as the budget is met.
            return average >= boundary(a, b, model) && total(work, x) > available;
        };
        auto merged = mergeClusters(clusters, close, model);
        if (merged.size() == clusters.size())
            break;
        clusters = std::move(merged);
    }
    // Clusters smaller than one average page are merged whether or not the budget is met: 12 items
    // on 4 pages give 3, so sizes 2 and 5 join but 3 and 5 do not. Zero pages make the quotient
    // infinite and join everything.
    const double perPage = static_cast<double>(x.countOfMediaItems()) / static_cast<double>(x.countOfPages());
    clusters = mergeClusters(
        clusters,
        [&](const Cluster& a, const Cluster& b, const std::vector<Cluster>&) {
            return perPage > static_cast<double>(std::min(a.size(), b.size()));
        },
        model);
    if (static_cast<int32_t>(clusters.size()) > available)
        clusters = mergeClusters(
            clusters,
            [&](const Cluster&, const Cluster&, const std::vector<Cluster>& work) {
                return static_cast<int32_t>(work.size()) > available;
            },
            model);

    // Hands out spare double pages one at a time, each to the cluster with the most items per page
    // at that moment.
    for (int64_t spare = static_cast<int64_t>(available) - total(clusters, x); spare > 0; --spare) {
        Cluster* chosen = nullptr;
        for (Cluster& c : clusters) {
            const int64_t needed = c.doublePagesNeeded(x);
            // One more double page must still leave an item for every page: a middle cluster with
            // 2 double pages would grow to 6 pages and so needs 6 items.
            if (c.size() < 2 * needed - flags(c) + 2)
                continue;
            if (!chosen || TotalOrder::less(chosen->mediaItemsPerPage(x), c.mediaItemsPerPage(x)))
                chosen = &c;
        }
        if (!chosen)
            break;
        chosen->setExtraDoublePages(chosen->extraDoublePages() + 1);
    }
    for (int64_t rounds = std::llabs(static_cast<int64_t>(total(clusters, x)) - available); rounds > 0; --rounds) {
        Cluster* chosen = nullptr;
        for (Cluster& c : clusters) {
            const int64_t needed = c.doublePagesNeeded(x);
            // Shrinking must leave a double page and keep the rounded-up page load within the
            // limit. Seven items on 3 middle double pages would drop to 4 pages, ceil(7 / 4) = 2
            // each. A cluster that is both first and last with 2 double pages would have no page
            // left; the division gives infinity and refuses it.
            if (needed < 2
                || std::ceil(static_cast<double>(c.size()) / static_cast<double>(2 * needed - flags(c) - 2))
                    > x.maxMediaItemsPerPage())
                continue;
            if (!chosen || TotalOrder::less(c.mediaItemsPerPage(x), chosen->mediaItemsPerPage(x)))
                chosen = &c;
        }
        if (!chosen)
            break;
        chosen->setExtraDoublePages(chosen->extraDoublePages() - 1);
    }
    if (total(clusters, x) == available)
        return clusters;
    // When the stages miss the budget, moments are given up: all items form one cluster in sorted
    // order, whose extra double pages make up the difference. The need is read while the extra is
    // still 0.
    Cluster single(sorted, 0, true, true);
    single.setExtraDoublePages(available - single.doublePagesNeeded(x));
    return {single};
}

// Moves only boundary i, within one rounded-up load either side of its present place, and returns
// the positions unchanged when no trial is allowed.
std::vector<int32_t> calculateBestSplit(const Cluster& cluster, int32_t i, const std::vector<int32_t>& positions,
                                        const PageConstraintsExtended& x, const WeightedDistanceModel& model)
{
    const int32_t s = cluster.size();
    const ItemRun run(cluster.items(), s, model);
    const double a = cluster.mediaItemsPerPage(x, !(cluster.isLast() && i == s));
    const int32_t w = Saturate::toInt32(std::ceil(a));
    const auto index = static_cast<std::size_t>(i);
    const int32_t lo = std::clamp(positions[index] - w, 0, s);
    const int32_t hi = std::clamp(positions[index] + w, 0, s);
    // The split check asks whether a range is a single page, the energy whether it is a full
    // double page, hence two opposite predicates.
    const auto single = [&](int32_t start, int32_t end) { return !cluster.isFullDoublePage(start, end); };
    const auto full = [&](int32_t start, int32_t end) { return cluster.isFullDoublePage(start, end); };
    std::vector<int32_t> working = positions;
    std::optional<std::vector<int32_t>> best;
    double smallest = 0;
    for (int32_t k = lo; k <= hi; ++k) {
        working[index] = k;
        if (!DoublePageCreator::checkConditionForSplit(working, x, s, single))
            continue;
        const double energy = SplitEnergy::energy(run, working, full, SplitEnergy::doublePageBalance(cluster, a));
        if (!best || TotalOrder::less(energy, smallest)) {
            best = working;
            smallest = energy;
        }
    }
    return best ? *best : positions;
}

// Tries every split {0, k, n}; k = 0 and k = n leave an empty range and are refused. If none fits,
// the items are halved, so 3 items at capacity 1 give 1 on the left and 2 on the right.
int32_t pageSplit(const std::vector<const DistributionItem*>& items, const PageConstraintsExtended& x,
                  const WeightedDistanceModel& model)
{
    const auto n = static_cast<int32_t>(items.size());
    const ItemRun run(items.data(), n, model);
    const auto always = [](int32_t, int32_t) { return true; };
    const auto never = [](int32_t, int32_t) { return false; };
    std::optional<int32_t> best;
    double smallest = 0;
    for (int32_t k = 0; k <= n; ++k) {
        const std::vector<int32_t> working{0, k, n};
        if (!DoublePageCreator::checkConditionForSplit(working, x, n, always))
            continue;
        const double energy = SplitEnergy::energy(run, working, never, SplitEnergy::pageBalance(n * 0.5));
        if (!best || TotalOrder::less(energy, smallest)) {
            best = k;
            smallest = energy;
        }
    }
    return best ? *best : n / 2;
}

} // namespace reference
