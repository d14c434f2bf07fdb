#pragma once

#include "collection/ObjectList.h"
#include "geo/Coordinate.h"
#include "runtime/Ref.h"

#include <vector>

namespace tessel {

// Great-circle distances in kilometres on a sphere of radius 6371.0088 km
// and the mean position of several places.
class GeoDistance {
public:
    static double haversine(double lat1, double lon1, double lat2, double lon2);
    static double haversine(const Coordinate& from, const Coordinate& to);
    // Absent for an empty list; the element itself for a single one.
    static Ref<Coordinate> meanCoordinate(const ObjectList& coordinates);
    static Ref<Coordinate> meanCoordinate(const std::vector<const Coordinate*>& coordinates);
};

} // namespace tessel
