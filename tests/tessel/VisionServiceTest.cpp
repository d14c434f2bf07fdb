/*
 * Tests face scoring, the choice of scale mode, and the grouping of shots into scenes and series.
 * The detectors are templates that read a record through accessor functions, so a small Shot
 * struct serves as the record here. Helpers build shots and prints at a chosen distance, run a
 * detector and reduce its output to ids, which lets each expectation be written as nested lists of
 * letters.
 */
#include "TestPhotos.h"

#include "data/IdentifierDigest.h"
#include "vision/FaceBuilder.h"
#include "vision/ScaleMode.h"
#include "vision/SceneDetector.h"
#include "vision/SeriesDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace tessel;

namespace {

struct BoxCase {
    const char* name;
    float left, top, width, height;
    int32_t sizeFactor;
    float positionQuality;
    float sizeQuality;
};

// Without this, gtest would have no readable form for the parameter in its messages.
std::ostream& operator<<(std::ostream& out, const BoxCase& c)
{
    return out << c.name;
}

class FaceBox : public testing::TestWithParam<BoxCase> {};

TEST_P(FaceBox, ScoresPositionAndSize)
{
    const BoxCase& c = GetParam();
    const Rect box(c.left, c.top, c.width, c.height);
    EXPECT_NEAR(FaceBuilder::positionQuality(box), c.positionQuality, 1e-6f);
    EXPECT_FLOAT_EQ(FaceBuilder::sizeQuality(box, c.sizeFactor), c.sizeQuality);
}

// Position scores 1 well inside the image and falls to about e^-10 at an edge. Size depends on
// area times the factor and is capped at 1: 0.35 x 0.1 scores 0.5005, and twice that is cut to 1.
// Large boxes lose again, with area 0.5 scoring 0.25 and area 0.7 scoring 0. The names become test
// names, so they must be unique and hold only letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FaceBox,
    testing::Values(BoxCase{"centred", 0.2f, 0.2f, 0.3f, 0.3f, 1, 1.0f, 1.0f},
                    BoxCase{"touchingLeftEdge", 0.0f, 0.2f, 0.3f, 0.3f, 1, 4.539993e-05f, 1.0f},
                    BoxCase{"nearLeftEdge", 0.05f, 0.2f, 0.3f, 0.3f, 1, 0.082085f, 1.0f},
                    BoxCase{"small", 0.2f, 0.2f, 0.35f, 0.1f, 1, 1.0f, 0.5005f},
                    BoxCase{"smallTwiceWeighted", 0.2f, 0.2f, 0.35f, 0.1f, 2, 1.0f, 1.0f},
                    BoxCase{"half", 0.0f, 0.0f, 0.5f, 1.0f, 1, 4.539993e-05f, 0.25f},
                    BoxCase{"tooLarge", 0.0f, 0.0f, 0.7f, 1.0f, 1, 4.539993e-05f, 0.0f},
                    BoxCase{"unweighted", 0.2f, 0.2f, 0.3f, 0.3f, 0, 1.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceBuilder, ANaNEdgeMakesThePositionNaN)
{
    // A NaN edge must carry through to the result instead of being hidden by a minimum or a cap.
    EXPECT_TRUE(std::isnan(FaceBuilder::positionQuality(Rect(NAN, 0.2f, 0.3f, 0.3f))));
}

TEST(FaceBuilder, CountsOnlyTheEyesTheHeadTurnShows)
{
    // Facing forward averages both eyes, (0.9 + 0.7) / 2. At 60 only the second value counts and
    // at -60 only the first, so a closed first eye gives 0 there despite the open second one.
    EXPECT_FLOAT_EQ(FaceBuilder::eyeScore(0.9f, 0.7f, 0.0f), 0.8f);
    EXPECT_FLOAT_EQ(FaceBuilder::eyeScore(0.9f, 0.7f, 60.0f), 0.7f);
    EXPECT_FLOAT_EQ(FaceBuilder::eyeScore(0.9f, 0.7f, -60.0f), 0.9f);
    EXPECT_FLOAT_EQ(FaceBuilder::eyeScore(0.0f, 0.7f, -60.0f), 0.0f);
}

TEST(FaceBuilder, CaptureQualityWeighsEyesSizeSmileAndPosition)
{
    const FaceBuilder& builder = FaceBuilder::instance();
    const auto best = builder.build(0.2f, 0.2f, 0.3f, 0.3f, 1, 1.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(best->captureQuality(), 1.0f);
    const auto worst = builder.build(make<Rect>(0.0f, 0.0f, 0.7f, 1.0f), 0, 0.0f, 0.0f, 0.0f, 0.0f);
    // Eyes, size and smile are all 0 here, leaving only the position score with its weight of 0.8
    // out of 3.2.
    EXPECT_NEAR(worst->captureQuality(), 4.539993e-05f * 0.8f / 3.2f, 1e-9f);
    const auto face = builder.build(0.2f, 0.2f, 0.3f, 0.3f, 1, 0.9f, 0.7f, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(face->leftEyeOpenProbability(), 0.9f);
    EXPECT_FLOAT_EQ(face->rightEyeOpenProbability(), 0.7f);
    EXPECT_FLOAT_EQ(face->smilingProbability(), 0.25f);
    // The weights are 0.8 for eyes, 0.4 for size, 1.2 for smile and 0.8 for position. The eyes
    // average 0.8 while size and position are 1, so the sum is 0.64 + 0.4 + 0.3 + 0.8 = 2.14, and
    // the quality is 0.66875.
    EXPECT_FLOAT_EQ(face->captureQuality(), (0.8f * 0.8f + 0.4f + 1.2f * 0.25f + 0.8f) / 3.2f);
}

struct ScaleCase {
    int32_t targetWidth, targetHeight, imageWidth, imageHeight, minWidth, minHeight;
    const char* mode;
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c)
{
    return out << c.imageWidth << "x" << c.imageHeight << " min " << c.minWidth << "x" << c.minHeight;
}

class ScaleModeChoice : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleModeChoice, FillsWhenTheFittedImageWouldBeTooSmall)
{
    const ScaleCase& c = GetParam();
    EXPECT_STREQ(
        ScaleMode::fromSizes(c.targetWidth, c.targetHeight, c.imageWidth, c.imageHeight, c.minWidth, c.minHeight)
            .name(),
        c.mode);
}

// Fitting 4000x3000 into 1000x1000 gives 1000x750. That meets a minimum of 600x600 but not a
// height of 800, so the second case fills. With zero sizes the minimum decides: 0x0 still fits,
// while a minimum width of 1 forces filling.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleModeChoice,
                         testing::Values(ScaleCase{1000, 1000, 4000, 3000, 600, 600, "ASPECT_FIT"},
                                         ScaleCase{1000, 1000, 4000, 3000, 600, 800, "ASPECT_FILL"},
                                         ScaleCase{1000, 1000, 0, 3000, 600, 600, "ASPECT_FILL"},
                                         ScaleCase{0, 0, 0, 0, 0, 0, "ASPECT_FIT"},
                                         ScaleCase{0, 0, 0, 0, 1, 0, "ASPECT_FILL"}));

TEST(ScaleMode, EntriesKeepTheirDeclarationOrder)
{
    // Reordering the entries would change these numbers for any code that relies on them.
    EXPECT_EQ(ScaleMode::FILL().ordinal(), 0);
    EXPECT_EQ(ScaleMode::ASPECT_FIT().ordinal(), 1);
    EXPECT_EQ(ScaleMode::ASPECT_FILL().ordinal(), 2);
    EXPECT_EQ(ScaleMode::ASPECT_FILL().toString(), u"ASPECT_FILL");
}

// A working record as the selection would pass it.
struct Shot {
    Ref<MediaId> id;
    int64_t timestamp;
    Ref<MomentId> moment;
    Ref<FeaturePrint> print;

    // Compares the id objects, not their text: copies of one shot are equal, but two shots built
    // separately from the same id are not.
    bool operator==(const Shot& other) const { return id.get() == other.id.get(); }
};

Shot shot(const char16_t* id, int64_t timestamp, const char16_t* moment, Ref<FeaturePrint> print)
{
    // Each call creates new id objects, so two shots of moment "m" hold different objects with
    // equal text. Scenes can therefore only form if moments are compared by value.
    return Shot{make<MediaId>(id), timestamp, make<MomentId>(moment), std::move(print)};
}

SceneDetector<Shot> sceneDetector()
{
    // The accessors lend raw pointers owned by the shot, so these are good only while the shot
    // lives. The print may be null.
    return SceneDetector<Shot>([](const Shot& s) { return s.id.get(); }, [](const Shot& s) { return s.timestamp; },
                               [](const Shot& s) -> const Object* { return s.moment.get(); },
                               [](const Shot& s) { return s.print.get(); });
}

// A print at the given angle from the first axis: its distance to the
// axis is 1 - cos(angle).
Ref<FeaturePrint> printAtDistance(double distance)
{
    // The second component makes the vector unit length: distance 0.36 gives about (0.64, 0.768),
    // and distance 0 gives the axis itself.
    const double cosine = 1.0 - distance;
    return printOf({static_cast<float>(cosine), static_cast<float>(std::sqrt(1 - cosine * cosine))});
}

// Keeps the order of the scenes and of the shots within them, so expectations check both.
std::vector<std::vector<std::u16string>> scenesOf(const std::vector<Shot>& shots)
{
    std::vector<std::vector<std::u16string>> scenes;
    for (const auto& scene : sceneDetector().process(shots)) {
        scenes.emplace_back();
        for (const Shot& s : scene.values)
            scenes.back().push_back(s.id->value());
    }
    return scenes;
}

using Scenes = std::vector<std::vector<std::u16string>>;

TEST(SceneDetector, EmptyAndSingleInputs)
{
    EXPECT_TRUE(sceneDetector().process({}).empty());
    const auto scenes = sceneDetector().process({shot(u"a", 1, u"m", nullptr)});
    // ASSERT stops the test here on a wrong count, before scenes[0] is read. The scene's id is
    // derived from the ids of its members.
    ASSERT_EQ(scenes.size(), 1u);
    const MediaId a(u"a");
    EXPECT_EQ(scenes[0].id->value(), IdentifierDigest::generateId({&a}));
}

TEST(SceneDetector, CutsAtTheBoundOf037)
{
    const auto axis = printAtDistance(0);
    // The two distances, 0.36 and 0.38, bracket the bound; the behaviour exactly at 0.37 is left
    // open.
    EXPECT_EQ(scenesOf({shot(u"a", 1, u"m", axis), shot(u"b", 2, u"m", printAtDistance(0.36))}),
              (Scenes{{u"a", u"b"}}));
    EXPECT_EQ(scenesOf({shot(u"a", 1, u"m", axis), shot(u"b", 2, u"m", printAtDistance(0.38))}),
              (Scenes{{u"a"}, {u"b"}}));
}

TEST(SceneDetector, NeverSpansTwoMomentsAndCutsWithoutPrints)
{
    const auto axis = printAtDistance(0);
    // The prints are identical, so only the change of moment can cause this cut. In the next case
    // the moment is shared, and the missing prints cause it.
    EXPECT_EQ(scenesOf({shot(u"a", 1, u"m", axis), shot(u"b", 2, u"n", axis)}), (Scenes{{u"a"}, {u"b"}}));
    EXPECT_EQ(scenesOf({shot(u"a", 1, u"m", nullptr), shot(u"b", 2, u"m", nullptr)}), (Scenes{{u"a"}, {u"b"}}));
}

TEST(SceneDetector, SortsByTimeThenById)
{
    const auto axis = printAtDistance(0);
    // The earliest shot b comes first, then a before c, whose times are equal, although the input
    // has them the other way round.
    EXPECT_EQ(scenesOf({shot(u"c", 2, u"m", axis), shot(u"b", 1, u"m", axis), shot(u"a", 2, u"m", axis)}),
              (Scenes{{u"b", u"a", u"c"}}));
}

// Runs only the pairing step and reduces each item to the first character of its id, so ids here
// are single letters. The prints are null because pairing looks at time alone.
std::vector<std::pair<char16_t, char16_t>> neighbourPairs(const std::vector<std::pair<char16_t, int64_t>>& shots)
{
    std::vector<ClusterItem<Shot>> items;
    for (const auto& [name, timestamp] : shots)
        items.push_back({shot(std::u16string(1, name).c_str(), timestamp, u"m", nullptr), nullptr});
    SeriesDetector<Shot> detector([](const Shot& s) { return s.id.get(); }, [](const Shot& s) { return s.timestamp; },
                                  [](const Shot& s) { return s.print.get(); });
    std::vector<std::pair<char16_t, char16_t>> pairs;
    for (const auto& [first, second] : detector.generateNeighboursByTimestamp(items))
        pairs.emplace_back(first->value.id->value()[0], second->value.id->value()[0]);
    return pairs;
}

using Pairs = std::vector<std::pair<char16_t, char16_t>>;

TEST(SeriesDetector, PairsWithinWindowsOfTwoConsecutiveTimestamps)
{
    // Timestamps 5 and 7 are neighbours whatever the gap, so one window holds a, b, d and then c.
    // Its four shots give six pairs, ordered by time and then by input position.
    EXPECT_EQ(neighbourPairs({{u'a', 5}, {u'b', 5}, {u'c', 7}, {u'd', 5}}),
              (Pairs{{u'a', u'b'}, {u'a', u'd'}, {u'a', u'c'}, {u'b', u'd'}, {u'b', u'c'}, {u'd', u'c'}}));
    // A group between two others is paired once in each window it is in.
    EXPECT_EQ(neighbourPairs({{u'a', 1}, {u'b', 2}, {u'c', 2}, {u'd', 3}}),
              (Pairs{{u'a', u'b'}, {u'a', u'c'}, {u'b', u'c'}, {u'b', u'c'}, {u'b', u'd'}, {u'c', u'd'}}));
}

TEST(SeriesDetector, OneTimestampAloneGivesNoPair)
{
    // A window needs two different timestamps, so even three shots taken at the same time produce
    // nothing.
    EXPECT_TRUE(neighbourPairs({{u'a', 5}, {u'b', 5}, {u'c', 5}}).empty());
    EXPECT_TRUE(neighbourPairs({}).empty());
}

} // namespace
