/*
 * A ranked value with its own type record, equality and text form, frozen once constructed.
 */
#include "cover/RankedCoverValue.h"

#include "runtime/TypeRecords.h"

namespace tessel {

RankedCoverValue::RankedCoverValue(int32_t rank, Ref<MediaItem> value) : RankedValue(rank, std::move(value), false)
{
    freeze();
}

const TypeRecord& RankedCoverValue::type() const
{
    return types::RankedCoverValue;
}

bool RankedCoverValue::equals(const Object* other) const
{
    // The cast gives null for a null pointer and for a plain RankedValue, so neither is equal to
    // this.
    const auto* ranked = dynamic_cast<const RankedCoverValue*>(other);
    return ranked && sameFields(*ranked);
}

std::u16string RankedCoverValue::toString() const
{
    return textAs("RankedCoverValue");
}

} // namespace tessel
