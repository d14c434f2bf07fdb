#pragma once

#include "runtime/Error.h"
#include "runtime/Object.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace tessel {

// The object as a T, or null when it is none (or null). For a final class
// the exact type tells the same as a dynamic cast without walking the class
// tree: many elements of large lists are cast one by one.
template <class T>
const T* tryAs(const Object* object)
{
    if constexpr (std::is_final_v<T>)
        return object && typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
    else
        return dynamic_cast<const T*>(object);
}

// Checked downcast: a list element or argument of the wrong class is a
// TypeMismatchError instead of undefined behaviour.
template <class T>
const T& as(const Object* object, const char* what)
{
    if (!object)
        throw NullPointerError(std::string(what) + " is null");
    const T* typed = tryAs<T>(object);
    if (!typed)
        throw TypeMismatchError(std::string(what) + " has the wrong class " + object->type().qualifiedName);
    return *typed;
}

} // namespace tessel
