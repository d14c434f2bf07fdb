/*
 * Computes distances and mean positions on a sphere, converting degrees to radians on the way in
 * and back on the way out. The object list form of the mean checks element types and then hands
 * over to the pointer form.
 */
#include "geo/GeoDistance.h"

#include "runtime/Cast.h"

#include <algorithm>
#include <cmath>

namespace tessel {

namespace {
constexpr double degreesToRadians = 0.017453292519943295;
constexpr double radiansToDegrees = 57.29577951308232;
constexpr double earthRadius = 6371.0088;
// Twice the earth radius, since the arcsine below yields half the central angle. The two constants
// must change together.
constexpr double haversineFactor = 12742.0176;
} // namespace

double GeoDistance::haversine(double lat1, double lon1, double lat2, double lon2)
{
    const double s1 = std::sin((lat2 - lat1) * degreesToRadians * 0.5);
    const double s2 = std::sin((lon2 - lon1) * degreesToRadians * 0.5);
    // For one degree of latitude on the same meridian, s1 is sin(0.5 degrees) and s2 is 0, which
    // leads to about 111.195 km.
    const double h = s1 * s1 + std::cos(lat2 * degreesToRadians) * std::cos(lat1 * degreesToRadians) * (s2 * s2);
    return std::asin(std::sqrt(h)) * haversineFactor;
}

double GeoDistance::haversine(const Coordinate& from, const Coordinate& to)
{
    return haversine(from.lat(), from.lon(), to.lat(), to.lon());
}

Ref<Coordinate> GeoDistance::meanCoordinate(const ObjectList& coordinates)
{
    std::vector<const Coordinate*> typed;
    typed.reserve(coordinates.elements().size());
    for (const auto& element : coordinates.elements())
        typed.push_back(&as<Coordinate>(element.get(), "A coordinate"));
    return meanCoordinate(typed);
}

Ref<Coordinate> GeoDistance::meanCoordinate(const std::vector<const Coordinate*>& coordinates)
{
    if (coordinates.empty())
        return nullptr;
    // Returns the same object, which spares a single place the rounding of the trigonometric round
    // trip.
    if (coordinates.size() == 1)
        return refTo(const_cast<Coordinate*>(coordinates.front()));
    // Averaging vectors instead of degrees handles the date line: longitudes 179 and -179 average
    // near the 180 meridian, not at 0. For (0, 0) and (0, 90), x and y are equal and z is 0,
    // giving (0, 45).
    double x = 0, y = 0, z = 0;
    for (const Coordinate* coordinate : coordinates) {
        const double a = coordinate->lat() * degreesToRadians;
        const double b = coordinate->lon() * degreesToRadians;
        x += std::cos(a) * earthRadius * std::cos(b);
        y += std::cos(a) * earthRadius * std::sin(b);
        z += std::sin(a) * earthRadius;
    }
    const double n = static_cast<double>(coordinates.size());
    x /= n;
    y /= n;
    // Rounding can push the mean of many polar points just past 1; asin
    // would then give NaN and the coordinate check would fail.
    const double sine = std::clamp(z / n / earthRadius, -1.0, 1.0);
    // The height is divided by the sphere's radius, not by the length of the mean vector, so the
    // latitude is the one whose sine is the mean of the sines.
    const double latitude = std::asin(sine) * radiansToDegrees;
    const double longitude = std::atan2(y, x) * radiansToDegrees;
    return make<Coordinate>(latitude, longitude);
}

} // namespace tessel
