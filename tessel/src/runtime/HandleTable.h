#pragma once

#include "tessel.h"

#include "runtime/Object.h"

namespace tessel {

// What a handle given to the caller really is: a slot of this table and the
// slot's generation, under a tag no address carries. A handle that was
// released, or was never made here, fails one lookup with a typed error
// instead of being followed into freed or foreign memory.
//
// All handles held at once on one object share its slot, so they are one
// value the caller may compare. The slot counts them; with the last one
// released the slot's generation moves on, so a use after release or a
// second release is caught even while the object lives on in a list, and
// after the slot is reused. Single objects keep their slot for good: their
// handle is the same value on every request.
class HandleTable {
public:
    // A new handle that takes over one reference the caller counted.
    static tessel_handle add(Object* counted);
    // The object of a handle; nullptr for NULL. Throws InvalidHandleError.
    static Object* find(tessel_handle handle, const char* what);
    // Gives back the handle's reference. Throws InvalidHandleError.
    static void release(tessel_handle handle);
    // Gives a single object one handle value for the life of the process.
    // Call before any handle to it is made.
    static void pin(const Object& object);
};

} // namespace tessel
