// Entries of coordinates, distances and geohashes.

#include "geo/Coordinate.h"
#include "geo/CoordinateFactory.h"
#include "geo/GeoDistance.h"
#include "geo/Geohash.h"
#include "geo/GeohashDecoded.h"
#include "geo/GeohashFactory.h"
#include "runtime/Pair.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

// Each entry turns the caller's handles into C++ objects inside guarded or get, makes one call
// into the geo classes and turns the result back into a C value or a handle. Distances end in
// GeoDistance::haversine, either through two Coordinate objects or four plain doubles. Coordinate,
// Geohash and Geohash.Decoded values come from their constructor entries and are then passed back
// as self. The class-level entries need the handle from the matching instance entry first. No
// entry here changes the object behind self, so a copy or a neighbour is returned as a separate
// result.
double distanceTo_coordinates(tessel_handle from, tessel_handle to)
{
    return guarded([&] { return GeoDistance::haversine(object<Coordinate>(from, "The from"), object<Coordinate>(to, "The to")); });
}

// The answer is a boxed double because a plain double could not say that there is no distance.
tessel_handle distanceTo_optionalCoordinate(tessel_handle from, tessel_handle to)
{
    return guarded([&] {
        const auto& start = object<Coordinate>(from, "The from");
        const auto end = optional<Coordinate>(to, "The to");
        // An absent end point gives a null handle and haversine is not called. The null is written
        // as a tessel_handle so that both branches have the same type.
        return end ? handle(make<BoxedDouble>(GeoDistance::haversine(start, *end))) : tessel_handle{nullptr};
    });
}

// Forwards to distanceTo_coordinates, so a change there changes both entries.
double haversineDistance_coordinates(tessel_handle from, tessel_handle to)
{
    return distanceTo_coordinates(from, to);
}

// The order is latitude then longitude for each point, and with four plain doubles the compiler
// cannot catch a swap. No Coordinate objects are made on this path.
double haversineDistance(double lat1, double lon1, double lat2, double lon2)
{
    return guarded([&] { return GeoDistance::haversine(lat1, lon1, lat2, lon2); });
}

// Only the list itself is converted here. What an empty list or an unsuitable element leads to is
// decided in GeoDistance::meanCoordinate.
tessel_handle meanCoordinate(tessel_handle coordinates)
{
    return guarded([&] { return handle(GeoDistance::meanCoordinate(object<ObjectList>(coordinates, "The coordinates"))); });
}

// Coordinate

tessel_handle Coordinate_new(double lat, double lon)
{
    return guarded([&] { return handle(make<Coordinate>(lat, lon)); });
}

double Coordinate_lat(tessel_handle self)
{
    return get<Coordinate>(self, [](const Coordinate& c) { return c.lat(); });
}

double Coordinate_lon(tessel_handle self)
{
    return get<Coordinate>(self, [](const Coordinate& c) { return c.lon(); });
}

// The component numbers follow the constructor's parameter order, so 1 is the latitude and 2 the
// longitude.
double Coordinate_component1(tessel_handle self)
{
    return Coordinate_lat(self);
}

double Coordinate_component2(tessel_handle self)
{
    return Coordinate_lon(self);
}

tessel_handle Coordinate_copy(tessel_handle self, double lat, double lon)
{
    // The lambda ignores the existing coordinate, which serves only to check self. To move (48.0,
    // 11.0) to latitude 50.0 the caller must pass 50.0 and 11.0, since nothing is carried over.
    return get<Coordinate>(self, [&](const Coordinate&) { return handle(make<Coordinate>(lat, lon)); });
}

TESSEL_VALUE_MEMBERS(Coordinate)

tessel_handle Coordinate_Class_instance(void)
{
    return guarded([] { return handleTo(CoordinateFactory::instance()); });
}

tessel_handle Coordinate_Class_createOrNull(tessel_handle self, tessel_handle lat, tessel_handle lon)
{
    // Latitude and longitude arrive as handles and not as doubles, so either can be missing. The
    // factory gets both as optional values and decides whether a coordinate results.
    return get<CoordinateFactory>(self, [&](const CoordinateFactory& factory) {
        return handle(factory.createOrNull(optionalDouble(lat), optionalDouble(lon)));
    });
}

// Geohash

tessel_handle Geohash_new(double lat, double lon, int32_t precision)
{
    return guarded([&] { return handle(Geohash::encode(lat, lon, precision)); });
}

tessel_handle Geohash_new_fromValue(int64_t value)
{
    // The value is taken as an already encoded cell, so no precision is passed, unlike in
    // Geohash_new, which encodes a position.
    return guarded([&] { return handle(make<Geohash>(value)); });
}

// The one argument serves as both the end of the entry name and the Geohash method to call. For
// example, northEast defines Geohash_northEast, which returns cell.northEast(), so the two names
// must stay equal.
#define TESSEL_GEOHASH_DIRECTION(direction)                                                    \
    tessel_handle Geohash_##direction(tessel_handle self)                                     \
    {                                                                                         \
        return get<Geohash>(self, [](const Geohash& cell) { return handle(cell.direction()); }); \
    }
TESSEL_GEOHASH_DIRECTION(east)
TESSEL_GEOHASH_DIRECTION(north)
TESSEL_GEOHASH_DIRECTION(northEast)
TESSEL_GEOHASH_DIRECTION(northWest)
TESSEL_GEOHASH_DIRECTION(south)
TESSEL_GEOHASH_DIRECTION(southEast)
TESSEL_GEOHASH_DIRECTION(southWest)
TESSEL_GEOHASH_DIRECTION(west)
#undef TESSEL_GEOHASH_DIRECTION

int64_t Geohash_value(tessel_handle self)
{
    return get<Geohash>(self, [](const Geohash& cell) { return cell.value(); });
}

tessel_handle Geohash_decode(tessel_handle self)
{
    return get<Geohash>(self, [](const Geohash& cell) { return handle(cell.decode()); });
}

tessel_bool Geohash_equals(tessel_handle self, tessel_handle other)
{
    return equalsEntry<Geohash>(self, other);
}

int32_t Geohash_hashCode(tessel_handle self)
{
    return hashCodeEntry<Geohash>(self);
}

tessel_handle Geohash_neighbours(tessel_handle self, tessel_bool includeSelf)
{
    return get<Geohash>(self, [&](const Geohash& cell) { return handle(cell.neighbours(flag(includeSelf))); });
}

int32_t Geohash_precision(tessel_handle self)
{
    return get<Geohash>(self, [](const Geohash& cell) { return cell.precision(); });
}

char* Geohash_toBase32(tessel_handle self)
{
    return get<Geohash>(self, [](const Geohash& cell) { return string(cell.toBase32()); });
}

tessel_handle Geohash_toLatLon(tessel_handle self)
{
    // Decodes the cell once and keeps only the position, boxing both numbers because a Pair holds
    // objects. Latitude comes first. Callers who need the error margins use Geohash_decode.
    return get<Geohash>(self, [](const Geohash& cell) {
        const auto decoded = cell.decode();
        return handle(make<Pair>(make<BoxedDouble>(decoded->lat()), make<BoxedDouble>(decoded->lon())));
    });
}

char* Geohash_toString(tessel_handle self)
{
    return toStringEntry<Geohash>(self);
}

tessel_handle Geohash_Class_instance(void)
{
    return guarded([] { return handleTo(GeohashFactory::instance()); });
}

int32_t Geohash_Class_MAX_PRECISION(tessel_handle self)
{
    // The limit is a constant of the class and does not depend on the instance, yet self must
    // still resolve to a GeohashFactory.
    return get<GeohashFactory>(self, [](const GeohashFactory&) { return GeohashFactory::maxPrecision; });
}

int32_t Geohash_Class_MIN_PRECISION(tessel_handle self)
{
    return get<GeohashFactory>(self, [](const GeohashFactory&) { return GeohashFactory::minPrecision; });
}

// Geohash.Decoded

tessel_handle Geohash_Decoded_new(double lat, double lon, double latError, double lonError)
{
    return guarded([&] { return handle(make<GeohashDecoded>(lat, lon, latError, lonError)); });
}

// Entry name and member are separate arguments because several entries read the same member. For
// example, (component3, latError) defines Geohash_Decoded_component3, which returns
// cell.latError(). Components 1 to 4 follow the constructor's order: lat, lon, latError, lonError.
#define TESSEL_DECODED_GETTER(entry, member)                                                  \
    double Geohash_Decoded_##entry(tessel_handle self)                                        \
    {                                                                                         \
        return get<GeohashDecoded>(self, [](const GeohashDecoded& cell) { return cell.member(); }); \
    }
TESSEL_DECODED_GETTER(lat, lat)
TESSEL_DECODED_GETTER(latError, latError)
TESSEL_DECODED_GETTER(lon, lon)
TESSEL_DECODED_GETTER(lonError, lonError)
TESSEL_DECODED_GETTER(maxLat, maxLat)
TESSEL_DECODED_GETTER(maxLon, maxLon)
TESSEL_DECODED_GETTER(minLat, minLat)
TESSEL_DECODED_GETTER(minLon, minLon)
TESSEL_DECODED_GETTER(component1, lat)
TESSEL_DECODED_GETTER(component2, lon)
TESSEL_DECODED_GETTER(component3, latError)
TESSEL_DECODED_GETTER(component4, lonError)
#undef TESSEL_DECODED_GETTER

tessel_handle Geohash_Decoded_copy(tessel_handle self, double lat, double lon, double latError, double lonError)
{
    // All four numbers come from the arguments, so the caller repeats the ones that should stay
    // the same.
    return get<GeohashDecoded>(self, [&](const GeohashDecoded&) {
        return handle(make<GeohashDecoded>(lat, lon, latError, lonError));
    });
}

tessel_bool Geohash_Decoded_equals(tessel_handle self, tessel_handle other)
{
    return equalsEntry<GeohashDecoded>(self, other);
}

int32_t Geohash_Decoded_hashCode(tessel_handle self)
{
    return hashCodeEntry<GeohashDecoded>(self);
}

char* Geohash_Decoded_toString(tessel_handle self)
{
    return toStringEntry<GeohashDecoded>(self);
}

} // namespace tessel::entries
