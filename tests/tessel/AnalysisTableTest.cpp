// Feature prints, statistics, moments and vision services as a caller of
// the function table sees them.

#include "TableCaller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The callers put the returned handle into a HandleGuard; the handle of the list utilities is
// needed for this one call only.
tessel_handle floats(const std::vector<float>& values)
{
    HandleGuard lists(t.ListUtils_instance());
    return t.ListUtils_fromFloatArray(lists, values.data(), static_cast<int32_t>(values.size()));
}

// Fills up with zeros to the 160 values a print requires, so a test names just the leading ones;
// {} gives a print of zeros. The vector is taken by value because resize changes it, and values
// past 160 would be cut off.
tessel_handle printOf(std::vector<float> lead)
{
    lead.resize(160, 0.0f);
    HandleGuard feature(floats(lead));
    return t.MobileNetFeaturePrint_new(feature);
}

// Photos differ in id, time and place alone; the size is 4000x3000 for all. The timestamp is in
// milliseconds, and without a coordinate the photo has no place.
tessel_handle photoTakenAt(const char* id, int64_t timestamp, tessel_handle coordinate = none())
{
    HandleGuard mediaId(t.MediaId_new(id));
    HandleGuard metadata(t.MediaMetadata_new(4000, 3000, timestamp, coordinate, 0, 0, 0, nullptr, none()));
    return t.MediaItem_new(mediaId, metadata, none());
}

TEST(FeaturePrintEntries, APrintReadsBackAndComparesBySimilarity)
{
    HandleGuard print(printOf({1, 2, 3}));
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard nullable(t.NullableUtils_instance());
    HandleGuard feature(t.MobileNetFeaturePrint_feature(print));
    ASSERT_EQ(t.ListUtils_size(lists, feature), 160);
    // Index 2 is the third leading value, 3, and not one of the zeros filled in behind it.
    EXPECT_EQ(t.NullableUtils_floatValue(nullable, HandleGuard(t.ListUtils_get(lists, feature, 2))), 3.0f);
    EXPECT_EQ(t.isImmutable(feature), 1);

    HandleGuard same(printOf({1, 2, 3}));
    EXPECT_EQ(t.MobileNetFeaturePrint_equals(print, same), 1);
    EXPECT_EQ(t.isSimilar(print, same), 1);
    // An absent print is an ordinary argument here: it is similar to nothing and lies at distance
    // 1.0, without an error.
    EXPECT_EQ(t.isSimilar(print, none()), 0);
    EXPECT_EQ(t.similarityDistance(none(), print), 1.0);
    HandleGuard zero(printOf({}));
    // A print of zeros is not similar even to itself, so comparing handles or contents first and
    // answering 1 would be wrong.
    EXPECT_EQ(t.isSimilar(zero, zero), 0);
}

TEST(FeaturePrintEntries, TheListGivenToAPrintBecomesImmutable)
{
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard feature(t.MutableListUtils_create(lists));
    // The list has to be filled before the print is made, since it can no longer change
    // afterwards.
    for (int i = 0; i < 160; ++i)
        t.MutableListUtils_add(lists, feature, HandleGuard(t.boxFloat(0.5f)));
    HandleGuard print(t.MobileNetFeaturePrint_new(feature));
    // Asks the caller's own list, which shows that the print freezes the list it is given and not
    // just a copy.
    EXPECT_EQ(t.isImmutable(feature), 1);
    EXPECT_EQ(t.isInstanceOf(print, t.FeaturePrint_type()), 1);
}

TEST(FeaturePrintEntries, SerializersAreSingleObjects)
{
    HandleGuard kind(t.MobileNetFeaturePrint_Class_instance());
    HandleGuard serializer(t.MobileNetFeaturePrint_Class_serializer(kind));
    HandleGuard instance(t.MobileNetFeaturePrint_Serializer_instance());
    // Handles on one object carry the same object pointer, so comparing pointers shows that both
    // ways lead to a single serializer.
    EXPECT_EQ(serializer.get().object, instance.get().object);
    EXPECT_EQ(t.isInstanceOf(serializer, t.MobileNetFeaturePrint_Serializer_type()), 1);
    HandleGuard children(t.MobileNetFeaturePrint_Serializer_childSerializers(serializer));
    EXPECT_EQ(t.ListUtils_size(HandleGuard(t.ListUtils_instance()), children), 1);

    HandleGuard family(t.FeaturePrint_Class_instance());
    HandleGuard familySerializer(t.FeaturePrint_Class_serializer(family));
    // Passing no type arguments has to lead to the same serializer as the plain entry.
    HandleGuard sameSerializer(t.FeaturePrint_Class_serializer_withTypeArguments(family, none()));
    EXPECT_NE(familySerializer.get().object, nullptr);
    EXPECT_EQ(familySerializer.get().object, sameSerializer.get().object);
}

TEST(StatisticsEntries, MediansComeBackAsOptionalNumbers)
{
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard nullable(t.NullableUtils_instance());
    HandleGuard three(t.boxDouble(3)), one(t.boxDouble(1)), two(t.boxDouble(2));
    // Given out of order, so taking the middle element without sorting would return 1 and not 2.
    HandleGuard values(TableCaller::list({three, one, two}));
    EXPECT_EQ(t.NullableUtils_doubleValue(nullable, HandleGuard(t.median_doubleList(values))), 2.0);
    HandleGuard empty(t.ListUtils_emptyList(HandleGuard(t.ListUtils_instance())));
    // No values means no median: the entry returns a handle without an object and does not raise
    // an error.
    EXPECT_EQ(t.median_doubleArray(empty).object, nullptr);
    EXPECT_EQ(t.median_longList(empty).object, nullptr);
}

TEST(StatisticsEntries, DistanceModelMeasuresThroughTheTable)
{
    // The gaps between neighbours are 60 s and 120 s, so their mean is 90 s. The distance from a
    // to b is then 1 - exp(-60/90), about 0.487; without coordinates, time alone decides it.
    HandleGuard a(photoTakenAt("a", 0)), b(photoTakenAt("b", 60000)), c(photoTakenAt("c", 180000));
    HandleGuard items(TableCaller::list({a, b, c}));
    HandleGuard model(t.WeightedDistanceModel_new(items));
    HandleGuard time(t.WeightedDistanceModel_timeDistribution(model));
    EXPECT_DOUBLE_EQ(t.WeightedDistanceModel_distance(model, a, b), 1 - std::exp(-60.0 / 90.0));
    EXPECT_DOUBLE_EQ(t.ExponentialDistribution_cdf(time, 90.0), 1 - std::exp(-1.0));
    // a to c spans 180 s in either direction; the sign of the time difference must not matter.
    EXPECT_EQ(t.WeightedDistanceModel_distance(model, a, c), t.WeightedDistanceModel_distance(model, c, a));
    EXPECT_EQ(t.isImmutable(model), 0);
    // The list the model was built from is frozen, while the model itself is not.
    EXPECT_EQ(t.isImmutable(items), 1);
}

TEST(MomentEntries, KeyTimestampIsTheMedianAndEventsCollectItems)
{
    HandleGuard coordinate(t.Coordinate_new(10, 20));
    HandleGuard a(photoTakenAt("a", 1000, coordinate)), b(photoTakenAt("b", 2001));
    HandleGuard items(TableCaller::list({a, b}));
    HandleGuard moment(t.Moment_Class_create(HandleGuard(t.Moment_Class_instance()), items));
    // The median of 1000 and 2001 is 1500.5, and the key timestamp drops the fraction.
    EXPECT_EQ(t.Moment_keyTimestamp(moment), 1500);
    EXPECT_EQ(t.Moment_startTimestamp(moment), 1000);
    EXPECT_EQ(t.Moment_endTimestamp(moment), 2001);
    // Only a has a coordinate; the photo without one does not pull the place of the moment away
    // from it.
    EXPECT_EQ(t.Coordinate_equals(HandleGuard(t.Moment_coordinate(moment)), coordinate), 1);
    EXPECT_EQ(t.hasCoordinate_moment(moment), 1);

    // The same moment twice gives 2 + 2 = 4 items: an event joins the lists without removing
    // duplicates.
    HandleGuard moments(TableCaller::list({moment, moment}));
    HandleGuard event(t.Event_Class_create(HandleGuard(t.Event_Class_instance()), moments));
    EXPECT_EQ(t.ListUtils_size(HandleGuard(t.ListUtils_instance()), HandleGuard(t.Event_mediaItems(event))), 4);
    EXPECT_EQ(t.isCloseTo(event, coordinate), 1);
    EXPECT_EQ(t.isNear(event, none()), 0);
    EXPECT_EQ(t.isMajorEvent(event), 0);
    // rfind with position 0 tests for a prefix, which leaves the value of the id open.
    EXPECT_EQ(TableCaller::take(t.Event_toString(event)).rfind("Event(id=EventId(value=", 0), 0u);
}

TEST(VisionServiceEntries, ScaleModesAndFacesThroughTheTable)
{
    HandleGuard modes(t.ScaleMode_Class_instance());
    // This call and the next differ only in the last number, 600 against 800, and that alone
    // changes the mode from fit to fill.
    HandleGuard fit(t.ScaleMode_Class_fromSizes(modes, 1000, 1000, 4000, 3000, 600, 600));
    HandleGuard fill(t.ScaleMode_Class_fromSizes(modes, 1000, 1000, 4000, 3000, 600, 800));
    EXPECT_EQ(fit.get().object, HandleGuard(t.ScaleMode_ASPECT_FIT()).get().object);
    EXPECT_EQ(fill.get().object, HandleGuard(t.ScaleMode_ASPECT_FILL()).get().object);
    EXPECT_NE(HandleGuard(t.ScaleMode_FILL()).get().object, fill.get().object);

    HandleGuard builder(t.FaceBuilder_instance());
    HandleGuard face(t.FaceBuilder_build_fromEdges(builder, 0.2f, 0.2f, 0.3f, 0.3f, 1, 1, 1, 1, 0));
    EXPECT_FLOAT_EQ(t.Face_captureQuality(face), 1.0f);
    EXPECT_EQ(t.isImmutable(face), 1);
}

using AnalysisTableDeathTest = testing::Test;

// EXPECT_DEATH runs the call in a child process and matches its error output against a regular
// expression, hence the escaped full stop. GoogleTest runs suites whose names end in DeathTest
// before the others.
TEST_F(AnalysisTableDeathTest, APrintOf159ValuesAborts)
{
    // One value short of the 160 required; printOf cannot be used because it would fill up the
    // list.
    HandleGuard feature(floats(std::vector<float>(159, 1.0f)));
    EXPECT_DEATH(t.MobileNetFeaturePrint_new(feature),
                 "ArgumentError: MobileNet feature vector requires a size of 160 but was 159\\.");
}

TEST_F(AnalysisTableDeathTest, CosineOfDifferentSizesAborts)
{
    HandleGuard two(floats({1, 2})), three(floats({1, 2, 3}));
    EXPECT_DEATH(t.cosineSimilarity(two, three),
                 "ArgumentError: Can't calculate cosine similarity of different vector sizes");
}

TEST_F(AnalysisTableDeathTest, DetectorAndScalingOperationsAreNotImplemented)
{
    // The four entries share one message, and each needs its own child process because the first
    // abort ends it.
    const char* message = "NotImplementedError: An operation is not implemented: Not implemented yet!";
    HandleGuard detectors(t.FaceDetector_Class_instance());
    HandleGuard modes(t.ScaleMode_Class_instance());
    EXPECT_DEATH(t.FaceDetector_Class_create(detectors, none(), 1), message);
    EXPECT_DEATH(t.FaceDetector_Class_create_withSecond(detectors, none(), 1, 2), message);
    EXPECT_DEATH(t.ScaleMode_Class_scale(modes, none(), 1), message);
    EXPECT_DEATH(t.ScaleMode_Class_scale_withSecond(modes, none(), 1, 2), message);
}

} // namespace
