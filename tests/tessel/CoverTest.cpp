/*
 * Tests how covers are chosen, from the label sets up to the finished order. Apriori finds sets of
 * labels that often occur together; the ranking gives a label score to a photo showing the best
 * set and then sorts by that score, good rating, resolution, orientation, panorama and media rank.
 * Most ranking tests describe photos as Shot values, build them and read back the ids in cover
 * order. Others sort random records against a plain reference, or run a selection first, whose
 * prepared records the ranking may reuse.
 */
#include "SelectionPhotos.h"

#include "cover/Apriori.h"
#include "cover/CoverRanking.h"
#include "cover/CoverRankingItem.h"
#include "cover/UsefulLabel.h"
#include "runtime/Error.h"
#include "selection/RankedValue.h"
#include "selection/SmartSelection.h"
#include "selection/SmartSelectionPreprocessor.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <ostream>
#include <string>

using namespace tessel;

namespace {

using Transactions = std::vector<std::vector<std::u16string>>;

// One line per set, such as "ab 0.500000 1.000000": the labels in the set's own order, then
// support and confidence with six decimals. Comparing these lines checks order and values
// together.
std::vector<std::string> describe(const std::vector<ItemSet>& sets)
{
    std::vector<std::string> texts;
    for (const ItemSet& set : sets) {
        std::string text;
        for (const auto& item : set.items())
            text += Utf8::encode(item);
        texts.push_back(text + " " + std::to_string(set.support()) + " " + std::to_string(set.confidence()));
    }
    return texts;
}

// Frequent label sets

TEST(Apriori, KeepsOnlySetsOfTwoOrMoreThatReachTheMinimumSupport)
{
    // a and b occur together in 2 of 3 transactions, which is above 0.5. c also reaches 2/3 but is
    // a single label, and each set of c with a or b occurs just once. The confidence is 1 because
    // a and b do not occur apart.
    const auto sets = Apriori().findItemSets({{u"a", u"b"}, {u"a", u"b", u"c"}, {u"c"}}, 0.5f);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_TRUE(sets[0].equals(std::unordered_set<std::u16string>{u"b", u"a"}));
    EXPECT_EQ(sets[0].support(), 2.0f / 3.0f);
    EXPECT_EQ(sets[0].confidence(), 1.0f);
}

TEST(Apriori, NothingForEmptyTransactionsNaNOrASingleFrequentLabel)
{
    EXPECT_TRUE(Apriori().findItemSets({{}, {}}, 0.1f).empty());
    // No comparison with NaN is true, so no support can reach it.
    EXPECT_TRUE(Apriori().findItemSets({{u"a", u"b"}}, NAN).empty());
    // a is in all three transactions, but b is in one of three, below 0.6; a alone makes no set.
    EXPECT_TRUE(Apriori().findItemSets({{u"a", u"b"}, {u"a"}, {u"a"}}, 0.6f).empty());
    EXPECT_TRUE(Apriori().findItemSets({}, 0.1f).empty());
}

TEST(Apriori, EmptyTransactionsCountAndRepeatsCountOnce)
{
    // The second a in the first transaction adds nothing, while the empty transaction still counts
    // in the total: 1 of 2 gives support 0.5.
    const auto sets = Apriori().findItemSets({{u"a", u"b", u"a"}, {}}, 0.5f);
    EXPECT_EQ(describe(sets), (std::vector<std::string>{"ab 0.500000 1.000000"}));
}

TEST(Apriori, LargestFirstThenSupportThenConfidenceThenGenerationOrder)
{
    // Of 8 transactions a and b are each in 5, c in 3 and d in 4. ab occurs 3 times: support 3/8,
    // confidence 3/5. ac occurs twice: support 2/8, confidence 2/3, the count of c being the
    // divisor. bc ties with ac on all values and stays behind it, and ad follows with 2/4. bd and
    // cd occur once, 0.125, and are dropped.
    const Transactions transactions{{u"a", u"b", u"c"}, {u"a", u"b", u"c"}, {u"a", u"b"}, {u"a", u"d"},
                                    {u"a", u"d"},      {u"c", u"d"},      {u"b", u"d"}, {u"b"}};
    EXPECT_EQ(describe(Apriori().findItemSets(transactions, 0.2f)),
              (std::vector<std::string>{"abc 0.250000 0.666667", "ab 0.375000 0.600000", "ac 0.250000 0.666667",
                                        "bc 0.250000 0.666667", "ad 0.250000 0.500000"}));
}

TEST(Apriori, ASetFormedTwiceIsKeptOnce)
{
    const auto sets = Apriori().findItemSets({{u"b", u"a"}, {u"a", u"b"}}, 0.5f);
    ASSERT_EQ(sets.size(), 1u);
    // Equal sets merge whatever the order of their labels; the one kept has the labels in the
    // order in which they were first met.
    EXPECT_EQ(Utf8::encode(sets[0].items()[0] + sets[0].items()[1]), "ba");
}

TEST(Apriori, LabelsInEveryPhotoGiveEverySubset)
{
    // Six labels have 64 subsets; without the 6 single labels and the empty one, 57 remain. g is
    // in 1 of 501 transactions, far below 0.1, and adds no set.
    Transactions transactions(500, {u"a", u"b", u"c", u"d", u"e", u"f"});
    transactions.push_back({u"g"});
    const auto sets = Apriori().findItemSets(transactions, 0.1f);
    EXPECT_EQ(sets.size(), 64u - 6u - 1u);
    EXPECT_EQ(sets.front().size(), 6);
}

TEST(ItemSet, EqualToAnySetOfTheSameLabels)
{
    const ItemSet xy({u"x", u"y"}, 0.5f, 1.0f);
    // Support and confidence take no part in equality, nor does the order of the labels, and the
    // hash below has to ignore them too.
    EXPECT_TRUE(xy.equals(ItemSet({u"y", u"x"}, 0.2f, 0.3f)));
    EXPECT_TRUE(xy.equals(std::unordered_set<std::u16string>{u"y", u"x"}));
    EXPECT_FALSE(xy.equals(ItemSet({u"x"}, 0.5f, 1.0f)));
    EXPECT_EQ(xy.hashCode(), ItemSet({u"y", u"x"}, 0.1f, 0.1f).hashCode());
    EXPECT_TRUE(xy.containsAll({u"y"}));
}

TEST(UsefulLabel, TwentyThreeEntriesWithTheirTexts)
{
    EXPECT_EQ(UsefulLabel::entries().size(), 23u);
    EXPECT_EQ(Utf8::encode(UsefulLabel::text(UsefulLabel::BLEEDED_FACE)), "Bleeded Face");
    EXPECT_STREQ(UsefulLabel::name(UsefulLabel::ROOM), "ROOM");
    // One text fewer than there are entries: not every useful label is kept out of the cover sets.
    EXPECT_EQ(CoverRanking::constants().excludedLabelTexts.size(), 22u);
    EXPECT_FALSE(CoverRanking::constants().isExcluded(u"Crowd"));
    EXPECT_TRUE(CoverRanking::constants().isExcluded(u"Eyes open"));
}

// Cover ranking

std::vector<std::string> coverOrder(const std::vector<Shot>& shots, int32_t count = -2)
{
    // -2 means no count was given and picks the overload without one. It cannot be -1, because
    // that is passed on to test the error for negative counts.
    const auto items = build(shots);
    const auto ranking = make<CoverRanking>();
    const auto ranked = count == -2 ? ranking->rank(pointers(items)) : ranking->rank(pointers(items), count);
    std::vector<std::string> ids;
    for (int32_t i = 0; i < ranked->size(); ++i) {
        const auto& value = static_cast<const RankedValue&>(*ranked->at(i));
        // Checked here, so each test using this helper also verifies that ranks run from 0 without
        // gaps.
        EXPECT_EQ(value.rank(), i);
        ids.push_back(Utf8::encode(static_cast<const MediaItem&>(*value.value()).id()->value()));
    }
    return ids;
}

Shot sized(std::u16string id, int64_t timestamp, int32_t width, int32_t height)
{
    Shot shot = shotAt(std::move(id), timestamp);
    shot.width = width;
    shot.height = height;
    return shot;
}

// Returns the message of the ArgumentError, or an empty text when nothing was thrown, so a missing
// error shows up as a failed comparison.
std::string errorOf(const std::vector<Shot>& shots, int32_t count)
{
    try {
        coverOrder(shots, count);
    } catch (const ArgumentError& error) {
        return error.what();
    }
    return "";
}

TEST(CoverRanking, CountErrorsAndEmptyResults)
{
    const std::vector<Shot> three{shotAt(u"a", 1), shotAt(u"b", 2), shotAt(u"c", 3)};
    EXPECT_TRUE(coverOrder({}).empty());
    // An empty list gives an empty result even for a count above its size, whereas three photos
    // and a count of 4 are an error. A negative count is an error in both cases.
    EXPECT_TRUE(coverOrder({}, 5).empty());
    EXPECT_TRUE(coverOrder(three, 0).empty());
    EXPECT_EQ(errorOf({}, -1), "Requested element count -1 is less than zero.");
    EXPECT_EQ(errorOf(three, 4), "Can't request items above the given list size of `mediaItems`.");
    EXPECT_EQ(coverOrder(three, 3).size(), 3u);
    EXPECT_EQ(coverOrder(three, 2).size(), 2u);
}

// The sides of one photo and the two flags its record should get.
struct ShapeCase {
    const char* name;
    int32_t width, height;
    bool landscape, panorama;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << c.name;
}

class CoverShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(CoverShape, LandscapeAndPanoramaBySides)
{
    const auto clustered = SmartSelectionPreprocessor::process(pointers(build({sized(u"a", 1, GetParam().width,
                                                                                      GetParam().height)})));
    const CoverRankingItem record = CoverRankingItem::of(clustered[0]);
    EXPECT_EQ(record.landscape, GetParam().landscape);
    EXPECT_EQ(record.panorama, GetParam().panorama);
}

INSTANTIATE_TEST_SUITE_P(Sides, CoverShape,
                         testing::Values(ShapeCase{"Square", 3000, 3000, false, false},
                                         ShapeCase{"RatioExactly235", 235, 100, true, false},
                                         ShapeCase{"WidePanorama", 2351, 1000, true, true},
                                         ShapeCase{"TallPanorama", 100, 300, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoverRanking, GoodRatingThenResolutionThenLandscapeThenNoPanorama)
{
    // 6000 to 2000 is a ratio of 3, so this one is a panorama and falls behind the ordinary
    // portrait photo. Both come after the landscape photo.
    Shot tallPanorama = sized(u"tallPanorama", 1, 2000, 6000);
    Shot portrait = sized(u"portrait", 2, 3000, 4000);
    // Landscape, yet last: low resolution is weighed before orientation.
    Shot smallLandscape = sized(u"smallLandscape", 3, 1600, 1200);
    Shot landscape = sized(u"landscape", 4, 4000, 3000);
    Shot ratedFive = sized(u"ratedFive", 5, 3000, 4000);
    ratedFive.rating = 5;
    Shot ratedFour = sized(u"ratedFour", 6, 3000, 4000);
    // Ratings 4 and 5 both count as good and tie on that rule; the media rank then puts the five
    // first.
    ratedFour.rating = 4;
    const auto order = coverOrder({tallPanorama, portrait, smallLandscape, landscape, ratedFive, ratedFour});
    EXPECT_EQ(order, (std::vector<std::string>{"ratedFive", "ratedFour", "landscape", "portrait", "tallPanorama",
                                               "smallLandscape"}));
}

// The cover order of records against the rules applied pair by pair with a
// stable sort: random records, few values per field so that many tie on
// the leading fields, ratings that differ within "good" and "not good" and
// the series flag telling tied records apart.
struct CoverOrderCase {
    // Fixes the sequence of random numbers, so a failing case can be repeated.
    unsigned seed;
    // How many different label scores and media ranks occur; the fewer there are, the more records
    // tie and fall through to the next rule.
    int labelScores;
    int mediaRanks;
};

std::ostream& operator<<(std::ostream& out, const CoverOrderCase& c)
{
    return out << "seed " << c.seed << ", " << c.labelScores << " label scores, " << c.mediaRanks << " ranks";
}

class CoverOrder : public testing::TestWithParam<CoverOrderCase> {};

TEST_P(CoverOrder, IsThatOfTheRulesPairByPairTiesInListOrder)
{
    const CoverOrderCase c = GetParam();
    std::mt19937 random(c.seed);
    // Takes the remainder of the generator's output, because the sequence of std::mt19937 is laid
    // down by the standard while the results of its distributions may differ between libraries. n
    // has to be positive.
    const auto below = [&random](int n) { return static_cast<int32_t>(random() % static_cast<unsigned>(n)); };
    std::vector<CoverRankingItem> records(300);
    for (CoverRankingItem& record : records) {
        // With more than two values the range moves down by one: 4 gives -1 to 2, so negative
        // scores are covered too, while 2 gives 0 and 1.
        record.labelScore = below(c.labelScores) - (c.labelScores > 2 ? 1 : 0);
        record.mediaRank = below(c.mediaRanks) - 1;
        // Gives -1 to 5, so ratings fall on both sides of the limit for good ones.
        record.rating = below(7) - 1;
        record.lowRes = below(2) == 0;
        record.landscape = below(2) == 0;
        record.panorama = below(3) == 0;
        record.representsSeries = below(2) == 0;
    }
    const int32_t goodRating = CoverRanking::constants().goodRating;
    // Copied before the records are moved into sortedForCover further down, so both sorts start
    // from the same order.
    std::vector<CoverRankingItem> expected = records;
    // The reference. It has to be a stable sort, since records that tie on all rules are expected
    // in list order.
    std::stable_sort(expected.begin(), expected.end(), [goodRating](const auto& a, const auto& b) {
        if (a.labelScore != b.labelScore)
            return a.labelScore > b.labelScore;
        // Compares only whether a rating is good. Two ratings on the same side of the limit tie
        // here, even if they differ.
        if ((a.rating >= goodRating) != (b.rating >= goodRating))
            return a.rating >= goodRating;
        // For low resolution and panorama the record without the flag comes first, so these rules
        // return the flag of b; landscape returns that of a.
        if (a.lowRes != b.lowRes)
            return b.lowRes;
        if (a.landscape != b.landscape)
            return a.landscape;
        if (a.panorama != b.panorama)
            return b.panorama;
        // The smaller media rank wins. representsSeries is compared by no rule, so it can differ
        // between records that tie.
        return a.mediaRank < b.mediaRank;
    });
    const std::vector<CoverRankingItem> sorted = CoverRanking::sortedForCover(std::move(records));
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_TRUE(sorted[i].equals(expected[i])) << i << ": " << Utf8::encode(sorted[i].toString()) << " / "
                                                   << Utf8::encode(expected[i].toString());
}

// With one label score and one media rank, the fourth case leaves four yes-or-no rules, so at most
// 16 groups for 300 records and many ties. The second case spreads the media ranks over 300 values
// and has few.
INSTANTIATE_TEST_SUITE_P(RandomRecords, CoverOrder,
                         testing::Values(CoverOrderCase{1, 2, 3}, CoverOrderCase{2, 2, 300}, CoverOrderCase{3, 4, 2},
                                         CoverOrderCase{4, 1, 1}, CoverOrderCase{5, 3, 20}));

// A cover ranking right after a selection reuses the selection's records
// only for the very same photos in the same order: any other list is ranked
// as if no selection came before.
struct AfterSelectionCase {
    // A way to derive the ranked photos from the selected ones. The function may change or empty
    // the list it is given.
    const char* name;
    // The photos ranked, from the photos selected before.
    std::vector<Ref<MediaItem>> (*ranked)(std::vector<Ref<MediaItem>>& selected);
};

std::ostream& operator<<(std::ostream& out, const AfterSelectionCase& c)
{
    return out << c.name;
}

// One burst of alike photos: their order as covers follows the scores the
// records hold.
std::vector<Shot> burstRated(bool reversedRatings)
{
    // Six photos one second apart with the same print. Ids, times and sizes do not depend on the
    // flag; only the ratings run 0 to 5 or 5 to 0, so records reused by mistake would give another
    // order.
    std::vector<Shot> shots;
    for (int i = 0; i < 6; ++i) {
        Shot shot = sized(u"p" + Utf8::decode(std::to_string(i)), 1000 + i * 1000, 4000, 3000);
        shot.rating = reversedRatings ? 5 - i : i;
        shot.print = axisPrint(0);
        shots.push_back(shot);
    }
    return shots;
}

// Reads the ids in list order. The casts are unchecked, so the list has to hold ranked media
// items.
std::vector<std::string> idsOf(const ObjectList& ranked)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < ranked.size(); ++i)
        ids.push_back(Utf8::encode(
            static_cast<const MediaItem&>(*static_cast<const RankedValue&>(*ranked.at(i)).value()).id()->value()));
    return ids;
}

class CoverRankingAfterSelection : public testing::TestWithParam<AfterSelectionCase> {};

TEST_P(CoverRankingAfterSelection, RanksAsWithoutTheSelection)
{
    std::vector<Ref<MediaItem>> selected = build(burstRated(false));
    // Has to come directly before the ranking below, as the reuse under test depends on it.
    make<SmartSelection>()->select(pointers(selected));
    const std::vector<Ref<MediaItem>> ranked = GetParam().ranked(selected);
    const auto ranking = make<CoverRanking>();
    // The first ranking follows the selection. The second one follows a ranking of the same photos
    // and serves as the order to compare with.
    const auto afterSelection = idsOf(*ranking->rank(pointers(ranked)));
    EXPECT_EQ(afterSelection, idsOf(*ranking->rank(pointers(ranked))));
}

INSTANTIATE_TEST_SUITE_P(
    Photos, CoverRankingAfterSelection,
    testing::Values(AfterSelectionCase{"TheSamePhotos", [](std::vector<Ref<MediaItem>>& selected) { return selected; }},
                    AfterSelectionCase{"InReverseOrder",
                                       [](std::vector<Ref<MediaItem>>& selected) {
                                           // The same photos, but position by position not the
                                           // same list.
                                           return std::vector<Ref<MediaItem>>(selected.rbegin(), selected.rend());
                                       }},
                    AfterSelectionCase{"WithoutTheFirst",
                                       [](std::vector<Ref<MediaItem>>& selected) {
                                           // One photo fewer: what was prepared for the whole list
                                           // must not be taken for a part of it.
                                           return std::vector<Ref<MediaItem>>(selected.begin() + 1, selected.end());
                                       }},
                    // Freed first, so that the new photos may take the old ones' addresses.
                    AfterSelectionCase{"RebuiltWithOtherRatings",
                                       [](std::vector<Ref<MediaItem>>& selected) {
                                           // The list holds the references, so it is emptied
                                           // before the new photos are built; building first would
                                           // keep the old addresses occupied.
                                           selected.clear();
                                           return build(burstRated(true));
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each text the same confidence. The default of 0.9 lies above the 0.6 a label has to exceed
// to count in the transactions.
std::vector<std::pair<std::u16string, float>> labels(std::initializer_list<const char16_t*> texts, float confidence = 0.9f)
{
    std::vector<std::pair<std::u16string, float>> result;
    for (const char16_t* text : texts)
        result.emplace_back(text, confidence);
    return result;
}

Shot labelled(std::u16string id, int64_t timestamp, std::vector<std::pair<std::u16string, float>> texts)
{
    // Upright by default, so a test makes a photo landscape on purpose where orientation should
    // decide.
    Shot shot = sized(std::move(id), timestamp, 3000, 4000);
    shot.labels = std::move(texts);
    return shot;
}

TEST(CoverLabelScore, TheLandscapePhotoShowingTheBestSetComesFirst)
{
    // Beach and Sea occur together in 2 of 4 photos and form the best set. The photo named beach
    // is landscape too but lacks Sea, so it cannot win the score.
    Shot first = labelled(u"first", 1000, labels({u"Beach", u"Sea"}));
    Shot second = labelled(u"second", 2000, labels({u"Beach", u"Sea"}));
    second.width = 4000;
    second.height = 3000;
    Shot beach = labelled(u"beach", 3000, labels({u"Beach"}));
    beach.width = 4000;
    beach.height = 3000;
    Shot dog = labelled(u"dog", 4000, labels({u"Dog"}));
    EXPECT_EQ(coverOrder({first, second, beach, dog}).front(), "second");
    // Without the landscape, the higher aesthetics score decides.
    second.width = 3000;
    // Upright again, so both photos showing the set are equal in shape and 0.3 against 0.2
    // decides.
    second.height = 4000;
    first.aesthetics = 0.2f;
    second.aesthetics = 0.3f;
    EXPECT_EQ(coverOrder({first, second, beach, dog}).front(), "second");
    // Without any aesthetics score the photo falls behind one that has 0.2.
    second.aesthetics.reset();
    EXPECT_EQ(coverOrder({first, second, beach, dog}).front(), "first");
}

TEST(CoverLabelScore, NoSetOfTwoLabelsNoLabelScore)
{
    std::vector<Shot> shots;
    // Ten labels used once each: no two occur together, so there is no set and no photo gets a
    // label score.
    for (int i = 0; i < 10; ++i)
        shots.push_back(labelled(u"p" + Utf8::decode(std::to_string(i)), 1000 * i,
                                 {{u"label" + Utf8::decode(std::to_string(i)), 0.9f}}));
    shots[9].width = 4000;
    shots[9].height = 3000;
    // Keys 2 to 6 alone decide: the only landscape first.
    EXPECT_EQ(coverOrder(shots).front(), "p9");
}

TEST(CoverLabelScore, ExcludedLabelsNeverFormASetButCrowdDoes)
{
    // Both photos show the same two labels, yet no set comes of them, and the unlabelled landscape
    // photo wins by its orientation.
    Shot excluded = labelled(u"excluded", 1000, labels({u"Face", u"Sky"}));
    Shot alsoExcluded = labelled(u"alsoExcluded", 2000, labels({u"Face", u"Sky"}));
    Shot landscape = sized(u"landscape", 3000, 4000, 3000);
    EXPECT_EQ(coverOrder({excluded, alsoExcluded, landscape}).front(), "landscape");
    // Crowd may be part of a set, so here the label score outweighs the orientation of the
    // landscape photo.
    Shot crowd = labelled(u"crowd", 1000, labels({u"Crowd", u"Party"}));
    Shot alsoCrowd = labelled(u"alsoCrowd", 2000, labels({u"Crowd", u"Party"}));
    EXPECT_EQ(coverOrder({crowd, alsoCrowd, landscape}).front(), "crowd");
}

TEST(CoverLabelScore, ConfidenceOfExactlySixTenthsStaysOutOfTransactionsButMatches)
{
    // The weak photo adds an empty transaction yet may win the score.
    Shot strong = labelled(u"strong", 1000, labels({u"Beach", u"Sea"}));
    // 0.6 does not exceed the limit, so the set is counted in 2 of 3 transactions. When a winner
    // is sought the photo still shows both labels, and it is the only landscape one among the
    // three.
    Shot weak = labelled(u"weak", 2000, labels({u"Beach", u"Sea"}, 0.6f));
    weak.width = 4000;
    weak.height = 3000;
    Shot other = labelled(u"other", 3000, labels({u"Beach", u"Sea"}));
    EXPECT_EQ(coverOrder({strong, weak, other}).front(), "weak");
}

TEST(CoverLabelScore, NonCandidatesNeitherVoteNorWin)
{
    Shot rejected = labelled(u"rejected", 1000, labels({u"Beach", u"Sea"}));
    // The rating of -1 rules the photo out. As a landscape photo with both labels it would
    // otherwise win, and now the set rests on a and b alone.
    rejected.rating = -1;
    rejected.width = 4000;
    rejected.height = 3000;
    Shot a = labelled(u"a", 2000, labels({u"Beach", u"Sea"}));
    Shot b = labelled(u"b", 3000, labels({u"Beach", u"Sea"}));
    EXPECT_EQ(coverOrder({rejected, a, b}).front(), "a");
}

// A landscape photo showing the best set of labels wins the label score
// only as a candidate: each way of not being one leaves the score to a
// portrait photo showing the same set, whether the ranking prepares the
// photos itself or takes them from a selection just before.
struct NonCandidateCase {
    const char* name;
    // Changes the two photos in place; most cases touch only the landscape one.
    void (*make)(Shot& landscape, Shot& twin);
    // The id expected at the front of the cover order.
    const char* first;
};

std::ostream& operator<<(std::ostream& out, const NonCandidateCase& c)
{
    return out << c.name;
}

class CoverLabelScoreCandidates : public testing::TestWithParam<NonCandidateCase> {};

TEST_P(CoverLabelScoreCandidates, OnlyACandidateWinsTheScore)
{
    Shot landscape = labelled(u"landscape", 1000, labels({u"Beach", u"Sea"}));
    landscape.width = 4000;
    landscape.height = 3000;
    // Unlabelled; shares a series with the landscape photo where a case
    // gives both the same print.
    Shot twin = sized(u"twin", 1500, 3000, 4000);
    // Has to run before the list is put together, because the list takes copies of both photos.
    GetParam().make(landscape, twin);
    const std::vector<Shot> shots{landscape, twin, labelled(u"a", 2000, labels({u"Beach", u"Sea"})),
                                  labelled(u"b", 3000, labels({u"Beach", u"Sea"}))};
    // The first of two ways to the same answer: here the ranking prepares the photos itself.
    EXPECT_EQ(coverOrder(shots).front(), GetParam().first);

    const std::vector<Ref<MediaItem>> items = build(shots);
    // The second way: the very same items are selected and then ranked, so the records of the
    // selection can be reused and have to lead to the same winner.
    make<SmartSelection>()->select(pointers(items));
    EXPECT_EQ(idsOf(*make<CoverRanking>()->rank(pointers(items))).front(), GetParam().first) << "after a selection";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, CoverLabelScoreCandidates,
    testing::Values(NonCandidateCase{"ACandidate", [](Shot&, Shot&) {}, "landscape"},
                    NonCandidateCase{"AScreenshot", [](Shot& landscape, Shot&) { landscape.screenshot = true; },
                                     "a"},
                    NonCandidateCase{"LowResolution",
                                     [](Shot& landscape, Shot&) {
                                         // The same reduced size as smallLandscape above, which is
                                         // ranked as low resolution.
                                         landscape.width = 1600;
                                         landscape.height = 1200;
                                     },
                                     "a"},
                    NonCandidateCase{"AConvenienceShotRatedLow",
                                     [](Shot& landscape, Shot&) { landscape.convenience = 0.99f; }, "a"},
                    NonCandidateCase{"RepresentingItsSeries",
                                     [](Shot& landscape, Shot& twin) {
                                         // With equal prints half a second apart the two photos
                                         // form a series, and the rating of 5 makes the landscape
                                         // photo represent it, so it stays a candidate.
                                         landscape.print = axisPrint(0);
                                         twin.print = axisPrint(0);
                                         landscape.rating = 5;
                                     },
                                     "landscape"},
                    NonCandidateCase{"NotRepresentingItsSeries",
                                     [](Shot& landscape, Shot& twin) {
                                         landscape.print = axisPrint(0);
                                         twin.print = axisPrint(0);
                                         // Now the twin represents the series and the landscape
                                         // photo is out. The twin has no labels and cannot take
                                         // the score, so a wins it and comes before the twin
                                         // despite the twin's rating, because the label score is
                                         // compared first.
                                         twin.rating = 5;
                                     },
                                     "a"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
