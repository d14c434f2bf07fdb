// Type entries: constants, so they neither attach the thread nor allocate.

#include "runtime/TypeRecords.h"
#include "table/Entries.h"

namespace tessel::entries {

#define TESSEL_EXPORTED_TYPE(name, qualifiedName, base) \
    tessel_type name##_type(void) { return &types::name; }
#define TESSEL_INTERNAL_TYPE(name, qualifiedName, base)
#include "runtime/TypeList.h"
#undef TESSEL_EXPORTED_TYPE
#undef TESSEL_INTERNAL_TYPE

} // namespace tessel::entries
