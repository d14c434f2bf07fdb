#pragma once

#include "runtime/Error.h"
#include "runtime/Object.h"

#include <string>

namespace tessel {

// Checked downcast: a list element or argument of the wrong class is a
// TypeMismatchError instead of undefined behaviour.
template <class T>
const T& as(const Object* object, const char* what)
{
    if (!object)
        throw NullPointerError(std::string(what) + " is null");
    const auto* typed = dynamic_cast<const T*>(object);
    if (!typed)
        throw TypeMismatchError(std::string(what) + " has the wrong class " + object->type().qualifiedName);
    return *typed;
}

} // namespace tessel
