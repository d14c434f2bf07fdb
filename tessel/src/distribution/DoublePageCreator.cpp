/*
 * Refines where a cluster is cut into double pages and builds the DoublePage objects from runs of
 * items. Refinement is left to SplitRefiner, which works on a list of positions whose neighbours
 * bound one double page each. Cutting a double page into its two pages is a separate search over a
 * single position. Both measure distances through an ItemRun over the caller's items, which must
 * stay alive during the call.
 */
#include "distribution/DoublePageCreator.h"

#include "distribution/BestSplitSearch.h"
#include "distribution/SplitRefiner.h"
#include "statistics/TotalOrder.h"

#include <cstring>

namespace tessel {

namespace {

// Takes the half-open range from start to end, so equal bounds give a page without items. The
// const_cast is needed because the list holds non-const references; the page refers to the items
// themselves, not to copies.
Ref<Page> pageOf(const ItemRun& items, int32_t start, int32_t end)
{
    std::vector<Ref<Object>> elements;
    elements.reserve(static_cast<std::size_t>(end - start));
    for (int32_t i = start; i < end; ++i)
        elements.emplace_back(const_cast<DistributionItem*>(&items.item(i)));
    return make<Page>(ObjectList::readOnly(std::move(elements)));
}

// The balance of a position sees the cluster as last only at i = s.
double expectedPerDoublePage(const Cluster& cluster, int32_t i, const PageConstraintsExtended& x)
{
    return cluster.mediaItemsPerPage(x, !(cluster.isLast() && i == cluster.size()));
}

} // namespace

bool DoublePageCreator::checkConditionForSplit(const std::vector<int32_t>& positions, const PageConstraintsExtended& x,
                                               int32_t count, const SplitEnergy::RangeRule& isSinglePage)
{
    // Written as i + 1 < size so that an empty list does not underflow; with fewer than two
    // positions there is no range to test and the result is true.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        if (!SplitRefiner::fits(positions[i], positions[i + 1], count, x.maxMediaItemsPerPage(),
                                isSinglePage(positions[i], positions[i + 1])))
            return false;
    return true;
}

std::vector<int32_t> DoublePageCreator::calculateBestSplit(const Cluster& cluster, int32_t i,
                                                           const std::vector<int32_t>& positions,
                                                           const PageConstraintsExtended& x) const
{
    const ItemRun run(cluster.items(), cluster.size(), model_);
    SplitRefiner refiner(cluster, run, positions, x, expectedPerDoublePage(cluster, i, x));
    refiner.refine(i);
    return refiner.positions();
}

std::vector<int32_t> DoublePageCreator::refineSplits(const Cluster& cluster, const ItemRun& run,
                                                     std::vector<int32_t> positions,
                                                     const PageConstraintsExtended& x) const
{
    // The first and last positions are the ends of the cluster and stay fixed. Five positions give
    // i = 1 to 3; with only two the loop does not run.
    const int32_t inner = static_cast<int32_t>(positions.size()) - 2;
    SplitRefiner refiner(cluster, run, std::move(positions), x, cluster.mediaItemsPerPage(x, true));
    for (int32_t i = 1; i <= inner; ++i) {
        const double expected = expectedPerDoublePage(cluster, i, x);
        const double common = refiner.expected();
        // Compares the bits, not the values: a NaN matches an identical NaN, which == would deny.
        // The shared refiner is used only if its expected value is exactly the one this position
        // needs.
        if (std::memcmp(&expected, &common, sizeof expected) == 0) {
            refiner.refine(i);
            continue;
        }
        // The one position balanced per page: its own terms throughout.
        SplitRefiner once(cluster, run, refiner.positions(), x, expected);
        // Only position i is copied back, so the shared refiner carries on with its own expected
        // value and later positions still see the move.
        if (once.refine(i))
            refiner.setPosition(i, once.positions()[static_cast<std::size_t>(i)]);
    }
    return refiner.positions();
}

Ref<DoublePage> DoublePageCreator::toDoublePage(const std::vector<const DistributionItem*>& items,
                                                const PageConstraintsExtended& x, bool isFirst, bool isLast) const
{
    const ItemRun run(items.data(), static_cast<int32_t>(items.size()), model_);
    return toDoublePage(run, x, isFirst, isLast);
}

Ref<DoublePage> DoublePageCreator::toDoublePage(const ItemRun& items, const PageConstraintsExtended& x, bool isFirst,
                                                bool isLast) const
{
    const int32_t n = items.size();
    // Tested before isLast, so a double page that is both first and last puts its items on the
    // right page.
    if (isFirst)
        return make<DoublePage>(make<Page>(), pageOf(items, 0, n));
    if (isLast)
        return make<DoublePage>(pageOf(items, 0, n), make<Page>());
    // One item on each side is the only cut that leaves neither page empty, so no search is
    // needed.
    if (n == 2)
        return make<DoublePage>(pageOf(items, 0, 1), pageOf(items, 1, 2));

    const int32_t capacity = x.maxMediaItemsPerPage();
    // The balance aims at half the items per page, kept as a fraction: 5 items give 2.5, which
    // favours neither 2 nor 3.
    const RangeCost cost(items, [](int32_t, int32_t) { return false; }, SplitEnergy::pageBalance(n * 0.5));
    const BestSplitSearch search(cost, 0.0, {});
    // A cut at k is a candidate only if both sides pass as single pages within the capacity.
    const auto chosen = search.best(0, n, 0, n, [&](int32_t k) {
        return SplitRefiner::fits(0, k, n, capacity, true) && SplitRefiner::fits(k, n, n, capacity, true);
    });
    // When no cut qualifies, the items are halved regardless of capacity, rounding down on the
    // left: 5 items become 2 and 3.
    const int32_t split = chosen ? *chosen : n / 2;
    return make<DoublePage>(pageOf(items, 0, split), pageOf(items, split, n));
}

double DoublePageCreator::splitEnergy(const std::vector<const DistributionItem*>& items,
                                      const std::vector<int32_t>& positions,
                                      const SplitEnergy::RangeRule& isFullDoublePage,
                                      const SplitEnergy::Balance& balance) const
{
    const ItemRun run(items.data(), static_cast<int32_t>(items.size()), model_);
    return SplitEnergy::energy(run, positions, isFullDoublePage, balance);
}

} // namespace tessel
