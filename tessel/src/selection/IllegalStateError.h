#pragma once

#include "runtime/Error.h"

namespace tessel {

// A state the selection's own steps should never leave behind.
struct IllegalStateError : Error {
    explicit IllegalStateError(const std::string& message) : Error("IllegalStateError", message) {}
};

} // namespace tessel
