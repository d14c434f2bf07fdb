/*
 * Checks the value types that hold vision results and the functions that judge them: which numbers
 * the constructors refuse, where thresholds and angle ranges end, and how absent or NaN values
 * compare. Refused numbers are compared as message text, and faces are built through one short
 * helper. Two parameterized suites run tables of cases. The second ties the capture quality that
 * the attributes report to VisionFunctions::averageCaptureQuality, so both must round alike.
 */
#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Error.h"
#include "vision/AestheticsAttributes.h"
#include "vision/AiAttributes.h"
#include "vision/ConvenienceClassification.h"
#include "vision/Face.h"
#include "vision/Label.h"
#include "vision/Rect.h"
#include "vision/VisionAttributes.h"
#include "vision/VisionFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <functional>

using namespace tessel;

namespace {

// Comparisons with NaN are false, so a check written as "below the minimum or above the maximum"
// would let this value through; the NaN cases rule that out.
constexpr float nanFloat = std::numeric_limits<float>::quiet_NaN();

// Turns the outcome into text, the ArgumentError's message or a fixed marker when nothing is
// thrown, so one table can hold refused and accepted values. Another exception type passes through
// and fails the test.
std::string messageOf(const std::function<void()>& construct)
{
    try {
        construct();
    } catch (const ArgumentError& error) {
        return error.what();
    }
    return "<accepted>";
}

// The yaw comes first here but fifth in Face's constructor, where smiling also precedes the eyes.
// All of these are plain floats, so the compiler would not notice a swap.
Ref<Face> face(float eulerY, float leftEye = 0, float rightEye = 0, float smiling = 0, float captureQuality = 0)
{
    return make<Face>(make<Rect>(0, 0, 1, 1), smiling, leftEye, rightEye, eulerY, 0, 0, captureQuality);
}

struct RangeCase {
    std::function<void()> construct;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c)
{
    return out << c.message;
}

class RangeCheck : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheck, ReportsTheFirstValueOutOfRange)
{
    EXPECT_EQ(messageOf(GetParam().construct), GetParam().message);
}

// In the GoodLighting case both the third value (2) and the sixth (-3) are out of range, and the
// message names the third, so the earlier argument must be checked first. The row of -1 and 1
// shows that both ends of the range are accepted.
INSTANTIATE_TEST_SUITE_P(
    Messages, RangeCheck,
    testing::Values(
        RangeCase{[] { make<AestheticsAttributes>(1.5f, 0, 0, 0, 0, 0); },
                  "ColorHarmony must be in -1.0..1.0 but was 1.5."},
        RangeCase{[] { make<AestheticsAttributes>(0, 0, 2, 0, 0, -3); },
                  "GoodLighting must be in -1.0..1.0 but was 2.0."},
        RangeCase{[] { make<AestheticsAttributes>(0, 0, 0, -2, 0, 0); },
                  "InterestContent must be in -1.0..1.0 but was -2.0."},
        RangeCase{[] { make<AestheticsAttributes>(0, 0, 0, 0, nanFloat, 0); },
                  "ObjectEmphasis must be in -1.0..1.0 but was NaN."},
        RangeCase{[] { make<AestheticsAttributes>(-1, 1, -1, 1, -1, 1); }, "<accepted>"},
        RangeCase{[] {
                      make<AiAttributes>(1.5f, make<ConvenienceClassification>(0.1f),
                                         make<AestheticsAttributes>(0, 0, 0, 0, 0, 0), make<FeaturePrint>());
                  },
                  "AestheticsScore must be in 0.0..1.0 but was 1.5."},
        RangeCase{[] { make<ConvenienceClassification>(1.5f); }, "Confidence must be in 0.0..1.0 but was 1.5."},
        RangeCase{[] { make<ConvenienceClassification>(nanFloat); }, "Confidence must be in 0.0..1.0 but was NaN."},
        RangeCase{[] { Label::create(u"Beach", 1.2f); }, "Confidence must be in 0.0..1.0 but was 1.2."}));

TEST(VisionFunctions, ProbabilitiesMustExceedSixTenths)
{
    // The next float after 0.6f pins the limit to a strict comparison in float. 0.6f is about
    // 0.60000002, so comparing with the double 0.6 would already count it as above and break the
    // false cases.
    const float above = std::nextafter(0.6f, 1.0f);
    EXPECT_FALSE(make<ConvenienceClassification>(0.6f)->isConvenience());
    EXPECT_TRUE(make<ConvenienceClassification>(above)->isConvenience());
    // The right eye at 0.9 does not make up for the left one at the limit: both must exceed it.
    EXPECT_FALSE(VisionFunctions::areEyesOpen(*face(0, 0.6f, 0.9f)));
    EXPECT_TRUE(VisionFunctions::areEyesOpen(*face(0, above, above)));
    EXPECT_FALSE(VisionFunctions::isSmiling(*face(0, 0, 0, 0.6f)));
    EXPECT_TRUE(VisionFunctions::isSmiling(*face(0, 0, 0, above)));
}

TEST(VisionFunctions, YawRangesIncludeTheirEnds)
{
    EXPECT_TRUE(VisionFunctions::canSeeLeftEye(*face(36.0f)));
    EXPECT_FALSE(VisionFunctions::canSeeLeftEye(*face(36.5f)));
    EXPECT_TRUE(VisionFunctions::canSeeMostOfFace(*face(-30.0f)));
    EXPECT_TRUE(VisionFunctions::canSeeMostOfFace(*face(30.0f)));
    EXPECT_TRUE(VisionFunctions::canSeeRightEye(*face(-36.0f)));
    // A NaN angle lies in no range, so the eye counts as not visible.
    EXPECT_FALSE(VisionFunctions::canSeeRightEye(*face(nanFloat)));
}

TEST(VisionFunctions, AverageCaptureQualitySumsInDouble)
{
    EXPECT_TRUE(std::isnan(VisionFunctions::averageCaptureQuality(*ObjectList::readOnly({}))));
    auto faces = ObjectList::readOnly({face(0, 0, 0, 0, 0.2f), face(0, 0, 0, 0, 0.4f)});
    // The expected value is summed as double and narrowed to float once at the end. The comparison
    // is exact, so summing in float could miss it by the last bit.
    EXPECT_EQ(VisionFunctions::averageCaptureQuality(*faces),
              static_cast<float>((static_cast<double>(0.2f) + static_cast<double>(0.4f)) / 2));
}

TEST(VisionFunctions, RectangleGapAndRelativeRect)
{
    EXPECT_EQ(VisionFunctions::distanceTo(Rect(0, 0, 0.5f, 0.5f), Rect(0.25f, 0.25f, 0.5f, 0.5f)), 0.0f);
    // The first rectangle ends at 0.1 and the second starts at 0.3, which leaves 0.2; the
    // tolerance absorbs float rounding.
    EXPECT_NEAR(VisionFunctions::distanceTo(Rect(0, 0, 0.1f, 0.1f), Rect(0.3f, 0, 0.1f, 0.1f)), 0.2f, 1e-6);
    // 100 / 400 and 50 / 200 give 0.25, 200 / 400 and 100 / 200 give 0.5, all exact in binary, so
    // no tolerance is needed.
    auto relative = VisionFunctions::toRelative(Rect(100, 50, 200, 100), 400, 200);
    EXPECT_TRUE(relative->equals(make<Rect>(0.25f, 0.25f, 0.5f, 0.5f).get()));
    Rect rect(1, 2, 3, 4);
    EXPECT_EQ(rect.right(), 4.0f);
    EXPECT_EQ(rect.bottom(), 6.0f);
    EXPECT_EQ(rect.centerX(), 2.5f);
    EXPECT_EQ(rect.surface(), 12.0f);
    EXPECT_EQ(rect.toString(), u"Rect(left=1.0, top=2.0, width=3.0, height=4.0)");
}

TEST(VisionFunctions, CombineKeepsWhatTheNewAttributesLeaveOut)
{
    auto faces = ObjectList::readOnly({face(0)});
    auto labels = ObjectList::readOnly({Label::create(u"Beach", 0.9f)});
    auto current = make<VisionAttributes>(0.7f, nullptr, nullptr, make<FeaturePrint>(), faces, labels);
    auto item = make<MediaItem>(make<MediaId>(u"a"),
                                make<MediaMetadata>(1, 1, 0, nullptr, false, 0, false, std::nullopt, std::nullopt),
                                current);
    auto newPrint = make<FeaturePrint>();
    auto combined = VisionFunctions::combineVisionAttributes(
        *item, make<VisionAttributes>(std::nullopt, nullptr, nullptr, newPrint, nullptr, nullptr).get());
    // Comparing addresses shows that faces and labels are carried over as the same objects, while
    // the new print replaces the old one.
    const auto& attributes = *combined->visionAttributes();
    EXPECT_EQ(attributes.aestheticsScore(), 0.7f);
    EXPECT_EQ(attributes.faces().get(), faces.get());
    EXPECT_EQ(attributes.labels().get(), labels.get());
    EXPECT_EQ(attributes.featurePrint().get(), newPrint.get());
    EXPECT_EQ(combined->metadata().get(), item->metadata().get());
    // Without new attributes the item itself comes back, not an equal copy.
    EXPECT_EQ(VisionFunctions::combineVisionAttributes(*item, nullptr).get(), item.get());
}

TEST(VisionAttributes, AllAbsentIsAValueAndNaNScoresAreEqual)
{
    auto empty = make<VisionAttributes>(std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(empty->toString(), u"VisionAttributes(aestheticsScore=null, aestheticsAttributes=null, "
                                 u"convenienceClassification=null, featurePrint=null, faces=null, labels=null)");
    EXPECT_EQ(empty->hashCode(), 0);
    auto withNaN = make<VisionAttributes>(nanFloat, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The minus sign gives a NaN with a different bit pattern. Both must still count as one value,
    // which neither a plain float comparison nor a comparison of raw bits would give.
    auto withOtherNaN = make<VisionAttributes>(-nanFloat, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(withNaN->equals(withOtherNaN.get()));
    EXPECT_EQ(withNaN->hashCode(), withOtherNaN->hashCode());
    EXPECT_FALSE(withNaN->equals(empty.get()));
}

// The score of every photo reads the faces' capture quality from the
// attributes: known only where the faces' own average gives it, so that
// other lists keep failing where they are read.
struct CaptureQualityCase {
    const char* name;
    // Builds the list when the test runs rather than when the suite is registered, so each run
    // gets a fresh one that the attributes may freeze.
    std::function<Ref<ObjectList>()> faces;
    bool known;
};

std::ostream& operator<<(std::ostream& out, const CaptureQualityCase& c)
{
    return out << c.name;
}

class FaceCaptureQuality : public testing::TestWithParam<CaptureQualityCase> {};

TEST_P(FaceCaptureQuality, IsTheFacesAverageWhereEveryElementIsAFace)
{
    const Ref<ObjectList> faces = GetParam().faces();
    const auto attributes = make<VisionAttributes>(0.5f, nullptr, nullptr, nullptr, faces, nullptr);
    // ASSERT ends the test on a mismatch, so an empty optional is not dereferenced below.
    ASSERT_EQ(attributes->faceCaptureQuality().has_value(), GetParam().known);
    if (GetParam().known) {
        EXPECT_EQ(*attributes->faceCaptureQuality(), VisionFunctions::averageCaptureQuality(*faces));
    }
}

// An empty list has no known quality here, although averageCaptureQuality returns NaN for it. A
// single label or absent element also makes the whole list unknown instead of being skipped. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, FaceCaptureQuality,
    testing::Values(
        CaptureQualityCase{"NoList", [] { return Ref<ObjectList>(); }, false},
        CaptureQualityCase{"Empty", [] { return ObjectList::readOnly({}); }, false},
        CaptureQualityCase{"OneFace", [] { return ObjectList::readOnly({face(0, 0, 0, 0, 0.3f)}); }, true},
        CaptureQualityCase{"ThreeFacesSummedInDouble",
                           [] {
                               return ObjectList::readOnly(
                                   {face(0, 0, 0, 0, 0.1f), face(0, 0, 0, 0, 0.7f), face(0, 0, 0, 0, 0.35f)});
                           },
                           true},
        CaptureQualityCase{"ChangeableListFrozenWithTheAttributes",
                           [] {
                               auto list = ObjectList::changeable(2);
                               list->add(face(0, 0, 0, 0, 0.9f));
                               list->add(face(0, 0, 0, 0, 0.2f));
                               return list;
                           },
                           true},
        CaptureQualityCase{"ALabelAmongTheFaces",
                           [] { return ObjectList::readOnly({face(0, 0, 0, 0, 0.3f), Label::create(u"Beach", 0.9f)}); },
                           false},
        CaptureQualityCase{"AnAbsentElement", [] { return ObjectList::readOnly({face(0), Ref<Object>()}); }, false},
        CaptureQualityCase{"PlainFloatsStayUnboxed", [] { return ObjectList::readOnlyFloats(SharedFloats::copyOf({0.5f})); },
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisionAttributes, ConstructorFreezesTheListsItIsGiven)
{
    auto faces = ObjectList::changeable(2);
    faces->add(face(0));
    // The attributes object is dropped at once, yet the caller's own list stays frozen: the
    // constructor freezes that list, not a private copy.
    make<VisionAttributes>(std::nullopt, nullptr, nullptr, nullptr, faces, nullptr);
    EXPECT_TRUE(faces->isFrozen());
    EXPECT_THROW(faces->add(face(1)), MutationError);
}

} // namespace
