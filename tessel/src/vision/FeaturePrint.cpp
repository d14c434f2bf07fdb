/*
 * Gives a bare print its own type record; MobileNetFeaturePrint overrides it.
 */
#include "vision/FeaturePrint.h"

#include "runtime/TypeRecords.h"

namespace tessel {

const TypeRecord& FeaturePrint::type() const
{
    return types::FeaturePrint;
}

} // namespace tessel
