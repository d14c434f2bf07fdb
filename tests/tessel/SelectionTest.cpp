/*
 * Checks photo selection stage by stage, from the score of a single photo to the finished result
 * with ranks and a recommended count. Photos are described as Shot values, build() turns them into
 * media items, and preprocess() gives those their moments, scenes and series. The clustered items
 * then feed the selection tree, the comparators and the ranking, while the SmartSelection tests
 * start from media items and run the whole path. Many inputs are passed as raw pointers, so a test
 * keeps the owning vector alive for as long as the pointers are used. Rules with several cases are
 * parameterised tests, and two optimised structures are compared with a plain search.
 */
#include "SelectionPhotos.h"

#include "data/IdentifierDigest.h"
#include "runtime/Error.h"
#include "media/MediaClassification.h"
#include "selection/AnalysedValue.h"
#include "selection/DaytimeKeys.h"
#include "selection/EligibleChildren.h"
#include "selection/MediaRanking.h"
#include "selection/MediaScore.h"
#include "selection/MomentClusterer.h"
#include "selection/SelectionTree.h"
#include "selection/SmartSelection.h"
#include "selection/SelectionRows.h"
#include "selection/SmartSelectionPreprocessor.h"
#include "selection/StrategyComparators.h"
#include "text/Utf8.h"
#include "vision/Face.h"
#include "vision/Label.h"
#include "vision/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

using namespace tessel;

namespace {

// Timestamps are in milliseconds, so this is 60 * 60 * 1000.
constexpr int64_t hour = 3600000;
// 2023-05-02 00:00 UTC.
constexpr int64_t may2 = 1682985600000;

// Turns UTF-16 into UTF-8 so that values can be compared with narrow literals and show up readably
// in failure messages.
std::string text(const std::u16string& value)
{
    return Utf8::encode(value);
}

// Media score

struct ScoreCase {
    // Becomes part of the test's name, so it must be unique within its suite and use only
    // characters GoogleTest accepts there.
    const char* name;
    Shot shot;
    float score;
};

// GoogleTest prints parameters through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ScoreCase& c)
{
    return out << c.name;
}

// The id and timestamp are fixed, so two of these shots in one list would share an id. An empty
// face list and an absent aesthetics value are separate cases in the score rules.
Shot scored(int32_t rating, bool favorite, std::vector<float> faces, std::optional<float> aesthetics)
{
    Shot shot = shotAt(u"s", 1000);
    shot.rating = rating;
    shot.favorite = favorite;
    shot.faceQualities = std::move(faces);
    shot.aesthetics = aesthetics;
    return shot;
}

// Takes a copy and leaves rating, flags and aesthetics set, so a test can show that the absence of
// analysis outweighs them.
Shot unanalysed(Shot shot)
{
    shot.analysed = false;
    return shot;
}

class MediaScoreRule : public testing::TestWithParam<ScoreCase> {};

TEST_P(MediaScoreRule, GivesTheScoreOfTheFirstRuleThatApplies)
{
    // The tolerance absorbs rounding when face qualities are averaged; the one value that must
    // match exactly has its own test below.
    EXPECT_NEAR(MediaScore::mediaScore(*GetParam().shot.build()), GetParam().score, 1e-6f);
}

// The cases pin the order of the rules. Without analysis the score is 0 even for a favourite rated
// 5; a favourite then scores 1 even when rated -1; after that the ratings -1, 4 and 5 give fixed
// scores. Otherwise faces and aesthetics decide: faces of 0.5 and 0.7 alone give their mean, 0.6,
// and an aesthetics value of 0.1 pulls that down only to 0.5, so the faces weigh more.
INSTANTIATE_TEST_SUITE_P(
    Rules, MediaScoreRule,
    testing::Values(ScoreCase{"FavouriteRatedMinusOne", scored(-1, true, {}, 0.2f), 1.0f},
                    ScoreCase{"FavouriteWithoutAnalysis", unanalysed(scored(5, true, {}, 0.2f)), 0.0f},
                    ScoreCase{"RatedMinusOne", scored(-1, false, {0.9f}, 0.9f), 0.0f},
                    ScoreCase{"RatedFour", scored(4, false, {0.1f}, 0.1f), 0.998f},
                    ScoreCase{"RatedFive", scored(5, false, {0.1f}, 0.1f), 1.0f},
                    ScoreCase{"NoFacesNoAesthetics", scored(2, false, {}, std::nullopt), 0.0f},
                    ScoreCase{"AestheticsAlone", scored(2, false, {}, 0.7f), 0.7f},
                    ScoreCase{"FacesStandInForAesthetics", scored(0, false, {0.5f, 0.7f}, std::nullopt), 0.6f},
                    ScoreCase{"FacesAndAesthetics", scored(0, false, {0.5f, 0.7f}, 0.1f), 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediaScore, RatingFourIsTheSinglePrecisionValue)
{
    // Compared exactly, because a tolerance of 1e-6 would also accept several neighbouring float
    // values.
    EXPECT_EQ(MediaScore::mediaScore(*scored(4, false, {}, std::nullopt).build()), 0.998f);
}

TEST(MediaScore, FacesThatAreNotAllFacesFailWhenScored)
{
    // The list takes objects of any type, so building it with a label among the faces succeeds.
    // The mismatch only surfaces when the score reads the elements.
    auto faces = ObjectList::readOnly({make<Face>(make<Rect>(0, 0, 1, 1), 0, 0, 0, 0, 0, 0, 0.5f),
                                       Label::create(u"Beach", 0.9f)});
    // Rating 0 and cleared flags keep the earlier score rules from answering before the faces are
    // read. The item is built outside the throw check, so the error has to come from scoring.
    auto item = make<MediaItem>(make<MediaId>(u"a"),
                                make<MediaMetadata>(1, 1, 0, nullptr, false, 0, false, std::nullopt, std::nullopt),
                                make<VisionAttributes>(0.5f, nullptr, nullptr, nullptr, faces, nullptr));
    EXPECT_THROW(MediaScore::mediaScore(*item), TypeMismatchError);
}

// Candidate test

struct CandidateCase {
    const char* name;
    Shot shot;
    // Passed next to the photo because it is a result of preprocessing, not something the photo
    // itself knows.
    bool representsSeries;
    bool candidate;
};

std::ostream& operator<<(std::ostream& out, const CandidateCase& c)
{
    return out << c.name;
}

// Sets just the values the convenience rule weighs against each other: the confidence, the rating
// and the favourite flag.
Shot with(int32_t rating, std::optional<float> convenience, bool favorite = false)
{
    Shot shot = shotAt(u"c", 1000);
    shot.rating = rating;
    shot.convenience = convenience;
    shot.favorite = favorite;
    return shot;
}

// Apart from its size this is the plain photo that passes, so a rejection can only come from the
// resolution.
Shot small()
{
    Shot shot = with(0, std::nullopt);
    shot.width = 1600;
    shot.height = 1200;
    return shot;
}

Shot screenshot()
{
    // Rated 5 and a favourite, the strongest case for a photo, to show that a screenshot is turned
    // down regardless.
    Shot shot = with(5, std::nullopt, true);
    shot.screenshot = true;
    return shot;
}

class CandidateRule : public testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateRule, DecidesWhetherAPhotoMayBeProposed)
{
    EXPECT_EQ(MediaScore::isCandidate(*GetParam().shot.build(), GetParam().representsSeries), GetParam().candidate);
}

// Kept in a variable because two suites run the same cases. A confidence of 0.9 rules a photo out
// at rating 3, but rating 4 or the favourite flag overrides that. The bound is exclusive: exactly
// 0.6 does not yet count as convenience. No rating or favourite flag helps a photo that does not
// represent its series.
const auto candidateCases = testing::Values(CandidateCase{"PlainPhoto", with(0, std::nullopt), true, true},
                    CandidateCase{"ConvenienceRatedThree", with(3, 0.9f), true, false},
                    CandidateCase{"ConvenienceRatedFour", with(4, 0.9f), true, true},
                    CandidateCase{"FavouriteConvenienceRatedZero", with(0, 0.9f, true), true, true},
                    CandidateCase{"ConvenienceAtExactlyTheBound", with(0, 0.6f), true, true},
                    CandidateCase{"NotRepresentingItsSeries", with(5, std::nullopt, true), false, false},
                    CandidateCase{"LowResolution", small(), true, false},
                    CandidateCase{"Screenshot", screenshot(), true, false},
                    CandidateCase{"RatedMinusOne", with(-1, std::nullopt), true, false});

// A named function rather than a lambda, since both suites that use the shared cases need it.
std::string nameOf(const testing::TestParamInfo<CandidateCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, CandidateRule, candidateCases, nameOf);

// Moments

std::vector<std::vector<std::u16string>> momentsOf(const std::vector<Shot>& shots)
{
    // Owns the photos while the moments are read, since clustering takes raw pointers and the
    // moments hand raw pointers back.
    const auto items = build(shots);
    std::vector<std::vector<std::u16string>> moments;
    for (const auto& moment : make<MomentClusterer>()->cluster(pointers(items))) {
        moments.emplace_back();
        for (const MediaItem* item : moment->items())
            moments.back().push_back(item->id()->value());
    }
    return moments;
}

using MomentGroups = std::vector<std::vector<std::u16string>>;

// The limit is inclusive: a gap of 3,600,000 ms keeps the photos together and 3,600,001 ms
// separates them.
TEST(MomentClusterer, AnHourApartIsOneMomentAMillisecondMoreIsTwo)
{
    EXPECT_EQ(momentsOf({shotAt(u"a", 1000), shotAt(u"b", 1000 + hour)}), (MomentGroups{{u"a", u"b"}}));
    EXPECT_EQ(momentsOf({shotAt(u"a", 1000), shotAt(u"b", 1001 + hour)}), (MomentGroups{{u"a"}, {u"b"}}));
}

TEST(MomentClusterer, EqualTimesAreOrderedByIdWhateverTheInputOrder)
{
    const MomentGroups expected{{u"a", u"b", u"c"}};
    // The input is in reverse id order, so the expected order cannot come from a stable sort by
    // time alone.
    EXPECT_EQ(momentsOf({shotAt(u"c", 5000), shotAt(u"b", 5000), shotAt(u"a", 5000)}), expected);
    EXPECT_TRUE(momentsOf({}).empty());
}

TEST(MomentClusterer, AGapThatStandsOutFromItsNeighboursEndsAMoment)
{
    // Bursts a few seconds apart, then a 20-minute break: the break's
    // distance stands out from the window around it.
    std::vector<Shot> shots;
    for (int i = 0; i < 6; ++i)
        shots.push_back(shotAt(u"a" + std::u16string(1, static_cast<char16_t>(u'0' + i)), 1000 + i * 2000));
    // The first burst ends at 11,000 ms and this one starts at 1,200,000 ms. The gap of 1,189,000
    // ms is well under an hour, so the one-hour limit cannot be what splits them.
    for (int i = 0; i < 6; ++i)
        shots.push_back(shotAt(u"b" + std::u16string(1, static_cast<char16_t>(u'0' + i)), 1200000 + i * 2000));
    const auto moments = momentsOf(shots);
    // An assertion that ends the test, because the next line indexes the first moment.
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[0].size(), 6u);
}

// Preprocessing: scenes, series, representatives

std::vector<Ref<ClusteredMediaItem>> preprocess(const std::vector<Ref<MediaItem>>& items)
{
    // Callers often pass a temporary vector and go on reading the photos through value()
    // afterwards, so the clustered items have to keep their photos alive themselves.
    return SmartSelectionPreprocessor::process(pointers(items));
}

// Counts distinct scene ids by their text, not by object, so two items with equal ids in separate
// objects still count as one scene.
std::size_t sceneCount(const std::vector<Ref<ClusteredMediaItem>>& clustered)
{
    std::vector<std::u16string> scenes;
    for (const auto& item : clustered)
        if (std::find(scenes.begin(), scenes.end(), item->sceneId()->value()) == scenes.end())
            scenes.push_back(item->sceneId()->value());
    return scenes.size();
}

struct SceneCase {
    const char* name;
    // The distance is 1 minus the cosine, so 0.631 means 0.369 and 0.629 means 0.371, one on
    // either side of the boundary.
    double cosine;
    std::size_t scenes;
};

std::ostream& operator<<(std::ostream& out, const SceneCase& c)
{
    return out << c.name;
}

class SceneBoundary : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneBoundary, TwoPhotosOfOneMomentSplitAtDistance037)
{
    // The photos are one second apart, so they share a moment and only the prints can separate
    // them.
    Shot a = shotAt(u"a", 1000);
    a.print = axisPrint(0);
    Shot b = shotAt(u"b", 2000);
    b.print = printAtCosine(GetParam().cosine);
    EXPECT_EQ(sceneCount(preprocess(build({a, b}))), GetParam().scenes);
}

INSTANTIATE_TEST_SUITE_P(Distances, SceneBoundary,
                         testing::Values(SceneCase{"Distance0369", 0.631, 1}, SceneCase{"Distance0371", 0.629, 2},
                                         SceneCase{"SimilarPrints", 0.95, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One second apart, the photos share a moment, yet without prints nothing links them into a scene.
// Comparing the first and the last moment id is enough to show that the moment spans the list.
TEST(Preprocessing, PhotosWithoutPrintsFormScenesOfTheirOwn)
{
    const auto clustered = preprocess(build({shotAt(u"a", 1000), shotAt(u"b", 2000), shotAt(u"c", 3000)}));
    EXPECT_EQ(sceneCount(clustered), 3u);
    EXPECT_TRUE(clustered[0]->momentId()->equals(clustered[2]->momentId().get()));
}

TEST(Preprocessing, ScenesNeverSpanTwoMoments)
{
    Shot a = shotAt(u"a", 1000);
    Shot b = shotAt(u"b", 1001 + hour);
    // Identical prints would put both photos into one scene; the gap, one millisecond over an
    // hour, must prevent it.
    a.print = b.print = axisPrint(3);
    const auto clustered = preprocess(build({a, b}));
    EXPECT_EQ(sceneCount(clustered), 2u);
}

// Being alone does not mean going without ids: the moment id equals the one Moment::create derives
// from the same single photo. The series stays null, and the photo represents itself.
TEST(Preprocessing, OnePhotoHasItsOwnMomentAndSceneAndNoSeries)
{
    const auto items = build({shotAt(u"a", 1000)});
    const auto clustered = preprocess(items);
    ASSERT_EQ(clustered.size(), 1u);
    EXPECT_EQ(clustered[0]->value().get(), items[0].get());
    EXPECT_FALSE(clustered[0]->seriesId());
    EXPECT_TRUE(clustered[0]->representsSeries());
    EXPECT_TRUE(clustered[0]->momentId()->equals(Moment::create(items)->id().get()));
    EXPECT_TRUE(preprocess({}).empty());
}

TEST(Preprocessing, TheFirstOfTheBestScoredPhotosRepresentsTheSeries)
{
    std::vector<Shot> shots;
    // The second and third photos tie at 0.9, so the second must win as the first of the best.
    // Choosing the last maximum would make the third represent the series.
    const float scores[] = {0.4f, 0.9f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        Shot shot = shotAt(std::u16string(1, static_cast<char16_t>(u'a' + i)), 1000 + i * 1000);
        shot.print = axisPrint(7);
        shot.aesthetics = scores[i];
        shots.push_back(shot);
    }
    const auto clustered = preprocess(build(shots));
    // Stops the test when there is no series, since the loop below dereferences the series id of
    // the items.
    ASSERT_TRUE(clustered[0]->seriesId());
    for (const auto& item : clustered)
        EXPECT_TRUE(item->seriesId()->equals(clustered[0]->seriesId().get()));
    EXPECT_FALSE(clustered[0]->representsSeries());
    EXPECT_TRUE(clustered[1]->representsSeries());
    EXPECT_FALSE(clustered[2]->representsSeries());
}

// The timestamps are out of order, so grouping by time must not leak into the result. Pointers are
// compared to show that the very same photo objects come back, not equal copies.
TEST(Preprocessing, KeepsTheInputOrderAndObjects)
{
    const auto items = build({shotAt(u"c", 9000), shotAt(u"a", 1000), shotAt(u"b", 5000)});
    const auto clustered = preprocess(items);
    ASSERT_EQ(clustered.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(clustered[i]->value().get(), items[i].get());
}

// Every moment's and scene's id is the digest of its members' ids, whether
// the ids are plain ASCII or not (then the id objects are asked instead of
// the texts held side by side): two bursts of alike photos, some taken at
// one time, in a scrambled list.
class GroupIdsOfIdTexts : public testing::TestWithParam<std::vector<std::u16string>> {};

TEST_P(GroupIdsOfIdTexts, AreTheDigestsOfTheMembersIds)
{
    const std::vector<std::u16string> ids = GetParam();
    std::vector<Shot> shots;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Indices 0, 3, 4 and 6 all land on 5000 ms, index 2 on 3000 ms, and indices 1 and 5 two
        // hours later. Index 3 shares the first moment with even indices but has the other print,
        // so that moment holds two scenes.
        Shot shot = shotAt(ids[i], i % 3 == 0 ? 5000 : 1000 + static_cast<int64_t>(i) * 1000 + (i % 2) * 2 * hour);
        shot.print = axisPrint(i % 2);
        shots.push_back(shot);
    }
    std::reverse(shots.begin(), shots.end());
    const auto clustered = preprocess(build(shots));
    // Regroups the photos by the id that groupOf reads, computes the digest of each group again
    // and compares the two. Members are collected in input order, so the check passes only if the
    // digest does not depend on the order in which a group was built. It returns the number of
    // groups.
    const auto expectDigests = [&clustered](auto groupOf) {
        std::vector<std::u16string> groups;
        std::vector<std::vector<const MediaId*>> members;
        for (const auto& item : clustered) {
            const std::u16string group = groupOf(*item);
            // Equals groups.size() when the group is new; groups and members then grow together,
            // so one index serves both.
            const auto at = std::find(groups.begin(), groups.end(), group) - groups.begin();
            if (static_cast<std::size_t>(at) == groups.size()) {
                groups.push_back(group);
                members.emplace_back();
            }
            members[static_cast<std::size_t>(at)].push_back(item->value()->id().get());
        }
        for (std::size_t g = 0; g < groups.size(); ++g)
            EXPECT_EQ(groups[g], IdentifierDigest::generateId(members[g])) << g;
        return groups.size();
    };
    // The lower bound keeps the check meaningful: putting all photos into one group would
    // otherwise pass.
    EXPECT_GE(expectDigests([](const ClusteredMediaItem& item) { return item.momentId()->value(); }), 2u);
    EXPECT_GE(expectDigests([](const ClusteredMediaItem& item) { return item.sceneId()->value(); }), 2u);
}

// The first list is plain ASCII and the other two mix in characters beyond it. Several ids are
// prefixes of others, such as IMG_1 of IMG_10, which puts the order of ids sharing a timestamp to
// the test.
INSTANTIATE_TEST_SUITE_P(
    Ids, GroupIdsOfIdTexts,
    testing::Values(std::vector<std::u16string>{u"IMG_7", u"IMG_10", u"IMG_1", u"b", u"a", u"IMG_1.jpg", u"c"},
                    std::vector<std::u16string>{u"IMG_7", u"\u0101", u"IMG_1", u"b", u"a", u"\u00e9t\u00e9", u"c"},
                    std::vector<std::u16string>{u"\u0101b", u"a\u0101", u"\u0100", u"ab", u"a", u"b", u"\u0101"}));

// The preprocessing reads what the ranking asks of a photo while it reads
// the photo anyway: an item built from the photo alone must agree, for the
// photo that represents its series and its twin that does not.
class PreprocessedTraits : public testing::TestWithParam<CandidateCase> {};

TEST_P(PreprocessedTraits, EqualThoseReadFromThePhotoItself)
{
    Shot first = GetParam().shot;
    // Both values lie above the 0.7 bound for interesting content, so that trait has a chance to
    // be true.
    first.aesthetics = 0.8f;
    first.interesting = 0.75f;
    first.print = axisPrint(5);
    // Copied before the ids are set, so the twins differ only in id and by one millisecond. With
    // the same print they form a series.
    Shot twin = first;
    first.id = u"c1";
    twin.id = u"c2";
    twin.timestamp = first.timestamp + 1;
    const auto clustered = preprocess(build({first, twin}));
    ASSERT_EQ(clustered.size(), 2u);
    // Exactly one of the twins represents the series, so the loop covers the traits with the flag
    // both set and cleared.
    EXPECT_NE(clustered[0]->representsSeries(), clustered[1]->representsSeries());
    for (const auto& item : clustered) {
        const MediaItem& photo = *item->value();
        EXPECT_EQ(item->timestamp(), photo.metadata()->timestamp());
        EXPECT_EQ(item->score(), MediaScore::mediaScore(photo));
        EXPECT_EQ(item->isScreenshot(), photo.metadata()->screenshot());
        EXPECT_EQ(item->isLowResolution(), MediaClassification::isLowResolution(photo));
        EXPECT_EQ(item->isConvenience(), MediaClassification::isConvenience(photo));
        // Uses the flag that preprocessing found; the flag and the verdict stored in the shared
        // case play no part here.
        EXPECT_EQ(item->isCandidate(), MediaScore::isCandidate(photo, item->representsSeries()));
        // This constructor gets no precomputed traits, so the new item shows what the photo alone
        // yields.
        const auto read = make<ClusteredMediaItem>(item->value(), item->momentId(), item->sceneId(), item->seriesId(),
                                                   item->representsSeries());
        EXPECT_EQ(item->isInteresting(), read->isInteresting());
        EXPECT_EQ(item->convenienceConfidence(), read->convenienceConfidence());
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PreprocessedTraits, candidateCases, nameOf);

// The first x was taken three hours before the other two photos and would have a moment of its
// own. Because it shares an id with the second photo, it takes over that photo's moment, which is
// also the moment of y.
TEST(Preprocessing, PhotosSharingAnIdGetTheLaterMoment)
{
    const auto clustered =
        preprocess(build({shotAt(u"x", 1000), shotAt(u"x", 1000 + 3 * hour), shotAt(u"y", 2000 + 3 * hour)}));
    EXPECT_TRUE(clustered[0]->momentId()->equals(clustered[1]->momentId().get()));
    EXPECT_TRUE(clustered[0]->momentId()->equals(clustered[2]->momentId().get()));
}

// Daytime keys

TEST(DaytimeKeys, TheNightUpToFiveBelongsToTheDayBefore)
{
    // 03:30 on 2 May. The day it belongs to runs from 05:00 on 1 May to 05:00 on 2 May, hence 19
    // hours back from midnight.
    const int64_t nightOfMay2 = may2 + 3 * hour + 30 * 60000;
    const DateRange day = DaytimeKeys::dayOf(nightOfMay2);
    EXPECT_EQ(day.startDate(), static_cast<double>(may2 - 19 * hour));
    EXPECT_EQ(day.endDate(), static_cast<double>(may2 + 5 * hour));
    const DateRange period = DaytimeKeys::periodOf(nightOfMay2);
    EXPECT_EQ(period.startDate(), static_cast<double>(may2 - 3 * hour));
    // A period ends a tenth of a millisecond before the next boundary, while the end of a day is
    // the boundary itself. That is why the text shows 04:59:59.999900.
    EXPECT_EQ(period.endDate(), static_cast<double>(may2 + 5 * hour) - 0.1);
    EXPECT_EQ(text(period.toString()),
              "DateRange(startDate=2023-05-01T21:00:00.000000Z, endDate=2023-05-02T04:59:59.999900Z)");
}

TEST(DaytimeKeys, TheLatestTimestampStillHasKeys)
{
    const int64_t latest = INT64_MAX;
    const DateRange day = DaytimeKeys::dayOf(latest);
    // INT64_MAX has no exact double and is rounded up to 2^63, so the comparison is made between
    // doubles and allows equality.
    EXPECT_LE(day.startDate(), static_cast<double>(latest));
    // Numbers that have no calendar form, here 1e18 and NaN, are printed as plain decimals instead
    // of dates.
    EXPECT_EQ(text(DateRange(1.0e18, NAN).toString()), "DateRange(startDate=1000000000000000000.000000, endDate=nan)");
}

TEST(DaytimeKeys, LateEveningAndTheFollowingNightAreDifferentPeriodsOfOneDay)
{
    const int64_t evening = may2 + 22 * hour;
    // 26 hours after midnight is 02:00 on 3 May, which still belongs to the day that began at
    // 05:00 on 2 May.
    const int64_t night = may2 + 26 * hour;
    EXPECT_TRUE(DaytimeKeys::dayOf(evening).equals(DaytimeKeys::dayOf(night)));
    EXPECT_FALSE(DaytimeKeys::periodOf(evening).equals(DaytimeKeys::periodOf(night)));
    // Noon and 16:59 share a period.
    EXPECT_TRUE(DaytimeKeys::periodOf(may2 + 12 * hour).equals(DaytimeKeys::periodOf(may2 + 16 * hour + 59 * 60000)));
}

// Selection tree

// Days P, Q and R with 6, 2 and 2 photos, one moment and one scene each.
std::vector<Ref<ClusteredMediaItem>> threeDays()
{
    std::vector<Shot> shots;
    // The letter becomes the first character of the photo ids, which is how dayOrder() tells the
    // days apart later. The photos of a day start at 10:00, well away from the 05:00 boundary
    // between days.
    const std::pair<char16_t, int> days[] = {{u'P', 6}, {u'Q', 2}, {u'R', 2}};
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < days[d].second; ++i)
            shots.push_back(shotAt(std::u16string(1, days[d].first) + std::u16string(1, static_cast<char16_t>(u'0' + i)),
                                   may2 + d * 24 * hour + 10 * hour + i * 1000));
    return preprocess(build(shots));
}

std::u16string dayOrder(PickStrategy pick)
{
    // Must outlive the loop below, because the items and the picks are raw pointers into it.
    const auto clustered = threeDays();
    std::vector<const ClusteredMediaItem*> items;
    for (const auto& item : clustered)
        items.push_back(item.get());
    PhotoSelectionStrategy strategy;
    // Only the day level is changed; the other levels keep their defaults.
    strategy.pickStrategyDays = pick;
    std::u16string order;
    for (const ClusteredMediaItem* item : SelectionTree::pickByTree(items, strategy))
        order += item->value()->id()->value()[0];
    return order;
}

TEST(SelectionTree, EqualDistributionVisitsDaysByTheirShare)
{
    // The days hold 6, 2 and 2 of the 10 photos. The first five picks take three from P and one
    // each from Q and R, the same 3:1:1 ratio as the whole. After seven picks Q and R are used up,
    // and P fills the rest.
    EXPECT_EQ(text(dayOrder(PickStrategy::PICK_BY_EQUAL_DISTRIBUTION)), "PQRPPQRPPP");
}

TEST(SelectionTree, RoundRobinVisitsDaysInTurn)
{
    // Two full rounds of P, Q and R empty the two smaller days, so the last four picks can only
    // come from P, regardless of share.
    EXPECT_EQ(text(dayOrder(PickStrategy::PICK_BY_ROUND_ROBIN)), "PQRPQRPPPP");
}

TEST(SelectionTree, PhotosOfOneSceneLeaveByDescendingScoreTiesInInputOrder)
{
    std::vector<Shot> shots;
    // With a to d scored in this order, b and d tie at 0.9 and b was given first, so the expected
    // order is b, d, c, a.
    const float scores[] = {0.2f, 0.9f, 0.5f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        Shot shot = shotAt(std::u16string(1, static_cast<char16_t>(u'a' + i)), 1000 + i * 1000);
        shot.aesthetics = scores[i];
        shot.print = printAtCosine(0.5 + 0.1 * i);
        shots.push_back(shot);
    }
    // Prints stay in one scene without being similar: no series.
    const auto clustered = preprocess(build(shots));
    // The ordering below says something about one scene only if the prints really kept the photos
    // together.
    ASSERT_EQ(sceneCount(clustered), 1u);
    std::vector<const ClusteredMediaItem*> items;
    for (const auto& item : clustered)
        items.push_back(item.get());
    std::string order;
    for (const ClusteredMediaItem* item : SelectionTree::pickByTree(items, PhotoSelectionStrategy{}))
        order += static_cast<char>(item->value()->id()->value()[0]);
    EXPECT_EQ(order, "bdca");
    EXPECT_TRUE(SelectionTree::pickByTree({}, PhotoSelectionStrategy{}).empty());
}

// Comparators

// A scene node of the items, beside the rows it points to.
struct RowNode {
    SelectionRows rows;
    // Holds pointers to the rows above, so the node is only usable while those rows exist.
    SelectionNode node;

    // Returns a reference into this object. When it is called on the result of nodeOf(), the
    // reference has to be used within the same full expression.
    const SelectionPhotos& mediaItems() const { return node.mediaItems(); }
    // Lets the result of nodeOf() be passed directly where the comparators expect a SelectionNode.
    operator const SelectionNode&() const { return node; }
};

RowNode nodeOf(const std::vector<Ref<ClusteredMediaItem>>& items)
{
    std::vector<const ClusteredMediaItem*> pointers;
    for (const auto& item : items)
        pointers.push_back(item.get());
    RowNode made{SelectionRows::of(pointers), {}};
    // Taken from the rows already stored in the returned object, so the node refers to the rows it
    // travels with.
    const auto rows = made.rows.pointers();
    made.node.photos.assign(rows.begin(), rows.end());
    return made;
}

// A negative result puts the first argument in front, as with any three-way comparison.
TEST(StrategyComparators, LargerNodeFirstEqualSizesTie)
{
    const auto five = preprocess(build({shotAt(u"a", 1), shotAt(u"b", 2), shotAt(u"c", 3), shotAt(u"d", 4), shotAt(u"e", 5)}));
    const auto three = preprocess(build({shotAt(u"f", 1), shotAt(u"g", 2), shotAt(u"h", 3)}));
    const auto size = SortStrategyNode::COMPARE_BY_PRIMARY_SIZE_DESC;
    EXPECT_LT(StrategyComparators::compareByNodeStrategy(size, nodeOf(five), nodeOf(three)), 0);
    EXPECT_GT(StrategyComparators::compareByNodeStrategy(size, nodeOf(three), nodeOf(five)), 0);
    EXPECT_EQ(StrategyComparators::compareByNodeStrategy(size, nodeOf(three), nodeOf(three)), 0);
}

// Only the first photo counts. The others fail one condition each: no aesthetics value, a value of
// exactly 0.7 where more is needed, and no analysis at all.
TEST(StrategyComparators, InterestingContentNeedsBothValuesAboveSevenTenths)
{
    Shot counted = shotAt(u"a", 1);
    counted.interesting = 0.8f;
    counted.aesthetics = 0.71f;
    Shot noScore = counted;
    noScore.aesthetics.reset();
    Shot atBound = counted;
    atBound.interesting = 0.7f;
    const auto items = preprocess(build({counted, noScore, atBound, unanalysed(counted)}));
    EXPECT_EQ(StrategyComparators::interestContent(nodeOf(items).mediaItems()), 1);
}

TEST(StrategyComparators, ASeriesCountsAsNearDuplicatesWhenItLastsLongerThan200Ms)
{
    // Three series lasting 150, 201 and 200 ms.
    std::vector<Shot> shots;
    // The starts are minutes apart and each pair gets a print axis of its own, so the pairs cannot
    // run together into one series.
    const int64_t starts[] = {1000, 500000, 1000000};
    const int64_t lengths[] = {150, 201, 200};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 2; ++i) {
            Shot shot = shotAt(std::u16string(1, static_cast<char16_t>(u'a' + 2 * s + i)), starts[s] + i * lengths[s]);
            shot.print = axisPrint(static_cast<std::size_t>(s));
            shots.push_back(shot);
        }
    const auto items = preprocess(build(shots));
    // Only the series of 201 ms counts; 200 ms is exactly the limit and stays out.
    EXPECT_EQ(StrategyComparators::nearDuplicateSize(nodeOf(items).mediaItems()), 1);
    // The span runs from the first photo at 1000 ms to the last at 1,000,200 ms, across all three
    // series.
    EXPECT_EQ(StrategyComparators::timePeriod(nodeOf(items).mediaItems()), 1000200 - 1000);
}

TEST(StrategyComparators, TimePeriodIgnoresOrder)
{
    const auto items = preprocess(build({shotAt(u"a", 1000), shotAt(u"b", 400), shotAt(u"c", 2500)}));
    // The earliest and latest times are 400 and 2500 ms, giving 2100. Subtracting the first item's
    // time from the last would give 1500.
    EXPECT_EQ(StrategyComparators::timePeriod(nodeOf(items).mediaItems()), 2100);
}

TEST(StrategyComparators, MaxScoreFavouriteBeforeRatedFour)
{
    const auto favourite = preprocess(build({scored(0, true, {}, std::nullopt)}));
    const auto ratedFour = preprocess(build({scored(4, false, {}, std::nullopt)}));
    const auto byScore = SortStrategyNode::COMPARE_BY_MAX_MEDIA_SCORE;
    // A favourite scores 1.0 and a rating of 4 scores 0.998, so the two nodes differ by only
    // 0.002.
    EXPECT_LT(StrategyComparators::compareByNodeStrategy(byScore, nodeOf(favourite), nodeOf(ratedFour)), 0);
    // A node without photos has no key and goes last.
    EXPECT_GT(StrategyComparators::compareByNodeStrategy(byScore, nodeOf({}), nodeOf(ratedFour)), 0);
}

// Media ranking

std::vector<std::string> rankedIds(const std::vector<Ref<MediaItem>>& items)
{
    std::vector<std::string> ids;
    // The cast relies on the ranked values being the clustered items that were passed in; the
    // photo itself is one value() further down.
    for (const auto& ranked : make<MediaRanking>(PhotoSelectionStrategy{})->rank(preprocess(items)))
        ids.push_back(text(static_cast<const ClusteredMediaItem&>(*ranked->value()).value()->id()->value()));
    return ids;
}

TEST(MediaRanking, CountChecksComeAfterTheEmptyTest)
{
    const auto ranking = make<MediaRanking>(PhotoSelectionStrategy{});
    const auto three = preprocess(build({shotAt(u"a", 1), shotAt(u"b", 2), shotAt(u"c", 3)}));
    // Asking for 5 of an empty list returns an empty result rather than an error, because the
    // empty list is dealt with first.
    EXPECT_TRUE(ranking->rank({}, 5).empty());
    EXPECT_TRUE(ranking->rank(three, 0).empty());
    EXPECT_EQ(ranking->rank(three, 2).size(), 2u);
    try {
        ranking->rank(three, 4);
        // FAIL records a failure and returns without throwing, so the handler below cannot swallow
        // it.
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Can't request items above the given list size of `mediaItems`.");
    }
    try {
        ranking->rank(three, -1);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Requested element count -1 is less than zero.");
    }
}

TEST(MediaRanking, ScreenshotsLastLowResolutionAfterRejects)
{
    // A favourite rated 5 that still has to end up last. The small photo has the earliest
    // timestamp, so its place behind the reject cannot come from time order.
    Shot shot = screenshot();
    shot.id = u"shot";
    Shot lowRes = small();
    lowRes.id = u"small";
    lowRes.timestamp = 1;
    Shot reject = shotAt(u"reject", 2);
    reject.rating = -1;
    Shot good = shotAt(u"good", 3);
    EXPECT_EQ(rankedIds(build({shot, lowRes, reject, good})),
              (std::vector<std::string>{"good", "reject", "small", "shot"}));
}

// The first two are rejected for a confidence above 0.6 without a rating to save them, the third
// for its rating of -1. Within the rejects a lower confidence ranks higher, and no confidence at
// all ranks highest. The expected order is the reverse of the time order, so time cannot explain
// it.
TEST(MediaRanking, KeptRejectsByConvenienceConfidenceAbsentFirst)
{
    Shot strong = with(0, 0.9f);
    strong.id = u"c9";
    strong.timestamp = 1;
    Shot weak = with(0, 0.7f);
    weak.id = u"c7";
    weak.timestamp = 2;
    Shot plain = unanalysed(shotAt(u"r", 3));
    plain.rating = -1;
    EXPECT_EQ(rankedIds(build({strong, weak, plain})), (std::vector<std::string>{"r", "c7", "c9"}));
}

TEST(MediaRanking, BestOfEverySceneComesBeforeTheRest)
{
    // Two scenes far apart; each has a best photo.
    std::vector<Shot> shots;
    // The best photos are b with 0.8 in the first scene and d with 0.9 in the second. The scenes
    // keep their order, so b leads although d scores higher.
    const float scores[] = {0.3f, 0.8f, 0.6f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        Shot shot = shotAt(std::u16string(1, static_cast<char16_t>(u'a' + i)), (i / 2) * 3 * hour + (i % 2) * 1000);
        shot.aesthetics = scores[i];
        // A cosine of 0.7 is a distance of 0.3, inside the 0.37 limit, so both photos of a pair
        // stay in one scene.
        shot.print = printAtCosine(i % 2 == 0 ? 1.0 : 0.7);
        shots.push_back(shot);
    }
    const auto ids = rankedIds(build(shots));
    ASSERT_EQ(ids.size(), 4u);
    // Only the first two places are checked; the order of the remaining photos is left open.
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 2), (std::vector<std::string>{"b", "d"}));
}

TEST(MediaRanking, AnEqualCandidateTwiceIsRankedOnce)
{
    // The same object appears twice, so the clustered items are equal and the ranking returns
    // fewer entries than it was given.
    const auto item = shotAt(u"a", 1000).build();
    const auto clustered = preprocess({item, item});
    EXPECT_EQ(make<MediaRanking>(PhotoSelectionStrategy{})->rank(clustered).size(), 1u);
}

// Smart selection

struct CountCase {
    const char* name;
    std::vector<Shot> shots;
    int32_t count;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c)
{
    return out << c.name;
}

// Deals the photos out to the scenes in turn. Scenes are two hours apart and therefore in
// different moments. With 40 scenes, photo 85 goes to scene 5 and is the third there: 1000 ms plus
// ten hours plus 2000 ms.
std::vector<Shot> candidates(int count, int scenes)
{
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        const int scene = i % scenes;
        Shot shot = shotAt(u"p" + Utf8::decode(std::to_string(i)), 1000 + scene * 2 * hour + (i / scenes) * 1000);
        // When there are as many scenes as photos no print is needed, since a photo without one
        // forms its own scene. Otherwise the remainder limits the axis to 0 to 159; scenes that
        // share an axis are hundreds of hours apart and cannot merge.
        if (scenes < count)
            shot.print = axisPrint(static_cast<std::size_t>(scene % 160));
        shots.push_back(shot);
    }
    return shots;
}

// Gives each photo a scene of its own and a rating of -1, so the list has many scenes but no
// candidates.
std::vector<Shot> rejects(int count)
{
    auto shots = candidates(count, count);
    for (Shot& shot : shots)
        shot.rating = -1;
    return shots;
}

class RecommendedCount : public testing::TestWithParam<CountCase> {};

TEST_P(RecommendedCount, CountsScenesOfCandidatesWithinItsBounds)
{
    const auto items = build(GetParam().shots);
    EXPECT_EQ(make<SmartSelection>()->select(pointers(items))->recommendedCount(), GetParam().count);
}

// Up to 26 photos the count is the size of the list, whether or not they are candidates or share a
// scene. Beyond that it is the number of scenes with candidates, held between 26 and 375: 27
// rejects have none and are raised to 26, 400 scenes are cut to 375, and 40 scenes stay 40.
INSTANTIATE_TEST_SUITE_P(Sizes, RecommendedCount,
                         testing::Values(CountCase{"Empty", {}, 0}, CountCase{"OneReject", rejects(1), 1},
                                         CountCase{"TwoRejects", rejects(2), 2},
                                         CountCase{"TwentySix", candidates(26, 1), 26},
                                         CountCase{"TwentySevenRejects", rejects(27), 26},
                                         CountCase{"FourHundredScenes", candidates(400, 400), 375},
                                         CountCase{"FortyScenes", candidates(300, 40), 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmartSelection, ValuesKeepTheInputOrderAndRanksArePermuted)
{
    std::vector<Shot> shots;
    // Shuffled times make the rank order differ from the input order that the values must keep.
    const int64_t times[] = {9, 3, 7, 1, 5, 2, 8};
    for (int i = 0; i < 7; ++i)
        shots.push_back(shotAt(u"i" + Utf8::decode(std::to_string(i)), times[i] * 1000));
    const auto items = build(shots);
    const auto result = make<SmartSelection>()->select(pointers(items));
    ASSERT_EQ(result->values()->size(), 7);
    std::vector<int32_t> ranks;
    for (int32_t i = 0; i < 7; ++i) {
        const auto& value = static_cast<const AnalysedValue&>(*result->values()->at(i));
        EXPECT_EQ(value.value().get(), items[static_cast<std::size_t>(i)].get());
        ranks.push_back(value.rank());
    }
    // Sorted, the ranks must be exactly 0 to 6, so none is skipped or given twice. Which photo
    // gets which rank is not fixed here.
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

// Even a reject gets rank 0 when it is the only photo.
TEST(SmartSelection, OnePhotoIsRankedFirstAndStandsForItself)
{
    const auto items = build({rejects(1)});
    const auto result = make<SmartSelection>()->select(pointers(items));
    const auto& value = static_cast<const AnalysedValue&>(*result->values()->at(0));
    EXPECT_EQ(value.rank(), 0);
    EXPECT_FALSE(value.seriesId());
    EXPECT_TRUE(value.representsSeries());
    EXPECT_NE(text(value.toString()).find(", seriesId=null, representsSeries=true)"), std::string::npos);
}

// The gap between the first two photos is almost the whole range of the timestamp type, and the
// day keys are taken at its very top. The count is 3 because the list is below the minimum.
TEST(SmartSelection, TheEarliestAndLatestTimestampsAreSelected)
{
    const auto items = build({shotAt(u"first", 1), shotAt(u"last", INT64_MAX), shotAt(u"late", INT64_MAX - 1)});
    const auto result = make<SmartSelection>()->select(pointers(items));
    EXPECT_EQ(result->values()->size(), 3);
    EXPECT_EQ(result->recommendedCount(), 3);
}

// Both photos called x carry one rank, so ranks form a permutation of the positions only when the
// ids are distinct.
TEST(SmartSelection, PhotosSharingAnIdBothGetTheLaterRank)
{
    const auto items = build({shotAt(u"x", 1000), shotAt(u"y", 2000), shotAt(u"x", 3000)});
    const auto result = make<SmartSelection>()->select(pointers(items));
    const auto rankOf = [&](int32_t i) { return static_cast<const AnalysedValue&>(*result->values()->at(i)).rank(); };
    EXPECT_EQ(rankOf(0), rankOf(2));
    EXPECT_NE(rankOf(0), rankOf(1));
}

// The two lists are built separately and share no photo objects, so equality and hash must rest on
// values rather than on identity.
TEST(SmartSelection, TheSameCollectionGivesTheSameResult)
{
    const auto first = build(candidates(60, 7));
    const auto second = build(candidates(60, 7));
    const auto a = make<SmartSelection>()->select(pointers(first));
    const auto b = make<SmartSelection>()->select(pointers(second));
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hashCode(), b->hashCode());
}

// A child of weight w with p picks is owed one after k picks where
// w > p / k in single precision; the first such k, found by trying each,
// is what the tree of a many-children node must hold for it.
struct OwedCase {
    float weight;
    // The number of times the child has already been chosen, p in the rule above.
    int32_t picked;
};

// GoogleTest finds this function by the argument's type and uses it to describe a case. The suite
// has no name generator, so this text is what identifies a failing case.
void PrintTo(const OwedCase& c, std::ostream* out)
{
    *out << "weight " << c.weight << ", picked " << c.picked;
}

class OwedFrom : public testing::TestWithParam<OwedCase> {};

TEST_P(OwedFrom, IsTheFirstNumberOfPicksAfterWhichTheScanFindsTheChildOwed)
{
    const OwedCase c = GetParam();
    // Has to exceed the largest answer among the cases. Weight 1e-4 with 7 picks comes due only
    // after about 70,000 picks.
    constexpr int64_t tried = 300000;
    // Stays at never when no number of picks satisfies the rule, as with a weight of zero or
    // below.
    int64_t first = EligibleChildren::never;
    // Starts at 1 because the quotient divides by k. Both operands are converted to float first,
    // since the answer must match single precision rather than exact arithmetic.
    for (int64_t k = 1; k <= tried && first == EligibleChildren::never; ++k)
        if (c.weight > static_cast<float>(c.picked) / static_cast<float>(k))
            first = k;
    EXPECT_EQ(EligibleChildren::owedFrom(c.weight, c.picked), first);
}

// The comparison is strict, so equality is not enough: weight 0.5 with 1 pick is owed from k = 3,
// because 1 / 2 only equals the weight. A child without picks and with a positive weight is owed
// from k = 1.
INSTANTIATE_TEST_SUITE_P(Weights, OwedFrom,
                         testing::Values(OwedCase{0.5f, 0}, OwedCase{0.5f, 1}, OwedCase{0.5f, 7},
                                         OwedCase{1.0f / 3.0f, 1}, OwedCase{1.0f / 3.0f, 5}, OwedCase{0.1f, 3},
                                         OwedCase{0.0999999f, 100}, OwedCase{1e-4f, 7}, OwedCase{1.0f, 1},
                                         OwedCase{0.0f, 0}, OwedCase{0.0f, 4}, OwedCase{-0.25f, 2}));

TEST(EligibleChildren, FirstOwedIsTheFirstInRangeThatLookingAtEachFinds)
{
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // 31 and 33 lie on either side of a power of two, and 1 is the smallest tree.
    for (const int32_t count : {1, 2, 31, 33, 100}) {
        EligibleChildren tree;
        tree.build(count);
        // A plain copy of what the tree should hold. It starts with every child at never, so the
        // first queries also check the state that build() leaves behind.
        std::vector<int64_t> owed(static_cast<std::size_t>(count), EligibleChildren::never);
        for (int step = 0; step < 400; ++step) {
            const auto child = static_cast<int32_t>(random() % static_cast<unsigned>(count));
            // About one value in five is never, and children are set repeatedly, so stored values
            // go down as well as up.
            const int64_t value = random() % 5 == 0 ? EligibleChildren::never : static_cast<int64_t>(random() % 50);
            tree.set(child, value);
            owed[static_cast<std::size_t>(child)] = value;
            const auto from = static_cast<int32_t>(random() % static_cast<unsigned>(count + 1));
            // The end is exclusive and may equal count. Both ends are drawn independently, so from
            // can reach or pass to; such an empty range must give -1.
            const auto to = static_cast<int32_t>(random() % static_cast<unsigned>(count + 1));
            const auto k = static_cast<int64_t>(random() % 50);
            int32_t expected = -1;
            for (int32_t i = from; i < to && expected < 0; ++i)
                if (owed[static_cast<std::size_t>(i)] <= k)
                    expected = i;
            // Ends the test at the first mismatch, since later steps would only repeat it. The
            // message names the size and the range.
            ASSERT_EQ(tree.firstOwed(from, to, k), expected) << count << " children, " << from << ".." << to;
        }
    }
}

} // namespace
