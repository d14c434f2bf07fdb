// The distribution's value classes, cluster arithmetic, split energy and
// double-page creation, on the library's own classes.

#include "DistributionFixtures.h"

#include "distribution/Cluster.h"
#include "distribution/DistributionItemClusterer.h"
#include "distribution/DoublePage.h"
#include "distribution/DoublePageCreator.h"
#include "distribution/InvalidEnergyError.h"
#include "distribution/ItemDistance.h"
#include "distribution/ItemRun.h"
#include "distribution/PageConstraintsExtended.h"
#include "distribution/SmartPhotoDistributor.h"
#include "distribution/SplitEnergy.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tessel;

namespace {

// In milliseconds, the unit of the photo timestamps.
constexpr int64_t hour = 3600000;

std::string text(const std::u16string& value)
{
    return Utf8::encode(value);
}

// The item count is stated separately from any cluster a test builds, so the two may differ, as
// with 7 items under a budget made for 10.
PageConstraintsExtended budget(int32_t pages, int32_t perPage, int32_t items)
{
    return PageConstraintsExtended(make<PageConstraints>(pages, perPage), items);
}

// Items a, b, c, ... one minute apart, all of one moment unless given.
struct Items {
    // Keeps the items alive. The raw pointers in `items`, and the photos handed to the model,
    // belong to these references, so a cluster or model must not be used after this struct is
    // gone.
    std::vector<Ref<DistributionItem>> owned;
    std::vector<const DistributionItem*> items;
    std::unique_ptr<WeightedDistanceModel> model;

    // Photo ids run a, b, c in the order of the timestamps given, not in time order. Items beyond
    // the end of `moments` fall into moment "m".
    explicit Items(std::vector<int64_t> timestamps, std::vector<std::u16string> moments = {})
    {
        std::vector<const MediaItem*> media;
        for (std::size_t i = 0; i < timestamps.size(); ++i) {
            const std::u16string moment = i < moments.size() ? moments[i] : u"m";
            owned.push_back(distributionItem(photo(std::u16string(1, static_cast<char16_t>(u'a' + i)), timestamps[i]),
                                             moment));
            items.push_back(owned.back().get());
            media.push_back(owned.back()->mediaItem().get());
        }
        // The model takes the complete list of photos, so it can be made only after the loop; the
        // pointer allows that late construction.
        model = std::make_unique<WeightedDistanceModel>(media);
    }

    // Item i lies i * i minutes after the first: 0, 1, 4, 9 and so on. The gaps of 1, 3, 5 minutes
    // keep growing, so tests can tell which boundary is the widest.
    static Items minutesApart(std::size_t count)
    {
        std::vector<int64_t> timestamps;
        for (std::size_t i = 0; i < count; ++i)
            timestamps.push_back(1000000 + static_cast<int64_t>(i * i) * 60000);
        return Items(timestamps);
    }

    // Copies the pointer list into a shared one, so each cluster has its own order while the items
    // still belong to this struct.
    Cluster cluster(bool first, bool last) const
    {
        return Cluster(std::make_shared<const Cluster::ItemOrder>(items), 0, first, last);
    }
};

TEST(DistributionValues, ItemsOverEqualPhotosAndMomentsAreEqual)
{
    const auto a = distributionItem(photo(u"a", 1000), u"m");
    const auto b = distributionItem(photo(u"a", 1000), u"m");
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hashCode(), b->hashCode());
    // Computed in unsigned arithmetic, where overflow wraps by definition; the same sum in signed
    // integers would be undefined when it overflows.
    const uint32_t folded = static_cast<uint32_t>(a->mediaItem()->hashCode()) * 31u
        + static_cast<uint32_t>(a->momentId()->hashCode());
    EXPECT_EQ(a->hashCode(), static_cast<int32_t>(folded));
    // The same photo under another moment is a different item, and so is an object of another
    // class, even the photo inside it.
    EXPECT_FALSE(a->equals(distributionItem(photo(u"a", 1000), u"n").get()));
    EXPECT_FALSE(a->equals(a->mediaItem().get()));
    EXPECT_EQ(text(a->toString()),
              "DistributionItem(mediaItem=" + text(a->mediaItem()->toString()) + ", momentId=MomentId(value=m))");
}

TEST(DistributionValues, DefaultDoublePageHoldsTwoEmptyPages)
{
    const DoublePage page;
    EXPECT_EQ(text(page.toString()), "DoublePage(leftPage=Page(mediaItems=[]), rightPage=Page(mediaItems=[]))");
    EXPECT_TRUE(page.equals(make<DoublePage>(make<Page>(), make<Page>()).get()));
    // Each empty page hashes to 1, and the left page's hash is multiplied by 31.
    EXPECT_EQ(page.hashCode(), 1 * 31 + 1);
}

TEST(DistributionValues, PageConstraintsHashAndText)
{
    const PageConstraints constraints(4, 2);
    EXPECT_EQ(constraints.hashCode(), 126);
    EXPECT_EQ(text(constraints.toString()), "PageConstraints(countOfPages=4, maxMediaItemsPerPage=2)");
    EXPECT_TRUE(constraints.equals(make<PageConstraints>(4, 2).get()));
    EXPECT_FALSE(constraints.equals(make<PageConstraints>(2, 4).get()));

    const auto x = budget(4, 2, 10);
    // The inner constraints hash to 4 * 31 + 2 = 126, which is folded once more with the item
    // count: 126 * 31 + 10 = 3916.
    EXPECT_EQ(x.hashCode(), 126 * 31 + 10);
    EXPECT_EQ(text(x.toString()),
              "PageConstraintsExtended(pageConstraints=PageConstraints(countOfPages=4, maxMediaItemsPerPage=2), "
              "countOfMediaItems=10)");
}

TEST(DistributionValues, ClusterTextAndEquality)
{
    const Items items = Items::minutesApart(1);
    const Cluster cluster = items.cluster(true, false);
    EXPECT_EQ(text(cluster.toString()),
              "Cluster(mediaItems=[" + text(items.items[0]->toString()) + "], extraDoublePages=0, isFirst=true, isLast=false)");
    EXPECT_TRUE(cluster.equals(items.cluster(true, false)));
    // The same items at another place in the book are not the same cluster: the end flags take
    // part in equality.
    EXPECT_FALSE(cluster.equals(items.cluster(true, true)));
}

struct AvailableCase {
    int32_t pages;
    int32_t doublePages;
};

class AvailableDoublePages : public testing::TestWithParam<AvailableCase> {};

TEST_P(AvailableDoublePages, FirstAndLastOfferOnePageEach)
{
    EXPECT_EQ(budget(GetParam().pages, 1, 1).availableDoublePages(), GetParam().doublePages);
}

// The rows fit rounding the pages up to an even number, halving and adding one: 3 becomes 4, then
// 2, then 3. For 2147483647 the rounding wraps to -2147483648, whose half plus one is -1073741823,
// so the negative result is expected here.
INSTANTIATE_TEST_SUITE_P(Budgets, AvailableDoublePages,
                         testing::Values(AvailableCase{2, 2}, AvailableCase{3, 3}, AvailableCase{4, 3},
                                         AvailableCase{0, 1}, AvailableCase{2147483647, -1073741823}));

TEST(ClusterArithmetic, SevenItemsOfCapacityThree)
{
    const Items items = Items::minutesApart(7);
    const auto x = budget(4, 3, 10);
    // As first and last cluster, 2 double pages would offer only 2 usable pages, room for 6 items,
    // so the seventh needs a third. In the middle, 2 double pages already have 4 pages for up to
    // 12.
    EXPECT_EQ(items.cluster(true, true).doublePagesNeeded(x), 3);
    EXPECT_EQ(items.cluster(false, false).doublePagesNeeded(x), 2);
    // Three double pages less the two outer halves leave 4 pages. The second form gives the load
    // of a double page, twice that of a page: 2 * 7 / 4 = 3.5.
    EXPECT_DOUBLE_EQ(items.cluster(true, true).mediaItemsPerPage(x), 7.0 / 4);
    EXPECT_DOUBLE_EQ(items.cluster(true, true).mediaItemsPerPage(x, true), 7.0 / 2);
    Cluster extra = items.cluster(false, false);
    // Two double pages less five would be negative; the need never drops below one.
    extra.setExtraDoublePages(-5);
    EXPECT_EQ(extra.doublePagesNeeded(x), 1);
}

// A range touching the start of the first cluster or the end of the last has just one page. Here
// {0, 2} and {2, 4} touch an end while {1, 3} touches neither. In a middle cluster even the whole
// range is a full double page.
TEST(ClusterArithmetic, FullDoublePageExceptTheOnePageEnds)
{
    const Items items = Items::minutesApart(4);
    const Cluster both = items.cluster(true, true);
    EXPECT_FALSE(both.isFullDoublePage(0, 2));
    EXPECT_FALSE(both.isFullDoublePage(2, 4));
    EXPECT_TRUE(both.isFullDoublePage(1, 3));
    EXPECT_TRUE(items.cluster(false, false).isFullDoublePage(0, 4));
}

// The factor is 1 plus the number of whole three-hour spans between the photos: 2 hours give 1,
// exactly 3 hours give 2 and 6 hours give 3. The last check names the later photo first, so the
// span has to count regardless of direction.
TEST(ClusterArithmetic, EveryFullThreeHoursCountsTheModelDistanceOnceMore)
{
    const Items items({1000, 1000 + 2 * hour, 1000 + 3 * hour, 1000 + 6 * hour, 1000 + 6 * hour + 5000});
    const auto& model = *items.model;
    const auto weighted = [&](std::size_t a, std::size_t b) {
        return ItemDistance::weightedItemDistance(*items.items[a], model, *items.items[b]);
    };
    const auto plain = [&](std::size_t a, std::size_t b) {
        return model.distance(*items.items[a]->mediaItem(), *items.items[b]->mediaItem());
    };
    EXPECT_EQ(weighted(0, 1), plain(0, 1));
    EXPECT_EQ(weighted(0, 2), 2 * plain(0, 2));
    EXPECT_EQ(weighted(3, 0), 3 * plain(3, 0));
}

struct GaussCase {
    double x;
    double score;
};

class GaussScore : public testing::TestWithParam<GaussCase> {};

// The score is 1 at the mean of 4 and exactly 0 at 2 and 6, one sigma away, where it already has
// to be cut off rather than merely small.
TEST_P(GaussScore, OneAtTheMeanZeroFromOneSigma)
{
    EXPECT_EQ(SplitEnergy::gaussScore(GetParam().x, 4.0, 2.0), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(AroundFourWithSigmaTwo, GaussScore,
                         testing::Values(GaussCase{4, 1}, GaussCase{2, 0}, GaussCase{6, 0}, GaussCase{8, 0},
                                         GaussCase{-1, 0}));

// The range size to be judged against an expected size, with its cost as a single page and as a
// full double page.
struct BalanceCase {
    double expected;
    int32_t size;
    double page;
    double fullDoublePage;
};

class Balance : public testing::TestWithParam<BalanceCase> {};

TEST_P(Balance, RangesFarFromTheExpectedSizeCostMore)
{
    const BalanceCase c = GetParam();
    EXPECT_EQ(SplitEnergy::pageBalance(c.expected)(0, c.size), c.page);
    // One item is enough, because the cluster serves only to be neither first nor last, which
    // makes the range count as a full double page. The range may be longer than the cluster.
    const Items items = Items::minutesApart(1);
    const Cluster middle = items.cluster(false, false);
    EXPECT_EQ(SplitEnergy::doublePageBalance(middle, c.expected)(0, c.size), c.fullDoublePage);
}

// Sizes closer to the expected one than half of it cost 1: against 4 these are 3, 4 and 5. At a
// difference of half or more the cost rises to 2 for a page and 3 for a double page, as for 2 and
// 6 against 4, or 5 against 10.
INSTANTIATE_TEST_SUITE_P(Sizes, Balance,
                         testing::Values(BalanceCase{4, 1, 2, 3}, BalanceCase{4, 2, 2, 3}, BalanceCase{4, 3, 1, 1},
                                         BalanceCase{4, 4, 1, 1}, BalanceCase{4, 5, 1, 1}, BalanceCase{4, 6, 2, 3},
                                         BalanceCase{10, 5, 2, 3}));

TEST(SplitEnergyCoherence, LonePhotosMeasureAgainstTheirOutsideNeighbour)
{
    const Items items = Items::minutesApart(4);
    const ItemRun run(items.items.data(), 4, *items.model);
    // neighbourDistance(i) is the distance between items i and i + 1.
    const double d01 = run.neighbourDistance(0);
    const double d12 = run.neighbourDistance(1);
    // With a distance of zero, several of the checks below would hold whatever the factor.
    ASSERT_GT(d01, 0);
    // A single page of two items costs the distance between them.
    EXPECT_EQ(SplitEnergy::coherence(run, 0, 2, false), d01);
    // One item: 0.3 x the distance to its predecessor, or its successor when first.
    EXPECT_EQ(SplitEnergy::coherence(run, 2, 3, false), 0.3 * d12);
    // The first item has no predecessor, so its successor stands in.
    EXPECT_EQ(SplitEnergy::coherence(run, 0, 1, false), 0.3 * d01);
    // A two-page range of one item in the middle: 0.3 x the predecessor distance.
    EXPECT_EQ(SplitEnergy::coherence(run, 2, 3, true), 0.3 * d12);
    // Two items on two pages cost the larger of 0.3 x the distance before the first of them and
    // the distance between them.
    EXPECT_EQ(SplitEnergy::coherence(run, 1, 3, true), std::fmax(0.3 * d01, d12));
    // Four items on two pages cost the sum of all three distances inside the range.
    EXPECT_EQ(SplitEnergy::coherence(run, 0, 4, true), d01 + d12 + run.neighbourDistance(2));
    // An empty range costs nothing and raises no error, unlike the lone item in the next test.
    EXPECT_EQ(SplitEnergy::coherence(run, 0, 0, false), 0.0);
}

// A lone item is measured against a neighbour outside its range. A run of one item has none on
// either side, so coherence() throws instead of returning a number.
TEST(SplitEnergyCoherence, OneItemAloneHasNoEnergy)
{
    const Items items = Items::minutesApart(1);
    const ItemRun run(items.items.data(), 1, *items.model);
    try {
        SplitEnergy::coherence(run, 0, 1, false);
        FAIL() << "no error";
    } catch (const InvalidEnergyError& error) {
        EXPECT_STREQ(error.what(), "Invalid energy value");
        EXPECT_STREQ(error.kind(), "IllegalStateError");
    }
}

TEST(SplitCondition, RangesMustBeNonEmptyAndWithinCapacity)
{
    const auto x = budget(4, 2, 5);
    // The predicate tells whether a range is a single page: true limits it to the capacity, false
    // to twice the capacity.
    const auto single = [](int32_t, int32_t) { return true; };
    const auto twoPages = [](int32_t, int32_t) { return false; };
    EXPECT_FALSE(DoublePageCreator::checkConditionForSplit({0, 0, 5}, x, 5, twoPages));
    // The range from 0 to 3 holds three items, too many for one page of 2 but within the 4 of two
    // pages, so the same positions pass in the next check.
    EXPECT_FALSE(DoublePageCreator::checkConditionForSplit({0, 3, 5}, x, 5, single));
    EXPECT_TRUE(DoublePageCreator::checkConditionForSplit({0, 3, 5}, x, 5, twoPages));
    EXPECT_FALSE(DoublePageCreator::checkConditionForSplit({0, 1, 5}, x, 5, twoPages));
    // The last position lies beyond the five items.
    EXPECT_FALSE(DoublePageCreator::checkConditionForSplit({0, 3, 6}, x, 5, twoPages));
    // A single position bounds no range, so there is nothing to refuse.
    EXPECT_TRUE(DoublePageCreator::checkConditionForSplit({3}, x, 5, single));
}

// Item counts as {left, right}, the order used in all the expectations below.
std::pair<int32_t, int32_t> pageSizes(const DoublePage& page)
{
    return {page.leftPage()->mediaItems()->size(), page.rightPage()->mediaItems()->size()};
}

struct PageSplitCase {
    std::size_t items;
    int32_t capacity;
    bool first;
    bool last;
    std::pair<int32_t, int32_t> sizes;
};

class ToDoublePage : public testing::TestWithParam<PageSplitCase> {};

// The budget's page and item counts are the same for every case; only the capacity and the two end
// flags vary.
TEST_P(ToDoublePage, SharesItemsBetweenLeftAndRightPage)
{
    const PageSplitCase c = GetParam();
    const Items items = Items::minutesApart(c.items);
    const DoublePageCreator creator(*items.model);
    const auto page = creator.toDoublePage(items.items, budget(4, c.capacity, 10), c.first, c.last);
    EXPECT_EQ(pageSizes(*page), c.sizes);
}

// A lone item goes to the right page. Three items at capacity 1 fit no split and are halved to 1
// and 2. A first double page puts everything on the right, even beyond its capacity of 2, and this
// takes precedence when it is the last as well; a last one puts everything on the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToDoublePage,
    testing::Values(PageSplitCase{0, 2, false, false, {0, 0}}, PageSplitCase{1, 2, false, false, {0, 1}},
                    PageSplitCase{3, 1, false, false, {1, 2}}, PageSplitCase{2, 1, false, false, {1, 1}},
                    PageSplitCase{3, 2, true, true, {0, 3}}, PageSplitCase{3, 2, false, true, {3, 0}}));

TEST(ToDoublePage, ThreeItemsSplitWhereTheGapIsLargest)
{
    // Quadratic spacing: the gap between the second and third item is larger.
    const Items items = Items::minutesApart(3);
    const DoublePageCreator creator(*items.model);
    const auto page = creator.toDoublePage(items.items, budget(4, 2, 10), false, false);
    EXPECT_EQ(pageSizes(*page), std::make_pair(2, 1));
    // The page refers to the given item itself, not to an equal one.
    EXPECT_EQ(page->leftPage()->mediaItems()->elements()[0].get(), items.items[0]);
}

TEST(CalculateBestSplit, ReturnsThePositionsWhenNoTrialFits)
{
    const Items items = Items::minutesApart(6);
    const DoublePageCreator creator(*items.model);
    const Cluster cluster = items.cluster(false, false);
    // Capacity 1: no two-page double page may hold three items.
    const std::vector<int32_t> positions{0, 3, 6};
    EXPECT_EQ(creator.calculateBestSplit(cluster, 1, positions, budget(4, 1, 6)), positions);
    // At capacity 3 a double page holds six items and trials can succeed. Only the boundary at
    // index 1 may move; the outer two must stay.
    const auto moved = creator.calculateBestSplit(cluster, 1, positions, budget(4, 3, 6));
    EXPECT_EQ(moved.front(), 0);
    EXPECT_EQ(moved.back(), 6);
}

// Both double pages are at an end and offer one page each, so three items are shared as 2 and 1,
// the odd one going to the front.
TEST(InitialSplits, OnlyClusterWithTwoDoublePagesHasOneBoundary)
{
    const Items items = Items::minutesApart(3);
    const auto x = budget(2, 2, 3);
    const Cluster cluster = items.cluster(true, true);
    ASSERT_EQ(cluster.doublePagesNeeded(x), 2);
    EXPECT_EQ(SmartPhotoDistributor::initialSplitPositions(cluster, 2, x), (std::vector<int32_t>{0, 2, 3}));
}

TEST(InitialSplits, OnePagePlacesAtTheEndsAndTwoInBetween)
{
    const Items items = Items::minutesApart(10);
    const auto x = budget(4, 3, 10);
    // 3 double pages, 4 usable pages of 2 items, the remainder to the ends first.
    EXPECT_EQ(SmartPhotoDistributor::initialSplitPositions(items.cluster(true, true), 3, x),
              (std::vector<int32_t>{0, 3, 7, 10}));
    // Without page-sized ends there are again 4 pages of 2, but both leftover items go to the
    // first double page, giving 6 and 4.
    EXPECT_EQ(SmartPhotoDistributor::initialSplitPositions(items.cluster(false, false), 2, x),
              (std::vector<int32_t>{0, 6, 10}));
}

// These page counts offer 3, 4 and 5 double pages. With a single moment there is nothing to merge,
// so the one cluster has to take up the whole budget itself. Twelve items outnumber the pages each
// time, so this is not the case where every item gets its own page.
TEST(Clustering, OneMomentMakesOneClusterOnAllDoublePages)
{
    const Items items = Items::minutesApart(12);
    const DistributionItemClusterer clusterer(*items.model);
    for (int32_t pages : {4, 5, 8}) {
        const auto x = budget(pages, 3, 12);
        const auto clusters = clusterer.cluster(items.items, x);
        ASSERT_EQ(clusters.size(), 1u) << pages;
        EXPECT_TRUE(clusters[0].isFirst() && clusters[0].isLast());
        EXPECT_EQ(clusters[0].doublePagesNeeded(x), x.availableDoublePages()) << pages;
    }
}

// By time the order is b, d, c, e, a, f, g. Grouping by moment moves e ahead of c, because "early"
// begins before "late". The average of 7 / 6 items per page is below the smallest moment of two
// items, so no moment is merged for being too small.
TEST(Clustering, InterleavedMomentsKeepTheOrderOfTheirFirstItems)
{
    const Items items({5000, 1000, 3000, 2000, 4000, 900000000, 900001000},
                      {u"late", u"early", u"late", u"early", u"early", u"far", u"far"});
    const DistributionItemClusterer clusterer(*items.model);
    const auto x = budget(6, 2, 7);
    const auto clusters = clusterer.cluster(items.items, x);
    ASSERT_EQ(clusters.size(), 3u);
    std::vector<std::u16string> order;
    for (const Cluster& cluster : clusters)
        for (int32_t i = 0; i < cluster.size(); ++i)
            order.push_back(cluster.item(i).mediaItem()->id()->value());
    EXPECT_EQ(order, (std::vector<std::u16string>{u"b", u"d", u"e", u"c", u"a", u"f", u"g"}));
}

// Time decides first, which puts c in front; b is given ahead of a, so only the comparison of ids
// can swap the two.
TEST(Clustering, EqualTimesAreOrderedByMediaId)
{
    const auto b = distributionItem(photo(u"b", 1000), u"m");
    const auto a = distributionItem(photo(u"a", 1000), u"m");
    const auto c = distributionItem(photo(u"c", 500), u"m");
    const auto sorted = DistributionItemClusterer::sorted({b.get(), a.get(), c.get()});
    EXPECT_EQ(sorted, (std::vector<const DistributionItem*>{c.get(), a.get(), b.get()}));
}

// The timestamps are deliberately out of order: with no more items than pages, the given order is
// kept and nothing is sorted by time. The three items fill the first right page and both pages of
// the second double page, leaving the third double page empty.
TEST(Distribute, FewItemsGetOnePageEachInGivenOrder)
{
    const Items items({3000, 1000, 2000});
    const SmartPhotoDistributor distributor;
    const auto result = distributor.distribute(items.items, PageConstraints(3, 1));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(pageSizes(*result[0]), std::make_pair(0, 1));
    EXPECT_EQ(result[0]->rightPage()->mediaItems()->elements()[0].get(), items.items[0]);
    EXPECT_EQ(result[1]->leftPage()->mediaItems()->elements()[0].get(), items.items[1]);
    EXPECT_EQ(result[1]->rightPage()->mediaItems()->elements()[0].get(), items.items[2]);
    EXPECT_EQ(pageSizes(*result[2]), std::make_pair(0, 0));
}

// Zero pages still offer one double page, and a capacity of 0 must not lose the item. One item is
// more than zero pages, so this does not fall under the case of one page per item tested above.
TEST(Distribute, NoPagesPutsASingleItemOnTheRightPage)
{
    const Items items = Items::minutesApart(1);
    const auto result = SmartPhotoDistributor().distribute(items.items, PageConstraints(0, 0));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(pageSizes(*result[0]), std::make_pair(0, 1));
}

} // namespace
