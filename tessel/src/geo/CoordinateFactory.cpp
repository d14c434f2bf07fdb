#include "geo/CoordinateFactory.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<CoordinateFactory> single;
}

CoordinateFactory& CoordinateFactory::instance()
{
    return single.get();
}

Ref<Coordinate> CoordinateFactory::createOrNull(std::optional<double> lat, std::optional<double> lon) const
{
    if (!lat || !lon || !Coordinate::isValid(*lat, *lon))
        return nullptr;
    return make<Coordinate>(*lat, *lon);
}

const TypeRecord& CoordinateFactory::type() const
{
    return types::Coordinate_Class;
}

} // namespace tessel
