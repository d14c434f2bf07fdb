/*
 * Provides one shared factory object that creates coordinates from optional numbers and answers
 * with null instead of an exception.
 */
#include "geo/CoordinateFactory.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<CoordinateFactory> theCoordinateFactory;
}

CoordinateFactory& CoordinateFactory::instance()
{
    return theCoordinateFactory.get();
}

Ref<Coordinate> CoordinateFactory::createOrNull(std::optional<double> lat, std::optional<double> lon) const
{
    // Presence is tested before the values are read. The range test is the constructor's own, so
    // the construction below passes it.
    if (!lat || !lon || !Coordinate::isValid(*lat, *lon))
        return nullptr;
    return make<Coordinate>(*lat, *lon);
}

const TypeRecord& CoordinateFactory::type() const
{
    return types::Coordinate_Class;
}

} // namespace tessel
