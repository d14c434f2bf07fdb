#pragma once

// Declarations of the built entries, generated from the entry list; each
// area's *Entries.cpp defines its share.

#include "tessel.h"

namespace tessel::entries {

#define TESSEL_DECLARE_READY(name, result, params) result name params;
#define TESSEL_DECLARE_LATER(name, result, params)
#define TESSEL_ENTRY(index, state, name, result, params) TESSEL_DECLARE_##state(name, result, params)
#include "tessel_entries.h"
#undef TESSEL_ENTRY
#undef TESSEL_DECLARE_READY
#undef TESSEL_DECLARE_LATER

} // namespace tessel::entries
