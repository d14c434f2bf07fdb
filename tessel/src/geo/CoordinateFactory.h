#pragma once

#include "geo/Coordinate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <optional>

namespace tessel {

// Class-level object of Coordinate.
class CoordinateFactory final : public Object {
public:
    static CoordinateFactory& instance();

    // Absent for an absent or invalid argument; never throws.
    Ref<Coordinate> createOrNull(std::optional<double> lat, std::optional<double> lon) const;

    const TypeRecord& type() const override;

private:
    CoordinateFactory() { freeze(); }
    template <class> friend class Immortal;
};

} // namespace tessel
