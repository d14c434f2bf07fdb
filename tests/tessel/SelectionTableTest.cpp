// Smart selection and cover ranking as a caller of the function table sees
// them.

#include "TableCaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the item without vision attributes, which is why its media score is 0 further down. The
// new handle goes back to the caller unguarded, so a caller wraps it in its own HandleGuard.
tessel_handle photo(const char* id, int64_t timestamp, int32_t width = 4000, int32_t height = 3000, int32_t rating = 0)
{
    HandleGuard mediaId(t.MediaId_new(id));
    HandleGuard metadata(t.MediaMetadata_new(width, height, timestamp, none(), 0, rating, 0, nullptr, none()));
    return t.MediaItem_new(mediaId, metadata, none());
}

// Only borrows the item handle. The temporary guard around the id handle lasts until the end of
// the full expression, so the id is still held while its text is taken.
std::string idOf(tessel_handle item)
{
    return TableCaller::take(t.MediaId_value(HandleGuard(t.MediaItem_id(item))));
}

TEST(SelectionEntries, SelectReturnsEveryPhotoInInputOrderWithItsRank)
{
    HandleGuard late(photo("late", 9000));
    HandleGuard early(photo("early", 1000));
    // The later photo stands first, so output in input order can be told apart from output sorted
    // by time.
    HandleGuard items(TableCaller::list({late, early}));
    HandleGuard selection(t.SmartSelection_new());
    EXPECT_EQ(t.isImmutable(selection), 1);
    HandleGuard result(t.SmartSelection_select(selection, items));
    EXPECT_EQ(t.isInstanceOf(result, t.SmartSelectionResult_type()), 1);
    EXPECT_EQ(t.isImmutable(result), 1);
    // Two photos are fewer than the minimum count of 26, and the count is then simply the number
    // of photos.
    EXPECT_EQ(t.SmartSelectionResult_recommendedCount(result), 2);
    HandleGuard values(t.SmartSelectionResult_values(result));
    HandleGuard lists(t.ListUtils_instance());
    ASSERT_EQ(t.ListUtils_size(lists, values), 2);
    HandleGuard first(t.ListUtils_get(lists, values, 0));
    EXPECT_EQ(t.isInstanceOf(first, t.AnalysedValue_type()), 1);
    EXPECT_EQ(idOf(HandleGuard(t.AnalysedValue_value(first))), "late");
    HandleGuard second(t.ListUtils_get(lists, values, 1));
    // Ranks 0 and 1 add up to 1 in either order, so the test fixes the set of ranks without fixing
    // which photo wins.
    EXPECT_EQ(t.AnalysedValue_rank(first) + t.AnalysedValue_rank(second), 1);
    // A photo outside any series carries a null series handle and still counts as representing
    // itself, so the flag on the next line is 1.
    EXPECT_EQ(t.AnalysedValue_seriesId(first).object, nullptr);
    EXPECT_EQ(t.AnalysedValue_representsSeries(first), 1);
    HandleGuard moment(t.AnalysedValue_momentId(first));
    EXPECT_EQ(t.isInstanceOf(moment, t.MomentId_type()), 1);
}

TEST(SelectionEntries, ClassConstantsAndMediaScore)
{
    HandleGuard constants(t.SmartSelection_Class_instance());
    EXPECT_EQ(t.isInstanceOf(constants, t.SmartSelection_Class_type()), 1);
    EXPECT_EQ(t.SmartSelection_Class_maxRecommendedCount(constants), 375);
    EXPECT_EQ(t.SmartSelection_Class_minRecommendedCount(constants), 26);
    HandleGuard item(photo("a", 1000));
    EXPECT_EQ(t.mediaScore(item), 0.0f);
}

TEST(SelectionEntries, AnalysedValueIsAValueClass)
{
    HandleGuard item(photo("a", 1000));
    HandleGuard moment(t.MomentId_new("m"));
    HandleGuard scene(t.SceneId_new("s"));
    HandleGuard series(t.SeriesId_new("r"));
    HandleGuard value(t.AnalysedValue_new(item, 3, moment, scene, none(), 1));
    // The null series handle given above has to be printed as the word null, and the flag as true
    // rather than 1.
    EXPECT_EQ(TableCaller::take(t.AnalysedValue_toString(value)),
              "AnalysedValue(value=" + TableCaller::take(t.MediaItem_toString(item))
                  + ", rank=3, momentId=MomentId(value=m), sceneId=SceneId(value=s), seriesId=null, "
                    "representsSeries=true)");
    // Components are numbered in constructor order: rank is the second argument and the series
    // flag the sixth.
    EXPECT_EQ(t.AnalysedValue_component2(value), 3);
    EXPECT_EQ(t.AnalysedValue_component6(value), 1);
    HandleGuard same(t.AnalysedValue_copy(value, item, 3, moment, scene, none(), 1));
    EXPECT_EQ(t.AnalysedValue_equals(value, same), 1);
    EXPECT_EQ(t.AnalysedValue_hashCode(value), t.AnalysedValue_hashCode(same));
    // Only the series id differs from the original, so this shows that equality looks at it even
    // when one side is null.
    HandleGuard inSeries(t.AnalysedValue_copy(value, item, 3, moment, scene, series, 1));
    EXPECT_EQ(t.AnalysedValue_equals(value, inSeries), 0);
    EXPECT_EQ(t.AnalysedValue_equals(value, none()), 0);
    // h = hash(value), then rank, ids and the flag folded with 31.
    const int32_t expected = static_cast<int32_t>(
        ((((static_cast<uint32_t>(t.MediaItem_hashCode(item)) * 31u + 3u) * 31u
           + static_cast<uint32_t>(t.MomentId_hashCode(moment))) * 31u
          + static_cast<uint32_t>(t.SceneId_hashCode(scene))) * 31u + 0u) * 31u + 1u);
    EXPECT_EQ(t.AnalysedValue_hashCode(value), expected);
}

TEST(SelectionEntries, SmartSelectionResultIsAValueClass)
{
    HandleGuard empty(TableCaller::list({}));
    HandleGuard result(t.SmartSelectionResult_new(empty, 4));
    EXPECT_EQ(TableCaller::take(t.SmartSelectionResult_toString(result)),
              "SmartSelectionResult(values=[], recommendedCount=4)");
    // An empty list hashes to 1, so the expected value is 1 * 31 + 4 = 35.
    EXPECT_EQ(t.SmartSelectionResult_hashCode(result), 1 * 31 + 4);
    EXPECT_EQ(t.SmartSelectionResult_component2(result), 4);
    HandleGuard other(t.SmartSelectionResult_copy(result, HandleGuard(TableCaller::list({})), 5));
    EXPECT_EQ(t.SmartSelectionResult_equals(result, other), 0);
    HandleGuard selection(t.SmartSelection_new());
    // An empty list gives a count of 0; the minimum of 26 does not lift it.
    HandleGuard none0(t.SmartSelection_select(selection, empty));
    EXPECT_EQ(t.SmartSelectionResult_recommendedCount(none0), 0);
}

// The portrait photo comes first both in the list and in time, so landscape at rank 0 shows that
// neither order decides the result. Rank 0 is the best cover and is returned first.
TEST(CoverEntries, RankedResultsAreReadThroughRankedCoverValue)
{
    HandleGuard portrait(photo("portrait", 1000, 3000, 4000));
    HandleGuard landscape(photo("landscape", 2000));
    HandleGuard items(TableCaller::list({portrait, landscape}));
    HandleGuard ranking(t.CoverRanking_new());
    EXPECT_EQ(t.isInstanceOf(ranking, t.CoverRanking_type()), 1);
    HandleGuard ranked(t.CoverRanking_rank(ranking, items));
    HandleGuard lists(t.ListUtils_instance());
    ASSERT_EQ(t.ListUtils_size(lists, ranked), 2);
    HandleGuard first(t.ListUtils_get(lists, ranked, 0));
    EXPECT_EQ(t.RankedCoverValue_rank(first), 0);
    EXPECT_EQ(idOf(HandleGuard(t.RankedCoverValue_value(first))), "landscape");
    EXPECT_EQ(t.RankedCoverValue_component1(HandleGuard(t.ListUtils_get(lists, ranked, 1))), 1);
    HandleGuard one(t.CoverRanking_rank_count(ranking, items, 1));
    EXPECT_EQ(t.ListUtils_size(lists, one), 1);
}

TEST(CoverEntries, RankedCoverValueIsAValueClass)
{
    HandleGuard item(photo("a", 1000));
    HandleGuard value(t.RankedCoverValue_new(2, item));
    EXPECT_EQ(TableCaller::take(t.RankedCoverValue_toString(value)),
              "RankedCoverValue(rank=2, value=" + TableCaller::take(t.MediaItem_toString(item)) + ")");
    // Rank is the first property here, so it is the one multiplied by 31; in AnalysedValue the
    // item comes first.
    EXPECT_EQ(t.RankedCoverValue_hashCode(value), 2 * 31 + t.MediaItem_hashCode(item));
    HandleGuard same(t.RankedCoverValue_copy(value, 2, item));
    EXPECT_EQ(t.RankedCoverValue_equals(value, same), 1);
    EXPECT_EQ(t.RankedCoverValue_equals(value, HandleGuard(t.RankedCoverValue_copy(value, 1, item))), 0);
    EXPECT_EQ(t.isInstanceOf(value, t.RankedCoverValue_type()), 1);
    EXPECT_EQ(t.RankedCoverValue_component1(value), 2);
}

using CoverEntriesDeathTest = testing::Test;

// GoogleTest runs suites whose names end in DeathTest before the others, which is what the alias
// is for. Each statement runs in a child process, so the abort does not end the test program. The
// expected texts are regular expressions, hence the escaped full stops.
TEST_F(CoverEntriesDeathTest, CountErrorsAbortWithTheirMessages)
{
    HandleGuard ranking(t.CoverRanking_new());
    HandleGuard empty(TableCaller::list({}));
    // The list is empty on purpose: a negative count is refused even when there is nothing to
    // rank.
    EXPECT_DEATH(t.CoverRanking_rank_count(ranking, empty, -1),
                 "ArgumentError: Requested element count -1 is less than zero\\.");
    HandleGuard item(photo("a", 1000));
    HandleGuard one(TableCaller::list({item}));
    EXPECT_DEATH(t.CoverRanking_rank_count(ranking, one, 2),
                 "ArgumentError: Can't request items above the given list size of `mediaItems`\\.");
}

} // namespace
