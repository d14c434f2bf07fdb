/*
 * Stores a cell as centre and half extents and works out its edges on request, so edges and centre
 * cannot disagree.
 */
#pragma once

#include "runtime/Object.h"

namespace tessel {

// One geohash cell: its centre and half its height and width, in degrees.
class GeohashDecoded final : public Object {
public:
    GeohashDecoded(double lat, double lon, double latError, double lonError);

    double lat() const { return lat_; }
    double lon() const { return lon_; }
    double latError() const { return latError_; }
    double lonError() const { return lonError_; }
    // With lat 10 and latError 2 the edges are 12 and 8. Nothing is clamped or wrapped: lon 179
    // with lonError 2 gives a maxLon of 181.
    double maxLat() const { return lat_ + latError_; }
    double maxLon() const { return lon_ + lonError_; }
    double minLat() const { return lat_ - latError_; }
    double minLon() const { return lon_ - lonError_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const double lat_;
    const double lon_;
    const double latError_;
    const double lonError_;
};

} // namespace tessel
