/*
 * Climbs the base chain, comparing record addresses, not names, along with the interfaces each
 * record on the way lists directly.
 */
#include "runtime/TypeRecord.h"

bool tessel_type_record::isSameOrDerivedFrom(const tessel_type_record& other) const
{
    for (const tessel_type_record* type = this; type; type = type->base) {
        if (type == &other)
            return true;
        for (std::size_t i = 0; i < type->interfaceCount; ++i)
            if (type->interfaces[i] == &other)
                return true;
    }
    return false;
}
