// The distribution checked over many seeded made-up collections: against
// the plain step-by-step procedure, and for what every result must keep.

#include "DistributionFixtures.h"
#include "DistributionReference.h"

#include "distribution/DistributionItemClusterer.h"
#include "distribution/DoublePageCreator.h"
#include "distribution/ItemRun.h"
#include "distribution/SmartPhotoDistributor.h"
#include "runtime/Saturate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessel;

namespace {

// What one input leads to, the distance model and the extended page constraints, kept together
// because the clusterer, the page creator and the reference all need the same pair.
struct Budget {
    WeightedDistanceModel model;
    PageConstraintsExtended x;
};

std::unique_ptr<Budget> budgetOf(const DistributionInput& input)
{
    std::vector<const MediaItem*> media;
    for (const DistributionItem* item : input.items)
        media.push_back(item->mediaItem().get());
    const auto n = static_cast<int32_t>(input.items.size());
    // The capacity is raised until all items fit: 60 items on 7 pages with 5 allowed gives
    // max(ceil(8.57), 5) = 9. Dividing as doubles makes zero pages yield infinity, where an
    // integer division would be undefined.
    const int32_t capacity = std::max(
        Saturate::toInt32(std::ceil(static_cast<double>(n) / static_cast<double>(input.countOfPages))),
        input.maxMediaItemsPerPage);
    return std::unique_ptr<Budget>(
        new Budget{WeightedDistanceModel(media),
                   PageConstraintsExtended(make<PageConstraints>(input.countOfPages, capacity), n)});
}

// The seed is enough to rebuild a failing input through inputFor; the rest shows at a glance what
// kind of case it was.
std::string describe(uint64_t seed, const DistributionInput& input)
{
    return "seed " + std::to_string(seed) + ", " + std::to_string(input.items.size()) + " items, pages "
        + std::to_string(input.countOfPages) + ", per page " + std::to_string(input.maxMediaItemsPerPage);
}

// Small collections, and larger ones on few pages so that windows and pages
// are long.
DistributionInput inputFor(uint64_t seed)
{
    DistributionInput input = seededDistributionInput(seed, seed % 5 == 0 ? 400 : 60);
    // Gives 0 to 11 pages, zero included: seed 105 gives 21 % 12 = 9, seed 60 gives 12 % 12 = 0.
    if (seed % 5 == 0)
        input.countOfPages = static_cast<int32_t>(seed / 5 % 12);
    return input;
}

class DistributionMatchesPlainProcedure : public testing::TestWithParam<uint64_t> {};

// Compares stage by stage, clusters first, then split positions, then the division of a double
// page, so a difference is reported at the stage where it arises.
TEST_P(DistributionMatchesPlainProcedure, ClustersSplitsAndPagesAreTheSame)
{
    // Each parameter covers a hundred seeds, so the four instances together run seeds 1 to 400
    // without overlap.
    for (uint64_t seed = GetParam(); seed < GetParam() + 100; ++seed) {
        const DistributionInput input = inputFor(seed);
        // With a page for each item there is nothing to cluster or split; the other test checks
        // the number of double pages for this case.
        if (static_cast<int64_t>(input.items.size()) <= input.countOfPages)
            continue;
        const auto budget = budgetOf(input);
        const std::string where = describe(seed, input);

        const auto clusters = DistributionItemClusterer(budget->model).cluster(input.items, budget->x);
        const auto expected = reference::cluster(input.items, budget->x, budget->model);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(clusters.size(), expected.size()) << where;
        for (std::size_t c = 0; c < clusters.size(); ++c)
            ASSERT_TRUE(clusters[c].equals(expected[c])) << where << ", cluster " << c;

        const DoublePageCreator creator(budget->model);
        for (const Cluster& cluster : clusters) {
            // A cluster on fewer than two double pages has no inner split to compare.
            const int32_t doublePages = cluster.doublePagesNeeded(budget->x);
            if (doublePages < 2)
                continue;
            const ItemRun run(cluster.items(), cluster.size(), budget->model);
            const auto initial = SmartPhotoDistributor::initialSplitPositions(cluster, doublePages, budget->x);
            auto plain = initial;
            // Moves the inner splits from left to right, each starting from those already
            // improved, while the first and last position stay. refineSplits has to reach the same
            // positions in one call.
            for (int32_t i = 1; i + 1 < static_cast<int32_t>(plain.size()); ++i)
                plain = reference::calculateBestSplit(cluster, i, plain, budget->x, budget->model);
            ASSERT_EQ(creator.refineSplits(cluster, run, initial, budget->x), plain) << where;
            // The single step is also checked alone from the initial positions, so a difference
            // here points at the step and not at the way steps are chained.
            ASSERT_EQ(creator.calculateBestSplit(cluster, 1, initial, budget->x),
                      reference::calculateBestSplit(cluster, 1, initial, budget->x, budget->model))
                << where;

            // Neighbouring positions bound one double page, the end excluded: 0, 5, 9 would give
            // items 0 to 4 and 5 to 8.
            for (std::size_t p = 0; p + 1 < plain.size(); ++p) {
                const auto start = static_cast<std::size_t>(std::clamp(plain[p], 0, cluster.size()));
                const auto end = static_cast<std::size_t>(std::clamp(plain[p + 1], plain[p], cluster.size()));
                const auto all = cluster.mediaItems();
                const std::vector<const DistributionItem*> items(all.begin() + static_cast<std::ptrdiff_t>(start),
                                                                 all.begin() + static_cast<std::ptrdiff_t>(end));
                if (items.size() == 2)
                    continue;
                const auto page = creator.toDoublePage(items, budget->x, false, false);
                // The left page's size is where the items were divided, so this one number
                // compares the split.
                ASSERT_EQ(page->leftPage()->mediaItems()->size(), reference::pageSplit(items, budget->x, budget->model))
                    << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DistributionMatchesPlainProcedure, testing::Values(1, 101, 201, 301));

class DistributionKeepsEveryItem : public testing::TestWithParam<uint64_t> {};

TEST_P(DistributionKeepsEveryItem, OncePerGivenItemWithinCapacityOnTheBudget)
{
    const SmartPhotoDistributor distributor;
    for (uint64_t seed = GetParam(); seed < GetParam() + 100; ++seed) {
        const DistributionInput input = inputFor(seed);
        const std::string where = describe(seed, input);
        const PageConstraints constraints(input.countOfPages, input.maxMediaItemsPerPage);
        const auto result = distributor.distribute(input.items, constraints);

        // Counted by object address: an item given twice must appear twice, and an equal but
        // separately built item is counted on its own. Comparing the two maps finds lost, doubled
        // and foreign items alike.
        std::map<const Object*, int> seen;
        for (const auto& doublePage : result)
            for (const Page* page : {doublePage->leftPage().get(), doublePage->rightPage().get()})
                for (const auto& item : page->mediaItems()->elements())
                    ++seen[item.get()];
        std::map<const Object*, int> given;
        for (const DistributionItem* item : input.items)
            ++given[item];
        ASSERT_EQ(seen, given) << where;

        const auto n = static_cast<int64_t>(input.items.size());
        if (n <= input.countOfPages) {
            // The count follows from the number of items alone: 4 items give 2 + 1 + 0 = 3 double
            // pages, 5 give 2 + 1 + 1 = 4.
            EXPECT_EQ(static_cast<int64_t>(result.size()), n / 2 + 1 + n % 2) << where;
            continue;
        }
        const auto budget = budgetOf(input);
        // The raised capacity from budgetOf, not the maximum in the input, which may be too small
        // for all items to fit or even negative.
        const int32_t capacity = budget->x.maxMediaItemsPerPage();
        const int32_t available = budget->x.availableDoublePages();
        // The budget has to be used up exactly, but there is one double page even if none is
        // available, as the items must go somewhere.
        EXPECT_EQ(static_cast<int32_t>(result.size()), std::max(1, available)) << where;
        // Without pages there is no capacity to keep: all goes on one page.
        if (input.countOfPages < 1)
            continue;
        for (const auto& doublePage : result)
            for (const Page* page : {doublePage->leftPage().get(), doublePage->rightPage().get()})
                EXPECT_LE(page->mediaItems()->size(), capacity) << where;
    }
}

// Seeds 1000 to 1399, apart from those of the comparison above, so the two tests see different
// collections.
INSTANTIATE_TEST_SUITE_P(Seeds, DistributionKeepsEveryItem, testing::Values(1000, 1100, 1200, 1300));

} // namespace
