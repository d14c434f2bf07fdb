#pragma once

// Conversions and the error rule shared by all entries of the function table.

#include "tessel.h"

#include "runtime/Boxed.h"
#include "runtime/Cast.h"
#include "runtime/Error.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Runtime.h"
#include "runtime/HandleTable.h"

#include <new>
#include <optional>
#include <string>

namespace tessel::boundary {

// The table has no error channel: report "<kind>: <message>" and abort.
[[noreturn]] void abortWith(const char* kind, const char* message);
[[noreturn]] void notImplemented();

// For the entries that do not attach the thread: a typed error still ends
// the process by the boundary rule.
template <class Body>
auto unattached(Body&& body) noexcept -> decltype(body())
{
    try {
        return body();
    } catch (const Error& error) {
        abortWith(error.kind(), error.what());
    }
}

// Runs an entry's body on an attached thread; any error ends the process.
template <class Body>
auto guarded(Body&& body) noexcept -> decltype(body())
{
    Runtime::attachCurrentThread();
    try {
        return body();
    } catch (const Error& error) {
        abortWith(error.kind(), error.what());
    } catch (const std::bad_alloc&) {
        abortWith("OutOfMemoryError", "Out of memory");
    } catch (const std::exception& error) {
        abortWith("Error", error.what());
    }
}

// The object behind a handle, checked by one lookup: NULL gives nullptr, a
// released or foreign handle an InvalidHandleError.
inline Object* objectOf(tessel_handle handle, const char* what = "An argument")
{
    return HandleTable::find(handle, what);
}

// A required object argument of class T.
template <class T>
T& object(tessel_handle handle, const char* what = "An argument")
{
    return const_cast<T&>(as<T>(objectOf(handle, what), what));
}

// An optional object argument of class T (NULL handle = absent).
template <class T>
Ref<T> optional(tessel_handle handle, const char* what = "An argument")
{
    if (!handle.object)
        return nullptr;
    return Ref<T>(&object<T>(handle, what));
}

template <class T>
Ref<T> required(tessel_handle handle, const char* what = "An argument")
{
    return Ref<T>(&object<T>(handle, what));
}

// A new handle that holds one reference.
template <class T>
tessel_handle handle(Ref<T> ref)
{
    return HandleTable::add(ref.detach());
}

template <class T>
tessel_handle handleTo(T& object)
{
    return handle(Ref<T>(&object));
}

std::u16string text(const char* utf8, const char* what = "A string argument");
std::optional<std::u16string> optionalText(const char* utf8);
// A new calloc'd UTF-8 buffer, freed by the caller through releaseString.
char* string(const std::u16string& text);
char* optionalString(const std::optional<std::u16string>& text);

inline bool flag(tessel_bool value)
{
    return (value & 1u) != 0;
}

inline tessel_bool toFlag(bool value)
{
    return value ? 1 : 0;
}

std::optional<double> optionalDouble(tessel_handle handle);
std::optional<float> optionalFloat(tessel_handle handle);
tessel_handle boxedOrNull(std::optional<double> value);
tessel_handle boxedOrNull(std::optional<float> value);

// The members every value class offers.
template <class T>
tessel_bool equalsEntry(tessel_handle self, tessel_handle other)
{
    return guarded([&] { return toFlag(object<T>(self, "The object").equals(objectOf(other, "The other object"))); });
}

template <class T>
int32_t hashCodeEntry(tessel_handle self)
{
    return guarded([&] { return object<T>(self, "The object").hashCode(); });
}

template <class T>
char* toStringEntry(tessel_handle self)
{
    return guarded([&] { return string(object<T>(self, "The object").toString()); });
}

// The three value entries of a class whose entries carry its own name.
#define TESSEL_VALUE_MEMBERS(Class)                                                       \
    tessel_bool Class##_equals(tessel_handle self, tessel_handle other)                   \
    {                                                                                     \
        return equalsEntry<Class>(self, other);                                           \
    }                                                                                     \
    int32_t Class##_hashCode(tessel_handle self)                                          \
    {                                                                                     \
        return hashCodeEntry<Class>(self);                                                \
    }                                                                                     \
    char* Class##_toString(tessel_handle self)                                            \
    {                                                                                     \
        return toStringEntry<Class>(self);                                                \
    }

// A getter: reads one value of the object and converts it for the caller.
template <class T, class Read>
auto get(tessel_handle self, Read&& read)
{
    return guarded([&] { return read(object<T>(self, "The object")); });
}

} // namespace tessel::boundary
