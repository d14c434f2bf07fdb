#include "runtime/TypeRecords.h"

namespace tessel::types {

// No class of the library implements an interface, so every record has an
// empty interface list.
#define TESSEL_BASE_NONE nullptr
#define TESSEL_BASE_FeaturePrint &FeaturePrint
#define TESSEL_EXPORTED_TYPE(name, qualifiedName, base) \
    extern const TypeRecord name{qualifiedName, TESSEL_BASE_##base, nullptr, 0};
#define TESSEL_INTERNAL_TYPE TESSEL_EXPORTED_TYPE
#include "runtime/TypeList.h"
#undef TESSEL_EXPORTED_TYPE
#undef TESSEL_INTERNAL_TYPE

} // namespace tessel::types
