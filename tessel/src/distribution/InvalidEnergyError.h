#pragma once

#include "runtime/Error.h"

namespace tessel {

// A one-item page whose item list holds nothing else has no neighbour to
// measure against.
struct InvalidEnergyError : Error {
    InvalidEnergyError() : Error("IllegalStateError", "Invalid energy value") {}
};

} // namespace tessel
