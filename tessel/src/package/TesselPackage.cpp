#include "package/TesselPackage.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<TesselPackage> single;
}

TesselPackage& TesselPackage::instance()
{
    return single.get();
}

const TypeRecord& TesselPackage::type() const
{
    return types::TesselPackage;
}

} // namespace tessel
