/*
 * Holds the series detector to a slow, literal version of its own joining rule. Seeded generators
 * make photos with repeated timestamps and prints of varying likeness; plainSeries and
 * detectedSeries turn them into lists of the same shape, which must be equal in ids, members and
 * order. Further tests look at the candidate pairs, at the similar pairs and at a detector that is
 * told some answers beforehand. The detector works on pointers into the photo vectors, so those
 * must stay alive and unchanged during a test.
 */
#include "data/IdentifierDigest.h"
#include "data/TypedIdentifier.h"
#include "statistics/Combinations.h"
#include "vision/FeaturePrintSimilarity.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/SeriesDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace tessel;

namespace {

// The print may be null, which stands for a photo without one.
struct Photo {
    Ref<MediaId> id;
    int64_t timestamp;
    Ref<FeaturePrint> print;
};

using Detector = SeriesDetector<const Photo*>;

// Reads id, timestamp and print straight from the photo. The pointers it hands to the detector are
// borrowed from the photo's own references.
Detector detector()
{
    return Detector([](const Photo* p) { return p->id.get(); }, [](const Photo* p) { return p->timestamp; },
                    [](const Photo* p) { return p->print.get(); });
}

// Points into the vector itself: adding photos afterwards or letting the vector go makes the
// result invalid.
std::vector<const Photo*> pointersTo(const std::vector<Photo>& photos)
{
    std::vector<const Photo*> pointers;
    for (const Photo& photo : photos)
        pointers.push_back(&photo);
    return pointers;
}

// Series detection done the plain way: every candidate pair compared, in
// order, joined as the rule says.
std::vector<std::vector<std::u16string>> plainSeries(const std::vector<const Photo*>& photos)
{
    std::vector<ClusterItem<const Photo*>> items;
    for (const Photo* photo : photos)
        items.push_back({photo, nullptr});
    // The pairs point into items, so an id set for one pair is seen by all later pairs with the
    // same photo. That is why the vector is filled completely first and why the order of the pairs
    // affects the outcome.
    for (const auto& [a, b] : detector().generateNeighboursByTimestamp(items)) {
        // Pairs that are not similar leave both photos as they are; a photo without any similar
        // partner ends up in no series.
        if (!FeaturePrintSimilarity::isSimilar(a->value->print.get(), b->value->print.get()))
            continue;
        // The first photo's series wins, then the second's, and a new id is made from both photos
        // if neither has one. If the two are in different series, only b moves over: with w and z
        // in S2 and y in S1, the pair (y, z) puts z into S1 while w stays in S2. Series are not
        // merged as a whole.
        Ref<SeriesId> id = a->seriesId ? a->seriesId : b->seriesId;
        if (!id)
            id = make<SeriesId>(IdentifierDigest::generateId({a->value->id.get(), b->value->id.get()}));
        a->seriesId = id;
        b->seriesId = id;
    }
    // Series are listed by their first member in input order. Each entry starts with the series
    // id, followed by the ids of its members, also in input order.
    std::vector<std::u16string> keys;
    std::vector<std::vector<std::u16string>> series;
    for (const auto& item : items) {
        if (!item.seriesId)
            continue;
        const auto at = std::find(keys.begin(), keys.end(), item.seriesId->value());
        if (at == keys.end()) {
            keys.push_back(item.seriesId->value());
            series.push_back({item.seriesId->value()});
        }
        // Looks the key up again, since adding a key may have moved the vector's storage and left
        // the earlier iterator invalid.
        series[static_cast<std::size_t>(std::find(keys.begin(), keys.end(), item.seriesId->value()) - keys.begin())]
            .push_back(item.value->id->value());
    }
    return series;
}

// A detector told, as scene detection tells it, whether photos that are
// neighbours in time-then-id order are similar.
Detector detectorKnowingNeighbours(const std::vector<const Photo*>& photos)
{
    std::vector<const Photo*> sorted(photos);
    // Ties in time are settled by id, so that which photos count as neighbours does not depend on
    // the input order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Photo* a, const Photo* b) {
        return a->timestamp != b->timestamp ? a->timestamp < b->timestamp : a->id->compareTo(*b->id) < 0;
    });
    std::map<const Photo*, std::size_t> placeOf;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        placeOf[sorted[i]] = i;
    // Copies the map into the function, because the returned detector uses it after this call has
    // ended. Asking about a photo that was not in the given list throws.
    const auto known = [placeOf](const Photo* a, const Photo* b) -> std::optional<bool> {
        const std::size_t pa = placeOf.at(a), pb = placeOf.at(b);
        // Answers just for photos in adjacent places whose prints can be measured: places 3 and 4
        // get an answer, 3 and 5 get none, which leaves the comparison to the detector. Adding 1
        // on either side avoids subtracting unsigned places, which would wrap around.
        if ((pa + 1 != pb && pb + 1 != pa) || !FeaturePrintSimilarity::isMeasured(a->print.get(), b->print.get()))
            return std::nullopt;
        const double distance = FeaturePrintSimilarity::similarityDistance(a->print.get(), b->print.get());
        return FeaturePrintSimilarity::isSimilarAtDistance(a->print.get(), b->print.get(), distance);
    };
    return Detector([](const Photo* p) { return p->id.get(); }, [](const Photo* p) { return p->timestamp; },
                    [](const Photo* p) { return p->print.get(); }, known);
}

// The default needs the leading "::" because the parameter of the same name is already in scope
// there and would hide the function.
std::vector<std::vector<std::u16string>> detectedSeries(const std::vector<const Photo*>& photos,
                                                        const Detector& detector = ::detector())
{
    std::vector<std::vector<std::u16string>> series;
    for (const auto& found : detector.process(photos)) {
        // The same shape as plainSeries gives, id first and members after it, so that a single
        // comparison covers everything.
        series.push_back({found.id->value()});
        for (const Photo* photo : found.values)
            series.back().push_back(photo->id->value());
    }
    return series;
}

// A collection whose timestamps fall into few groups, one of them large,
// with prints around a few directions so that similarity is near its
// threshold for many pairs; some prints are absent or zero.
std::vector<Photo> collection(uint32_t seed, std::size_t count)
{
    // A fixed seed makes a failing collection come back on the next run with the same standard
    // library.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<std::vector<float>> directions(6, std::vector<float>(MobileNetFeaturePrint::featureSize));
    for (auto& direction : directions)
        for (float& value : direction)
            value = unit(random);
    std::vector<Photo> photos;
    for (std::size_t i = 0; i < count; ++i) {
        Photo photo;
        // The second character is unique to the index. The letter in front repeats after 26
        // photos, so id order differs from input order: photo 26 starts with 'A' and sorts before
        // photo 1 with 'B'.
        photo.id = make<MediaId>(u"p" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                 std::u16string(1, static_cast<char16_t>(0x100 + i)));
        // A third of the photos go to 500 outright and the others spread over 0 to 1100 in steps
        // of 100, where 500 can come up again. That puts about 39 in 100 photos into the one large
        // group.
        photo.timestamp = random() % 3 == 0 ? 500 : static_cast<int64_t>(random() % 12) * 100;
        const auto kind = random() % 20;
        // About one photo in twenty has no print and another one in twenty has a print of zeros,
        // which has no direction to compare.
        if (kind == 0) {
            photo.print = nullptr;
        } else if (kind == 1) {
            photo.print = make<MobileNetFeaturePrint>(std::vector<float>(MobileNetFeaturePrint::featureSize, 0.0f));
        } else {
            const auto& direction = directions[random() % directions.size()];
            // The noise ranges from 0.2 to just under 0.8 of the size of the direction's own
            // values, so photos of one direction may or may not be found similar.
            const float noise = 0.2f + 0.6f * static_cast<float>(random() % 100) / 100.0f;
            std::vector<float> values(direction);
            for (float& value : values)
                value += noise * unit(random);
            photo.print = make<MobileNetFeaturePrint>(std::move(values));
        }
        photos.push_back(std::move(photo));
    }
    return photos;
}

class SeriesDetection : public testing::TestWithParam<uint32_t> {};

TEST_P(SeriesDetection, EqualsComparingEveryCandidatePairInOrder)
{
    const auto photos = collection(GetParam(), 240);
    const std::vector<const Photo*> pointers = pointersTo(photos);
    const auto expected = plainSeries(pointers);
    // Guards against an empty success: with no series on either side the comparison below would
    // prove nothing.
    EXPECT_GT(expected.size(), 3u);
    EXPECT_EQ(detectedSeries(pointers), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeriesDetection, testing::Values(1u, 2u, 3u));

// Timestamp groups of given sizes whose photos are, with the given share,
// slight variations of a few burst prints (alike) and otherwise prints of
// their own; a few have no print. Input order is shuffled across groups.
struct Groups {
    // One entry per timestamp: group g gets this many photos, all at g * 1000.
    std::vector<std::size_t> sizes;
    // The chance, from 0 to 1, that a photo with a print is a variation of a burst.
    double alikeShare;
};

std::vector<Photo> groupedCollection(uint32_t seed, const Groups& groups)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const auto randomValues = [&] {
        std::vector<float> values(MobileNetFeaturePrint::featureSize);
        for (float& value : values)
            value = unit(random);
        return values;
    };
    // Calls inside braces run from left to right, so the random draws always reach the three
    // bursts in the same order.
    const std::vector<std::vector<float>> bursts{randomValues(), randomValues(), randomValues()};
    std::vector<Photo> photos;
    for (std::size_t g = 0; g < groups.sizes.size(); ++g) {
        for (std::size_t i = 0; i < groups.sizes[g]; ++i) {
            Photo photo;
            photo.id = make<MediaId>(u"g" + std::u16string(1, static_cast<char16_t>(u'a' + g)) + u"-" +
                                     std::u16string(1, static_cast<char16_t>(0x100 + i)));
            photo.timestamp = static_cast<int64_t>(g) * 1000;
            if (random() % 40 == 0) {
                photo.print = nullptr;
            } else if (chance(random) < groups.alikeShare) {
                // Even groups use the first burst alone, since a remainder by 1 is 0, and odd
                // groups pick among all three. Neighbouring groups can therefore hold alike
                // photos, which joins series across timestamps.
                std::vector<float> values = bursts[random() % (g % 2 == 0 ? 1 : bursts.size())];
                // The product of two chances leans towards small values, 0.25 on average, so the
                // noise is mostly slight, around 0.145, yet can come close to 0.52.
                const float noise = 0.02f + 0.5f * static_cast<float>(chance(random) * chance(random));
                for (float& value : values)
                    value += noise * unit(random);
                photo.print = make<MobileNetFeaturePrint>(std::move(values));
            } else {
                photo.print = make<MobileNetFeaturePrint>(randomValues());
            }
            photos.push_back(std::move(photo));
        }
    }
    // Mixes the groups so that input order says nothing about time, and the detector has to do its
    // own grouping.
    std::shuffle(photos.begin(), photos.end(), random);
    return photos;
}

class SeriesOfGroups : public testing::TestWithParam<std::tuple<uint32_t, Groups>> {};

// Large windows of alike photos are joined from nearest partners, others
// pair by pair; the series, their ids and members must not tell which.
TEST_P(SeriesOfGroups, EqualJoiningEveryCandidatePairInOrder)
{
    const auto& [seed, groups] = GetParam();
    const auto photos = groupedCollection(seed, groups);
    const std::vector<const Photo*> pointers = pointersTo(photos);
    EXPECT_EQ(detectedSeries(pointers), plainSeries(pointers));
}

// Neighbours whose similarity the detector is told are not compared again;
// the series must not tell the difference.
TEST_P(SeriesOfGroups, EqualWhenToldTheSimilarityOfTimeNeighbours)
{
    const auto& [seed, groups] = GetParam();
    const auto photos = groupedCollection(seed, groups);
    const std::vector<const Photo*> pointers = pointersTo(photos);
    EXPECT_EQ(detectedSeries(pointers, detectorKnowingNeighbours(pointers)), plainSeries(pointers));
}

// Four seeds with seven group lists give 28 collections for each of the two tests above. Among
// them are one huge group between two single photos, large windows beside tiny ones, and shares of
// alike photos from 0.1 to 1.0.
INSTANTIATE_TEST_SUITE_P(Randomised, SeriesOfGroups,
                         testing::Combine(testing::Values(11u, 12u, 13u, 14u),
                                          testing::Values(Groups{{1, 300, 1}, 1.0}, Groups{{40, 150, 30, 90}, 0.95},
                                                          Groups{{120, 120, 120}, 0.6},
                                                          Groups{{60, 4, 200, 3, 70}, 0.98},
                                                          Groups{{100, 100}, 0.1}, Groups{{17, 18, 200}, 0.8},
                                                          Groups{{40, 50, 60, 45, 55}, 0.97})));

// The candidate pairs are every window's pairs as Combinations of two
// gives them, window after window; the detector's own loops must agree.
TEST(SeriesDetection, CandidatePairsAreEachWindowsCombinationsOfTwo)
{
    // The groups are b, d at 5, then c, h at 7, then a, e, g at 9, and f at 12. No prints are
    // needed, because candidates are chosen by time alone.
    const std::vector<int64_t> times{9, 5, 7, 5, 9, 12, 9, 7};
    std::vector<Photo> photos;
    for (std::size_t i = 0; i < times.size(); ++i)
        photos.push_back({make<MediaId>(std::u16string(1, char16_t(u'a' + i))), times[i], nullptr});
    std::vector<ClusterItem<const Photo*>> items;
    for (const Photo& photo : photos)
        items.push_back({&photo, nullptr});
    // Groups of equal times in ascending time, input order inside.
    std::map<int64_t, std::vector<ClusterItem<const Photo*>*>> groups;
    // Groups hold pointers into items, so the expected pairs can be compared with the detector's
    // by address. The map supplies the ascending times.
    for (auto& item : items)
        groups[item.value->timestamp].push_back(&item);
    std::vector<std::vector<ClusterItem<const Photo*>*>> ordered;
    for (auto& [time, members] : groups)
        ordered.push_back(members);
    std::vector<Detector::Pair> expected;
    // A window is one group together with the next. The last group opens none of its own, and
    // adding 1 to g rather than subtracting from the size also keeps an empty list from wrapping
    // around.
    for (std::size_t g = 0; g + 1 < ordered.size(); ++g) {
        std::vector<ClusterItem<const Photo*>*> window = ordered[g];
        window.insert(window.end(), ordered[g + 1].begin(), ordered[g + 1].end());
        Combinations<ClusterItem<const Photo*>*> pairs(window, 2, false);
        for (std::vector<ClusterItem<const Photo*>*> pair; pairs.next(pair);)
            expected.emplace_back(pair[0], pair[1]);
    }
    // The windows hold 4, 5 and 4 photos, which makes 6, 10 and 6 pairs. Pairs within a middle
    // group, such as c with h, lie in two windows and are expected twice.
    ASSERT_EQ(expected.size(), 6u + 10u + 6u);
    EXPECT_EQ(detector().generateNeighboursByTimestamp(items), expected);
}

TEST(SeriesDetection, SimilarPairsInTheirCandidateOrder)
{
    const auto photos = collection(7, 120);
    std::vector<ClusterItem<const Photo*>> items;
    for (const Photo& photo : photos)
        items.push_back({&photo, nullptr});
    std::vector<std::pair<const void*, const void*>> expected, found;
    // Goes through all candidates and tests each by itself; the detector's own search for similar
    // pairs must report the same ones in the same order, repeats included. Order matters because
    // joining depends on it.
    detector().forEachNeighbourPair(items, [&](auto* a, auto* b) {
        if (FeaturePrintSimilarity::isSimilar(a->value->print.get(), b->value->print.get()))
            expected.emplace_back(a, b);
    });
    detector().forEachSimilarPair(items, [&](auto* a, auto* b) { found.emplace_back(a, b); });
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
}

TEST(SeriesDetection, TakesTheSimilarityItIsToldOfNeighbours)
{
    const Photo a{make<MediaId>(u"a"), 5, make<MobileNetFeaturePrint>(std::vector<float>(MobileNetFeaturePrint::featureSize, 1.0f))};
    // The prints point in opposite directions and are as unlike as they can be, so a series can
    // come only from the answer the detector is told.
    std::vector<float> opposite(MobileNetFeaturePrint::featureSize, -1.0f);
    const Photo b{make<MediaId>(u"b"), 6, make<MobileNetFeaturePrint>(opposite)};
    const Detector told([](const Photo* p) { return p->id.get(); }, [](const Photo* p) { return p->timestamp; },
                        [](const Photo* p) { return p->print.get(); },
                        [](const Photo*, const Photo*) { return std::optional<bool>(true); });
    EXPECT_TRUE(detector().process({&a, &b}).empty());
    // The told answer replaces the comparison rather than adding to it, so a wrong answer passed
    // in directly leads to a wrong series.
    EXPECT_EQ(told.process({&a, &b}).size(), 1u);
}

TEST(SeriesDetection, OneTimestampGivesNoSeriesEvenForEqualPrints)
{
    std::vector<float> values(MobileNetFeaturePrint::featureSize, 1.0f);
    const auto print = make<MobileNetFeaturePrint>(values);
    const Photo a{make<MediaId>(u"a"), 5, print}, b{make<MediaId>(u"b"), 5, print};
    // With a single timestamp there is no following group, hence no window and no pair to compare,
    // however alike the prints are. One photo at the next time is enough to form a series.
    EXPECT_TRUE(detector().process({&a, &b}).empty());
    const Photo c{make<MediaId>(u"c"), 6, print};
    const auto series = detector().process({&a, &c});
    ASSERT_EQ(series.size(), 1u);
    // The ids are given here with the later photo first, while candidate pairs put the earlier one
    // first. The series id must therefore not depend on the order of the two.
    EXPECT_EQ(series[0].id->value(), IdentifierDigest::generateId({c.id.get(), a.id.get()}));
}

} // namespace
