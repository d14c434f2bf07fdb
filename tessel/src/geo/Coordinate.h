#pragma once

#include "runtime/Object.h"

namespace tessel {

// A place in degrees: latitude -90..90, longitude -180..180.
class Coordinate final : public Object {
public:
    // Throws "Coordinate is ouf of range [coordinate=...]" outside the ranges
    // or for NaN.
    Coordinate(double lat, double lon);

    double lat() const { return lat_; }
    double lon() const { return lon_; }

    static bool isValid(double lat, double lon);

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const double lat_;
    const double lon_;
};

} // namespace tessel
