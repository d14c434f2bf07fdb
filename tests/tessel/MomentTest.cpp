/*
 * Checks how moments and events derive their times, id, place and media items from the photos put
 * into them, and how EventFunctions judges distance and size. Photos come from the photo builder,
 * are grouped by Moment::create, and moments are wrapped into an event by eventOf, so an event's
 * values are tested through its moments. Two parameterised suites run tables of cases, one for
 * timestamps and one for photo counts; the other tests each build their own small event or moment.
 * No state is shared between tests.
 */
#include "TestPhotos.h"

#include "data/IdentifierFactory.h"
#include "event/Event.h"
#include "event/EventFunctions.h"
#include "event/Moment.h"
#include "geo/GeoDistance.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <cmath>
#include <ostream>

using namespace tessel;

namespace {

// Photo i gets the id "p" plus the i-th letter from 'a' on and keeps the position of its
// timestamp, so {1, 2} gives "pa" at 1 and "pb" at 2. The order passed in is not sorted here,
// which lets a case hand over times out of order.
std::vector<Ref<MediaItem>> photosAt(std::vector<int64_t> timestamps)
{
    std::vector<Ref<MediaItem>> items;
    for (std::size_t i = 0; i < timestamps.size(); ++i)
        items.push_back(photo(u"p" + std::u16string(1, static_cast<char16_t>(u'a' + i)), timestamps[i]).build());
    return items;
}

// The references are copied into a vector of Ref<Object> first, because the list holds plain
// objects and a vector of Ref<Moment> does not convert to one by itself.
Ref<Event> eventOf(std::vector<Ref<Moment>> moments)
{
    return Event::create(ObjectList::readOnly(std::vector<Ref<Object>>(moments.begin(), moments.end())));
}

struct TimesCase {
    std::vector<int64_t> timestamps;
    int64_t start;
    int64_t key;
    int64_t end;
};

// GoogleTest finds this operator through the type's namespace and uses it to name the failing
// case. The input times alone identify a case, as the expected values appear in the failed
// comparison.
std::ostream& operator<<(std::ostream& out, const TimesCase& c)
{
    return out << testing::PrintToString(c.timestamps);
}

class MomentTimes : public testing::TestWithParam<TimesCase> {};

TEST_P(MomentTimes, KeyTimestampIsTheMedianCaptureTime)
{
    const auto moment = Moment::create(photosAt(GetParam().timestamps));
    EXPECT_EQ(moment->startTimestamp(), GetParam().start);
    EXPECT_EQ(moment->keyTimestamp(), GetParam().key);
    EXPECT_EQ(moment->endTimestamp(), GetParam().end);
}

// With an even count the key lies halfway between the two middle times, rounded down here: 1000
// and 2001 give 1500.5, hence 1500. The three-photo case is given out of order, so taking the
// middle element without sorting would yield 3000 instead of 2000. No photos give zero for all
// three times.
INSTANTIATE_TEST_SUITE_P(Timestamps, MomentTimes,
                         testing::Values(TimesCase{{1000, 2001}, 1000, 1500, 2001},
                                         TimesCase{{1000, 3000, 2000}, 1000, 2000, 3000},
                                         TimesCase{{0, 0}, 0, 0, 0}, TimesCase{{}, 0, 0, 0},
                                         // The true median, not a sum that wrapped around.
                                         TimesCase{{INT64_MAX - 2, INT64_MAX}, INT64_MAX - 2, INT64_MAX - 1,
                                                   INT64_MAX}));

TEST(Moment, OfNoItemsHasNoPlaceAndTheDigestOfNothing)
{
    // The vector type is written out because create also takes a list elsewhere in these tests,
    // and bare braces would not say which is meant.
    const auto moment = Moment::create(std::vector<Ref<MediaItem>>{});
    EXPECT_EQ(moment->mediaItems()->size(), 0);
    EXPECT_FALSE(moment->coordinate());
    EXPECT_FALSE(EventFunctions::hasCoordinate(*moment));
    EXPECT_EQ(moment->id()->value(), u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Two moments with the same photos in reverse order share an id, yet equality also looks at the
// order. Code that treats equal ids as equal moments would therefore merge moments that differ. A
// second moment built from the same items in the same order must be equal and have the same hash
// code.
TEST(Moment, OrderChangesTheMomentButNotItsId)
{
    const auto items = photosAt({1, 2});
    const auto forward = Moment::create(items);
    const auto backward = Moment::create(std::vector<Ref<MediaItem>>{items[1], items[0]});
    EXPECT_TRUE(forward->id()->equals(backward->id().get()));
    EXPECT_FALSE(forward->equals(backward.get()));
    EXPECT_TRUE(forward->equals(Moment::create(items).get()));
    EXPECT_EQ(forward->hashCode(), Moment::create(items)->hashCode());
    // The first 17 characters end within the printed id's type name, so the check fixes the start
    // of the text and leaves the remainder open.
    EXPECT_EQ(forward->toString().substr(0, 17), u"Moment(id=MomentI");
}

TEST(Moment, IsFrozenWithItsList)
{
    auto list = ObjectList::changeable(2);
    list->add(photo(u"a", 1).build());
    const auto moment = Moment::create(list);
    EXPECT_TRUE(moment->isFrozen());
    // The list handed to create is itself frozen, not just the moment: adding through the caller's
    // own reference must throw afterwards. Fill a list completely before making a moment of it.
    EXPECT_THROW(list->add(photo(u"b", 2).build()), MutationError);
}

// Three photos at latitude 10 form one moment and a single photo at latitude 20 the other.
// Averaging the two moment places gives latitude 15, while averaging all four photos would be
// pulled to about 12.5. A crowded moment thus weighs no more than a lonely one.
TEST(Event, PlaceIsTheMeanOfMomentMeansNotOfItems)
{
    const auto crowded = Moment::create({photo(u"a", 1).at(10, 10).build(), photo(u"b", 2).at(10, 10).build(),
                                         photo(u"c", 3).at(10, 10).build()});
    const auto lonely = Moment::create({photo(u"d", 4).at(20, 10).build()});
    const auto event = eventOf({crowded, lonely});
    const Coordinate here(10, 10), there(20, 10);
    const auto expected = GeoDistance::meanCoordinate(std::vector<const Coordinate*>{&here, &there});
    ASSERT_TRUE(event->coordinate());
    EXPECT_TRUE(event->coordinate()->equals(expected.get()));
    EXPECT_EQ(event->startTimestamp(), 1);
    EXPECT_EQ(event->endTimestamp(), 4);
}

TEST(Event, SharedItemsCountTwiceInMediaItemsAndTheId)
{
    const auto a = photo(u"a", 1).build();
    const auto b = photo(u"b", 2).build();
    const auto event = eventOf({Moment::create({a, b}), Moment::create({b})});
    EXPECT_EQ(event->mediaItems()->size(), 3);
    // Photo b is in both moments, so the event lists a, b, b: 2 + 1 = 3 items. The expected id is
    // generated from that list with the repeat left in; removing duplicates before hashing would
    // change the ids of events like this one.
    const auto ids = ObjectList::readOnly({a->id(), b->id(), b->id()});
    EXPECT_EQ(event->id()->value(), EventIdFactory::instance().generate(*ids)->value());
}

TEST(Event, WithoutPositionsIsNeitherCloseToNorNearAnything)
{
    const auto event = eventOf({Moment::create(photosAt({1, 2}))});
    // The point is (0, 0) on purpose of the check: a missing position that was read as zeros would
    // lie exactly here and count as close.
    const Coordinate anywhere(0, 0);
    EXPECT_FALSE(EventFunctions::hasCoordinate(*event));
    EXPECT_FALSE(EventFunctions::isCloseTo(*event, &anywhere));
    EXPECT_FALSE(EventFunctions::isNear(*event, &anywhere));
}

// The latitude north of the equator that lies at most `km` from (0, 0).
double latitudeAt(double km)
{
    // Arc length divided by the earth's radius is the angle in radians, then turned into degrees:
    // 0.08 km gives about 0.000719 degrees.
    double latitude = km / 6371.0088 * 180.0 / M_PI;
    // Rounding can leave the computed distance a hair above km, which would put the point outside
    // an inclusive radius. Stepping to the next smaller double until the distance fits ends at the
    // latest at latitude 0, where the distance is 0.
    while (GeoDistance::haversine(0, 0, latitude, 0) > km)
        latitude = std::nextafter(latitude, 0.0);
    return latitude;
}

// Close reaches to 0.08 km and near to 30 km, both limits included. The point at 0.081 km is no
// longer close but still near, and the one at 30.01 km is neither.
TEST(Event, CloseAndNearIncludeTheirRadius)
{
    const auto event = eventOf({Moment::create({photo(u"a", 1).at(0, 0).build()})});
    const Coordinate close(latitudeAt(0.08), 0);
    // Makes sure the point really sits at the limit. Had latitudeAt stepped well inside the
    // radius, the next check would pass even if the limit itself were excluded.
    ASSERT_NEAR(GeoDistance::haversine(0, 0, close.lat(), 0), 0.08, 1e-12);
    EXPECT_TRUE(EventFunctions::isCloseTo(*event, &close));
    const Coordinate beyond(latitudeAt(0.081), 0);
    EXPECT_FALSE(EventFunctions::isCloseTo(*event, &beyond));
    EXPECT_TRUE(EventFunctions::isNear(*event, &beyond));
    const Coordinate near(latitudeAt(30), 0);
    EXPECT_TRUE(EventFunctions::isNear(*event, &near));
    const Coordinate far(latitudeAt(30.01), 0);
    EXPECT_FALSE(EventFunctions::isNear(*event, &far));
    // A null coordinate is a permitted argument and counts as not close.
    EXPECT_FALSE(EventFunctions::isCloseTo(*event, nullptr));
}

struct MajorEventCase {
    int good;
    int screenshots;
    int lowResolution;
    bool major;
};

std::ostream& operator<<(std::ostream& out, const MajorEventCase& c)
{
    return out << c.good << " good, " << c.screenshots << " screenshots, " << c.lowResolution << " small";
}

class MajorEvent : public testing::TestWithParam<MajorEventCase> {};

TEST_P(MajorEvent, NeedsFortyGoodPhotos)
{
    std::vector<Ref<MediaItem>> items;
    int n = 0;
    // The counter is captured by reference and shared by the three loops below, so ids and
    // timestamps stay distinct across all kinds of photo. The builder is returned unbuilt so that
    // a loop can still change it.
    const auto next = [&] {
        ++n;
        return photo(u"p" + std::u16string(1, static_cast<char16_t>(0x100 + n)), n);
    };
    for (int i = 0; i < GetParam().good; ++i)
        items.push_back(next().build());
    for (int i = 0; i < GetParam().screenshots; ++i) {
        auto shot = next();
        shot.screenshot = true;
        items.push_back(shot.build());
    }
    for (int i = 0; i < GetParam().lowResolution; ++i) {
        auto small = next();
        small.width = small.height = 1600;
        items.push_back(small.build());
    }
    EXPECT_EQ(EventFunctions::isMajorEvent(*eventOf({Moment::create(items)})), GetParam().major);
}

// Forty good photos are enough and 39 are not. In the third case there are 39 + 5 + 5 = 49 photos,
// but screenshots and 1600 by 1600 images do not count towards the forty. The last case is an
// event whose single moment has no photos.
INSTANTIATE_TEST_SUITE_P(Counts, MajorEvent,
                         testing::Values(MajorEventCase{40, 0, 0, true}, MajorEventCase{39, 0, 0, false},
                                         MajorEventCase{39, 5, 5, false}, MajorEventCase{0, 0, 0, false}));

} // namespace
