// The distribution as a caller of the function table sees it.

#include "TableCaller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A distribution item over a photo taken `minutes` after the first one.
tessel_handle item(const std::string& id, int64_t minutes, const char* moment = "m")
{
    // The guards release the parts on return; the item's own handle is passed back unguarded, so
    // the caller has to release it. Minutes become milliseconds counted from 1000.
    HandleGuard mediaId(t.MediaId_new(id.c_str()));
    HandleGuard metadata(t.MediaMetadata_new(4000, 3000, 1000 + minutes * 60000, none(), 0, 0, 0, nullptr, none()));
    HandleGuard mediaItem(t.MediaItem_new(mediaId, metadata, none()));
    HandleGuard momentId(t.MomentId_new(moment));
    return t.DistributionItem_new(mediaItem, momentId);
}

// Holds the handles of `count` items until destruction. Item i is taken i * i minutes after the
// first, so the gaps grow by 1, 3, 5 minutes and neighbouring distances differ. Pass it by
// reference, as distribute() does, because the destructor releases every handle.
class Items {
public:
    explicit Items(int count, const char* moment = "m")
    {
        for (int i = 0; i < count; ++i)
            handles_.push_back(item("p" + std::to_string(i), i * i, moment));
    }
    ~Items()
    {
        for (tessel_handle handle : handles_)
            t.releaseHandle(handle);
    }
    // Builds a new list on each call and hands its handle to the caller, who wraps it in a guard;
    // the items stay owned by this object.
    tessel_handle list() const
    {
        HandleGuard lists(t.MutableListUtils_instance());
        tessel_handle list = t.MutableListUtils_create(lists);
        for (tessel_handle handle : handles_)
            t.MutableListUtils_add(lists, list, handle);
        return list;
    }
    // Lends the stored handle. It must not go into a guard, since the destructor releases it.
    tessel_handle operator[](std::size_t i) const { return handles_[i]; }

private:
    std::vector<tessel_handle> handles_;
};

int32_t size(tessel_handle list)
{
    return t.ListUtils_size(HandleGuard(t.ListUtils_instance()), list);
}

// Callers own the returned handle and put it in a guard, unlike the one from Items::operator[].
tessel_handle at(tessel_handle list, int32_t index)
{
    return t.ListUtils_get(HandleGuard(t.ListUtils_instance()), list, index);
}

// Items per page of each double page: {left, right}.
std::vector<std::pair<int32_t, int32_t>> distribute(const Items& items, int32_t pages, int32_t perPage)
{
    HandleGuard distributor(t.SmartPhotoDistributor_new());
    HandleGuard constraints(t.PageConstraints_new(pages, perPage));
    HandleGuard list(items.list());
    HandleGuard result(t.SmartPhotoDistributor_distribute(distributor, list, constraints));
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (int32_t i = 0; i < size(result); ++i) {
        HandleGuard doublePage(at(result, i));
        HandleGuard left(t.DoublePage_leftPage(doublePage));
        HandleGuard right(t.DoublePage_rightPage(doublePage));
        // The temporary guards live until the end of this statement, so each item list is released
        // only after its size has been read.
        sizes.emplace_back(size(HandleGuard(t.Page_mediaItems(left))), size(HandleGuard(t.Page_mediaItems(right))));
    }
    return sizes;
}

using Sizes = std::vector<std::pair<int32_t, int32_t>>;

// One budget and the number of double pages expected from it; `name` becomes the suffix of the
// test's name.
struct DistributeCase {
    const char* name;
    int items;
    int32_t pages;
    int32_t perPage;
    std::size_t doublePages;
};

class DistributeThroughTable : public testing::TestWithParam<DistributeCase> {};

TEST_P(DistributeThroughTable, GivesTheBudgetsDoublePages)
{
    const DistributeCase c = GetParam();
    const Items items(c.items);
    const Sizes sizes = distribute(items, c.pages, c.perPage);
    // Has to be an assertion that stops the test, because the front and back checks below rely on
    // the count being right.
    ASSERT_EQ(sizes.size(), c.doublePages);
    int32_t total = 0;
    for (const auto& [left, right] : sizes)
        total += left + right;
    // Every item must be placed even when the budget is too small: ten items exceed 4 pages of 2,
    // and the surplus still has to land somewhere.
    EXPECT_EQ(total, c.items);
    if (!sizes.empty()) {
        // The first double page offers only its right page and the last only its left, so their
        // outer halves stay empty.
        EXPECT_EQ(sizes.front().first, 0);
        EXPECT_EQ(sizes.back().second, 0);
    }
}

// Four pages make 1 + 2 + 1 usable pages on 3 double pages. One page still gives 2 double pages,
// because a first and a last one are both present. Without items the result is empty, whatever the
// budget.
INSTANTIATE_TEST_SUITE_P(Budgets, DistributeThroughTable,
                         testing::Values(DistributeCase{"empty", 0, 4, 2, 0}, DistributeCase{"oneItem", 1, 1, 1, 2},
                                         DistributeCase{"tenOnFourPages", 10, 4, 2, 3},
                                         DistributeCase{"fiveOnFourPages", 5, 4, 2, 3},
                                         DistributeCase{"fourOnFourPages", 4, 4, 2, 3},
                                         DistributeCase{"threeOnTwoPages", 3, 2, 1, 2},
                                         DistributeCase{"twoOnOnePage", 2, 1, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no more items than pages, the number of items decides the length: one item on a budget of 3
// pages gives 2 double pages, not the 3 that this budget would offer.
TEST(DistributionEntries, OneItemLandsOnTheFirstRightPage)
{
    EXPECT_EQ(distribute(Items(1), 3, 1), (Sizes{{0, 1}, {0, 0}}));
    EXPECT_EQ(distribute(Items(2), 2, 1), (Sizes{{0, 1}, {1, 0}}));
}

TEST(DistributionEntries, PagesHoldTheGivenItemsThemselves)
{
    const Items items(2);
    HandleGuard distributor(t.SmartPhotoDistributor_new());
    HandleGuard constraints(t.PageConstraints_new(4, 1));
    HandleGuard list(items.list());
    HandleGuard result(t.SmartPhotoDistributor_distribute(distributor, list, constraints));
    EXPECT_EQ(t.isImmutable(HandleGuard(at(result, 0))), 1);
    HandleGuard first(t.DoublePage_rightPage(HandleGuard(at(result, 0))));
    HandleGuard held(at(HandleGuard(t.Page_mediaItems(first)), 0));
    // Compares object identity, not equality: the page must hold the very item passed in, not an
    // equal copy.
    EXPECT_EQ(held.get().object, items[0].object);
    EXPECT_EQ(t.isInstanceOf(held, t.DistributionItem_type()), 1);
}

TEST(DistributionEntries, ValueClassesCompareHashAndPrint)
{
    HandleGuard constraints(t.PageConstraints_new(4, 2));
    // 4 * 31 + 2 = 126.
    EXPECT_EQ(t.PageConstraints_hashCode(constraints), 126);
    EXPECT_EQ(TableCaller::take(t.PageConstraints_toString(constraints)),
              "PageConstraints(countOfPages=4, maxMediaItemsPerPage=2)");
    EXPECT_EQ(t.PageConstraints_component2(constraints), 2);
    HandleGuard copy(t.PageConstraints_copy(constraints, 4, 2));
    EXPECT_EQ(t.PageConstraints_equals(constraints, copy), 1);
    EXPECT_EQ(t.isInstanceOf(constraints, t.PageConstraints_type()), 1);
    EXPECT_EQ(t.isInstanceOf(constraints, t.Page_type()), 0);

    // Leaving out both pages yields two empty pages, not missing ones.
    HandleGuard empty(t.DoublePage_new(none(), none()));
    EXPECT_EQ(TableCaller::take(t.DoublePage_toString(empty)),
              "DoublePage(leftPage=Page(mediaItems=[]), rightPage=Page(mediaItems=[]))");
    HandleGuard emptyList(TableCaller::list({}));
    HandleGuard emptyPage(t.Page_new(emptyList));
    EXPECT_EQ(t.Page_equals(HandleGuard(t.DoublePage_component1(empty)), emptyPage), 1);
    // Each empty page hashes to 1, so this is 1 * 31 + 1.
    EXPECT_EQ(t.DoublePage_hashCode(empty), 32);
    EXPECT_EQ(t.isInstanceOf(empty, t.DoublePage_type()), 1);
    EXPECT_EQ(t.isInstanceOf(emptyPage, t.Page_type()), 1);
    EXPECT_EQ(t.isInstanceOf(emptyPage, t.DoublePage_type()), 0);

    // Two separate objects built from the same values, so equality cannot come from identity.
    HandleGuard a(item("a", 0));
    HandleGuard b(item("a", 0));
    EXPECT_EQ(t.DistributionItem_equals(a, b), 1);
    EXPECT_EQ(t.DistributionItem_hashCode(a), t.DistributionItem_hashCode(b));
    // An object of another class compares as unequal and does not abort, unlike a wrong element in
    // a list passed to distribute().
    EXPECT_EQ(t.DistributionItem_equals(a, constraints), 0);
    HandleGuard moment(t.DistributionItem_component2(a));
    EXPECT_EQ(TableCaller::take(t.MomentId_toString(moment)), "MomentId(value=m)");
    const std::string text = TableCaller::take(t.DistributionItem_toString(a));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The photo's own text in between is left open.
    EXPECT_EQ(text.rfind("DistributionItem(mediaItem=MediaItem(", 0), 0u) << text;
    EXPECT_NE(text.find(", momentId=MomentId(value=m))"), std::string::npos) << text;

    HandleGuard pageOfA(t.Page_new(HandleGuard(TableCaller::list({a}))));
    EXPECT_EQ(t.isImmutable(HandleGuard(t.Page_mediaItems(pageOfA))), 1);
    EXPECT_EQ(t.isInstanceOf(HandleGuard(t.SmartPhotoDistributor_new()), t.SmartPhotoDistributor_type()), 1);
}

using DistributionDeathTest = testing::Test;

// A wrong element type ends the process instead of returning an error. EXPECT_DEATH runs the call
// in a child process and matches the message on its error output, so the other tests carry on.
TEST_F(DistributionDeathTest, AListOfMediaItemsAbortsWithTheWrongClass)
{
    // All handles are made before the death check, so that only the distribute call can be what
    // ends the child process.
    HandleGuard distributor(t.SmartPhotoDistributor_new());
    HandleGuard constraints(t.PageConstraints_new(4, 2));
    HandleGuard mediaId(t.MediaId_new("a"));
    HandleGuard list(TableCaller::list({mediaId}));
    EXPECT_DEATH(t.SmartPhotoDistributor_distribute(distributor, list, constraints), "TypeMismatchError: ");
}

} // namespace
