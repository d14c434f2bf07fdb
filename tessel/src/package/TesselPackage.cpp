/*
 * Hands out the one package object from a holder at namespace level, and reports its type record.
 */
#include "package/TesselPackage.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<TesselPackage> theTesselPackage;
}

TesselPackage& TesselPackage::instance()
{
    return theTesselPackage.get();
}

const TypeRecord& TesselPackage::type() const
{
    return types::TesselPackage;
}

} // namespace tessel
