// The exported function table, laid out once from the entry list.

#include "tessel.h"

#include "table/Boundary.h"
#include "table/Entries.h"

#include <cstddef>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tessel::later {

// Entries whose class is not built yet keep their place and shape.
#define TESSEL_STUB_READY(name, result, params)
#define TESSEL_STUB_LATER(name, result, params) \
    result name params { boundary::notImplemented(); }
#define TESSEL_ENTRY(index, state, name, result, params) TESSEL_STUB_##state(name, result, params)
#include "tessel_entries.h"
#undef TESSEL_ENTRY

} // namespace tessel::later

namespace {

#define TESSEL_POINTER_READY(name) &tessel::entries::name
#define TESSEL_POINTER_LATER(name) &tessel::later::name
#define TESSEL_ENTRY(index, state, name, result, params) TESSEL_POINTER_##state(name),
const libtessel_table table = {
#include "tessel_entries.h"
};
#undef TESSEL_ENTRY

// Every entry sits at its index, so the caller's view and ours agree.
#define TESSEL_ENTRY(index, state, name, result, params) \
    static_assert(offsetof(libtessel_table, name) == (index) * sizeof(void*), "entry " #name " is not at " #index);
#include "tessel_entries.h"
#undef TESSEL_ENTRY

static_assert(sizeof(libtessel_table) == TESSEL_ENTRY_COUNT * sizeof(void*), "the table holds 548 pointers");
static_assert(offsetof(libtessel_table, releaseHandle) == 0, "releaseHandle is entry 0");
static_assert(offsetof(libtessel_table, MediaId_new) == 208 * sizeof(void*), "MediaId constructor is entry 208");
static_assert(offsetof(libtessel_table, TesselPackage_qualifiedName) == 547 * sizeof(void*),
              "the package name getter is the last entry");

} // namespace

extern "C" const libtessel_table* libtessel_symbols(void)
{
    return &table;
}
