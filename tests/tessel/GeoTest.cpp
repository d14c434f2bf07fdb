/*
 * Checks coordinates, distances on the sphere and geohash cells against fixed numbers and texts.
 * Each test builds its own values. One helper packs latitude and longitude pairs into the
 * read-only list that the mean takes, the other reads the base32 text of a neighbour out of a list
 * of plain objects.
 */
#include "collection/ObjectList.h"
#include "geo/Coordinate.h"
#include "geo/CoordinateFactory.h"
#include "geo/GeoDistance.h"
#include "geo/Geohash.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace tessel;

namespace {

Ref<ObjectList> coordinates(std::initializer_list<std::pair<double, double>> places)
{
    std::vector<Ref<Object>> elements;
    for (const auto& [lat, lon] : places)
        elements.push_back(make<Coordinate>(lat, lon));
    return ObjectList::readOnly(std::move(elements));
}

// The cast is unchecked, so the object passed in must really be a Geohash.
std::u16string text(const Ref<Object>& geohash)
{
    return static_cast<const Geohash&>(*geohash).toBase32();
}

TEST(Coordinate, AcceptsTheBoundsAndRejectsBeyond)
{
    EXPECT_NO_THROW(make<Coordinate>(90.0, 180.0));
    EXPECT_NO_THROW(make<Coordinate>(-90.0, -180.0));
    EXPECT_THROW(make<Coordinate>(90.000001, 0.0), ArgumentError);
    EXPECT_THROW(make<Coordinate>(0.0, std::nan("")), ArgumentError);
    try {
        make<Coordinate>(91.0, 0.0);
        // Ends the test when nothing was thrown; without it a missing exception would pass
        // unnoticed.
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Coordinate is ouf of range [coordinate=Coordinate(lat=91.0, lon=0.0)]");
    }
}

TEST(Coordinate, ComparesBitPatterns)
{
    // 0.0 == -0.0 holds for doubles, but their sign bits differ, and equality of coordinates goes
    // by the bits.
    EXPECT_FALSE(make<Coordinate>(0.0, 1.0)->equals(make<Coordinate>(-0.0, 1.0).get()));
    EXPECT_TRUE(make<Coordinate>(0.5, 1.0)->equals(make<Coordinate>(0.5, 1.0).get()));
    EXPECT_FALSE(CoordinateFactory::instance().createOrNull(std::nullopt, 1.0));
    EXPECT_FALSE(CoordinateFactory::instance().createOrNull(100.0, 0.0));
    EXPECT_TRUE(CoordinateFactory::instance().createOrNull(10.0, 0.0));
}

TEST(GeoDistance, HaversineOfOneDegreeOnTheEquator)
{
    // The tolerance is tight enough to pin the radius: 111.19508 per degree means about 6371.009
    // km, while 6371 km would give 111.19493.
    EXPECT_NEAR(GeoDistance::haversine(0, 0, 0, 1), 111.19508, 1e-5);
    EXPECT_EQ(GeoDistance::haversine(*make<Coordinate>(12.5, 3.25), *make<Coordinate>(12.5, 3.25)), 0.0);
}

TEST(GeoDistance, MeanCoordinateOnTheSphere)
{
    EXPECT_FALSE(GeoDistance::meanCoordinate(*coordinates({})));
    auto single = coordinates({{3, 4}});
    // The mean of one place is that very object, not an equal copy, hence the comparison of
    // pointers.
    EXPECT_EQ(GeoDistance::meanCoordinate(*single).get(), single->elements()[0].get());
    auto quarter = GeoDistance::meanCoordinate(*coordinates({{0, 0}, {0, 90}}));
    EXPECT_DOUBLE_EQ(quarter->lat(), 0.0);
    EXPECT_DOUBLE_EQ(quarter->lon(), 45.0);
    // Not the midpoint 15: the latitude is the arcsine of the averaged sines, (0.17365 + 0.34202)
    // / 2 = 0.25783, which gives 14.9416 degrees.
    EXPECT_EQ(GeoDistance::meanCoordinate(*coordinates({{10, 0}, {20, 0}}))->lat(), 14.941587611545842);
}

TEST(GeoDistance, MeanOfPolarPointsStaysAtThePole)
{
    auto pole = GeoDistance::meanCoordinate(
        *coordinates({{90, 0}, {90, 0}, {90, 0}, {90, 0}, {90, 0}, {90, 0}, {90, 0}}));
    EXPECT_EQ(pole->lat(), 90.0);
    EXPECT_EQ(pole->lon(), 0.0);
}

TEST(Geohash, EncodesTheStandardText)
{
    EXPECT_EQ(Geohash::encode(57.64911, 10.40744, 11)->toBase32(), u"u4pruydqqvj");
    auto cell = Geohash::encode(57.64911, 10.40744, 11)->decode();
    EXPECT_LE(std::fabs(cell->lat() - 57.64911), cell->latError());
    EXPECT_LE(std::fabs(cell->lon() - 10.40744), cell->lonError());
}

TEST(Geohash, NeighboursInCompassOrder)
{
    auto cell = Geohash::encode(57.64911, 10.40744, 5);
    auto neighbours = cell->neighbours(true);
    // Clockwise from north: N, NE, E, SE, S, SW, W, NW. The cell lies in the top row of its parent
    // u4pr, so the three northern neighbours carry over into the parent u4r2.
    const char16_t* expected[] = {u"u4r2h", u"u4r2j", u"u4prv", u"u4prt", u"u4prs", u"u4pre", u"u4prg", u"u4r25"};
    ASSERT_EQ(neighbours->size(), 9);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(text(neighbours->at(i)), expected[i]) << i;
    EXPECT_EQ(neighbours->at(8).get(), cell.get());
}

TEST(Geohash, StepsWrapAroundTheGridEdge)
{
    // The easternmost column has all longitude bits set; one step east overflows them to zero and
    // leaves the latitude bits alone, which gives the column at -180 degrees.
    EXPECT_EQ(Geohash::encode(0.0, 179.99, 2)->east()->toBase32(), u"80");
}

TEST(Geohash, NorthPoleFallsIntoTheNorthernmostRow)
{
    EXPECT_EQ(Geohash::encode(90.0, 0.0, 1)->toBase32(), u"u");
    EXPECT_EQ(Geohash::encode(89.99, 0.0, 1)->toBase32(), u"u");
    EXPECT_EQ(Geohash::encode(-90.0, 0.0, 1)->toBase32(), u"h");
}

TEST(Geohash, RejectsPrecisionsOutsideOneToTwelve)
{
    try {
        Geohash::encode(0, 0, 13);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Precession should be lower or equals 12");
    }
    try {
        Geohash::encode(0, 0, 0);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Precession should be greater or equals 1");
    }
    // Twelve characters of 5 bits fill bits 0 to 59, so the marker sits at bit 60. The unsigned
    // cast keeps the shift from copying a sign bit.
    const auto value = static_cast<uint64_t>(Geohash::encode(0, 0, 12)->value());
    EXPECT_EQ(value >> 60, 0b101u); // bit 62 tag, bit 60 marker
}

TEST(Geohash, EmptyValuesDecodeToTheWholeWorld)
{
    // Neither value has a marker bit, with or without the tag at bit 62, so both read as precision
    // 0.
    for (int64_t value : {int64_t(0), int64_t(1) << 62}) {
        Geohash geohash(value);
        EXPECT_EQ(geohash.precision(), 0);
        EXPECT_EQ(geohash.toBase32(), u"");
        EXPECT_EQ(geohash.decode()->toString(), u"Decoded(lat=0.0, lon=0.0, latError=90.0, lonError=180.0)");
    }
}

TEST(Geohash, TextFormHashAndEquality)
{
    Geohash a(42), b(42), c(43);
    EXPECT_EQ(a.toString(), u"Geohash(value=42)");
    EXPECT_TRUE(a.equals(&b));
    EXPECT_FALSE(a.equals(&c));
    EXPECT_EQ(a.hashCode(), 42);
    EXPECT_FALSE(a.isFrozen());
}

} // namespace
