/*
 * Creates the one Geohash class object inside the first call of instance(), and freezes it once
 * its alphabet is set.
 */
#include "geo/GeohashFactory.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

GeohashFactory::GeohashFactory() : alphabet_(u"0123456789bcdefghjkmnpqrstuvwxyz")
{
    freeze();
}

GeohashFactory& GeohashFactory::instance()
{
    static Immortal<GeohashFactory> theGeohashFactory;
    return theGeohashFactory.get();
}

const TypeRecord& GeohashFactory::type() const
{
    return types::Geohash_Class;
}

} // namespace tessel
