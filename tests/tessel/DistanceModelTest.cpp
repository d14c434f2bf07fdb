/*
 * Checks the distance model, the capture timeline and the GPS outlier filter on small hand-made
 * photo collections whose expected values can be worked out by hand. A model derives a time rate
 * and a location rate from the steps between neighbouring photos, then turns a pair's time gap and
 * distance into one number. Positions are looked up by photo id, so an outlier or an unknown id
 * falls back to time alone. The timeline must give the same distances when asked by place in
 * capture order, which requires the photos to be sorted first.
 */
#include "TestPhotos.h"

#include "distance/CaptureTimeline.h"
#include "distance/WeightedDistanceModel.h"
#include "geo/GeoDistance.h"
#include "geo/GPSOutlierDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tessel;

namespace {

WeightedDistanceModel modelOf(const std::vector<Ref<MediaItem>>& items)
{
    return WeightedDistanceModel(*listOf(items));
}

TEST(WeightedDistanceModel, WeighsTheSmallerTermMore)
{
    // Gaps of 60 s and 120 s; steps between three places.
    const auto a = photo(u"a", 0).at(50.0, 8.0).build();
    const auto b = photo(u"b", 60000).at(50.01, 8.0).build();
    const auto c = photo(u"c", 180000).at(50.03, 8.02).build();
    // Given out of capture order on purpose: the gaps of 60 s and 120 s appear only if the model
    // sorts by time itself.
    const auto model = modelOf({c, a, b});

    // The rate is one over the mean gap: (60 + 120) / 2 = 90 s.
    const double timeRate = 1.0 / 90.0;
    const double stepAB = GeoDistance::haversine(*a->metadata()->coordinate(), *b->metadata()->coordinate());
    const double stepBC = GeoDistance::haversine(*b->metadata()->coordinate(), *c->metadata()->coordinate());
    const double locationRate = 1.0 / ((stepAB + stepBC) / 2);
    // Share of an exponential distribution below the gap: 180 s at a mean of 90 s gives 1 - e^-2,
    // about 0.865.
    const double dT = 1 - std::exp(-(180.0 * timeRate));
    // The distance is taken straight from a to c, not summed over the steps through b.
    const double dL = 1 - std::exp(-(GeoDistance::haversine(50.0, 8.0, 50.03, 8.02) * locationRate));

    // The smaller term gets 0.6, so closeness in one respect pulls the result down: terms 0.2 and
    // 0.8 would give 0.12 + 0.32 = 0.44 rather than the even 0.5.
    EXPECT_DOUBLE_EQ(model.distance(*a, *c), std::min(dT, dL) * 0.6 + std::max(dT, dL) * 0.4);
    EXPECT_EQ(model.distance(*a, *c), model.distance(*c, *a));
    EXPECT_EQ(model.distance(*b, *b), 0.0);
}

TEST(WeightedDistanceModel, GapsOfAtMostFiveSecondsLeaveNoTimeScale)
{
    const auto a = photo(u"a", 1000).build();
    const auto b = photo(u"b", 3000).build();
    const auto c = photo(u"c", 6000).build();
    const auto model = modelOf({a, b, c});
    EXPECT_TRUE(std::isnan(model.timeDistribution()->rate()));
    // Without a rate the time term is NaN, and the NaN reaches the caller instead of being
    // replaced by a number.
    EXPECT_TRUE(std::isnan(model.distance(*a, *c)));
    // Equal capture times give 0 even without a rate. Multiplying the zero gap by the NaN rate
    // would give NaN, so this case has to be settled before the rate is used.
    EXPECT_EQ(model.distance(*a, *photo(u"a2", 1000).build()), 0.0);
}

TEST(WeightedDistanceModel, StepsOfAtMostTwentyMetresLeaveNoLocationScale)
{
    const auto a = photo(u"a", 0).at(10.0, 10.0).build();
    // A ten-thousandth of a degree of latitude is about 11 m, below the limit.
    const auto b = photo(u"b", 60000).at(10.0001, 10.0).build();
    const auto model = modelOf({a, b});
    EXPECT_TRUE(std::isnan(model.locationDistribution()->rate()));
    // The 60 s gap does give a time rate, but one NaN term is enough to make the whole distance
    // NaN.
    EXPECT_TRUE(std::isnan(model.distance(*a, *b)));
}

TEST(WeightedDistanceModel, AnOutlierLosesItsPositionButItsStepsStillScale)
{
    const auto home = photo(u"p0", 0).at(0.0, 0.0).build();
    // 0.45 degrees of latitude is about 50 km, covered in one minute and covered back in the next.
    const auto jump = photo(u"p1", 60000).at(0.45, 0.0).build();
    const auto back = photo(u"p2", 120000).at(0.001, 0.0).build();
    const auto after = photo(u"p3", 180000).at(0.002, 0.0).build();
    const auto model = modelOf({home, jump, back, after});

    EXPECT_EQ(model.coordinateOf(*jump->id()), nullptr);
    EXPECT_NE(model.coordinateOf(*home->id()), nullptr);
    EXPECT_NE(model.coordinateOf(*after->id()), nullptr);
    const double steps = GeoDistance::haversine(0, 0, 0.45, 0) + GeoDistance::haversine(0.45, 0, 0.001, 0)
        + GeoDistance::haversine(0.001, 0, 0.002, 0);
    // The mean is taken over the raw positions, outlier included: about 50.0 + 49.9 + 0.1 km over
    // three steps, or 33 km. Filtering before measuring would give a far smaller scale.
    EXPECT_DOUBLE_EQ(model.locationDistribution()->rate(), 1.0 / (steps / 3));
    // With one position lost, the time term stands alone and unweighted. The cdf takes seconds
    // although photos carry milliseconds.
    EXPECT_EQ(model.distance(*jump, *back), model.timeDistribution()->cdf(60.0));
}

TEST(WeightedDistanceModel, ItemsOfOneIdShareItsPosition)
{
    // The twin of an outlier loses its position too, and an item built
    // apart finds the position recorded for its id.
    const auto home = photo(u"p0", 0).at(0.0, 0.0).build();
    const auto jump = photo(u"p1", 60000).at(0.45, 0.0).build();
    const auto back = photo(u"p2", 120000).at(0.001, 0.0).build();
    const auto after = photo(u"p3", 180000).at(0.002, 0.0).build();
    // Its own position is close to its neighbours, so it loses it purely through the id it shares
    // with the jump.
    const auto twin = photo(u"p1", 240000).at(0.003, 0.0).build();
    const auto model = modelOf({home, jump, back, after, twin});

    EXPECT_EQ(model.coordinateOf(*twin->id()), nullptr);
    EXPECT_EQ(model.distance(*twin, *after), model.timeDistribution()->cdf(60.0));
    const auto apart = photo(u"p3", 0).at(5.0, 5.0).build();
    // The position recorded for p3 replaces (5, 5), so the location term is 0, while the time is
    // still the item's own. What remains is the larger term at weight 0.4: 180 s at a mean of 60 s
    // gives 0.4 * 0.95, about 0.38.
    EXPECT_DOUBLE_EQ(model.distance(*apart, *after), 0.4 * model.timeDistribution()->cdf(180.0));
}

TEST(WeightedDistanceModel, WithoutPositionsOnlyTimeCounts)
{
    const auto placed = photo(u"a", 0).at(1.0, 1.0).build();
    const auto unplaced = photo(u"b", 30000).build();
    const auto later = photo(u"c", 90000).at(1.5, 1.0).build();
    const auto model = modelOf({placed, unplaced, later});
    // One missing position is enough to drop the location term. Gaps of 30 s and 60 s have a mean
    // of 45 s, so this is 1 - e^(-30/45), about 0.49.
    EXPECT_EQ(model.distance(*placed, *unplaced), model.timeDistribution()->cdf(30.0));
    // Items the model was not built from have no position in it.
    const auto stranger = photo(u"x", 0).at(1.0, 1.0).build();
    EXPECT_EQ(model.distance(*stranger, *placed), 0.0);
}

TEST(WeightedDistanceModel, AnEmptyCollectionHasNoScales)
{
    const auto model = modelOf({});
    EXPECT_TRUE(std::isnan(model.timeDistribution()->rate()));
    EXPECT_TRUE(std::isnan(model.locationDistribution()->rate()));
    const auto a = photo(u"a", 1000).at(1, 1).build();
    EXPECT_EQ(model.distance(*a, *a), 0.0);
}

// The moment clusterer asks the timeline by place what the distribution
// asks the model by item: the two must agree on every pair, outliers,
// twins and photos without a position included.
TEST(CaptureTimeline, DistancesByPlaceEqualTheModelsBetweenTheItems)
{
    const std::vector<Ref<MediaItem>> items{
        photo(u"p3", 180000).at(0.002, 0.0).build(), photo(u"p0", 0).at(0.0, 0.0).build(),
        photo(u"p1", 60000).at(0.45, 0.0).build(),   photo(u"p2", 120000).at(0.001, 0.0).build(),
        photo(u"p1", 240000).at(0.003, 0.0).build(), photo(u"p4", 240000).build(),
        photo(u"p5", 900000).at(0.01, 0.01).build()};
    // Plain pointers, so the items above must outlive both this vector and the timeline's use of
    // it.
    std::vector<const MediaItem*> sorted;
    for (const auto& item : items)
        sorted.push_back(item.get());
    // A place is an index into this sorted vector, so the order must be settled before the
    // timeline is built.
    sortByCaptureTime(sorted);
    const CaptureTimeline timeline(sorted);
    const auto model = modelOf(items);
    ASSERT_EQ(timeline.size(), items.size());
    for (std::size_t a = 0; a < sorted.size(); ++a) {
        EXPECT_EQ(timeline.usablePosition(a), model.coordinateOf(*sorted[a]->id()));
        EXPECT_TRUE(sorted[timeline.lastOfSameId(a)]->id()->equals(sorted[a]->id().get()));
        // NaN is unequal to itself, so a pair without a distance needs its own check; EXPECT_EQ
        // would fail even when both sides agree.
        for (std::size_t b = 0; b < sorted.size(); ++b)
            if (std::isnan(model.distance(*sorted[a], *sorted[b])))
                EXPECT_TRUE(std::isnan(timeline.distance(a, b)));
            else
                EXPECT_EQ(timeline.distance(a, b), model.distance(*sorted[a], *sorted[b])) << a << ", " << b;
    }
    // The outlier p1 (place 1) and its twin (place 4, before p4 at the
    // same time) share the position it lost.
    EXPECT_EQ(timeline.lastOfSameId(1), 4u);
    EXPECT_EQ(timeline.usablePosition(1), nullptr);
    EXPECT_EQ(timeline.usablePosition(4), nullptr);
    EXPECT_NE(timeline.usablePosition(3), nullptr);
}

// The parameter is the gap in milliseconds between the first two photos, and whether the second
// must then lose its position.
class GPSOutlierGap : public testing::TestWithParam<std::pair<int64_t, bool>> {};

TEST_P(GPSOutlierGap, OnlyPairsLessThanTenMinutesApartCanBeTooFast)
{
    const auto [gap, isOutlier] = GetParam();
    const auto first = photo(u"a", 0).at(0.0, 0.0).build();
    const auto far = photo(u"b", gap).at(0.45, 0.0).build();
    // The return takes one second in both cases. As b and c keep their positions at a gap of
    // 600000, one too-fast step on the later side must not be enough to drop either.
    const auto last = photo(u"c", gap + 1000).at(0.0, 0.0).build();
    // Handed over latest first, so the result must not depend on the order given. An outlier keeps
    // its entry in the map, with an empty value.
    const auto coordinates = GPSOutlierDetector(70).filterOutliers({last.get(), far.get(), first.get()});
    EXPECT_EQ(!coordinates.at(u"b"), isOutlier);
    EXPECT_TRUE(coordinates.at(u"a"));
    EXPECT_TRUE(coordinates.at(u"c"));
}

// The last millisecond below ten minutes and the first one at it; the speed is practically the
// same, so the limit alone decides.
INSTANTIATE_TEST_SUITE_P(Gaps, GPSOutlierGap,
                         testing::Values(std::make_pair(int64_t{599999}, true), std::make_pair(int64_t{600000}, false)));

} // namespace
