/*
 * Expands TypeList.h into one extern declaration per entry; exported and internal types are
 * declared alike, and base is ignored.
 */
#pragma once

#include "runtime/TypeRecord.h"

namespace tessel::types {

#define TESSEL_EXPORTED_TYPE(name, qualifiedName, base) extern const TypeRecord name;
#define TESSEL_INTERNAL_TYPE(name, qualifiedName, base) extern const TypeRecord name;
#include "runtime/TypeList.h"
#undef TESSEL_EXPORTED_TYPE
#undef TESSEL_INTERNAL_TYPE

} // namespace tessel::types
