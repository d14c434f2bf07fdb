#pragma once

#include "tessel.h"

#include "runtime/Object.h"

namespace tessel {

// What a handle given to the caller really is: a slot of this table and the
// slot's generation, under a tag no address carries. A handle that was
// released, or was never made here, fails one lookup with a typed error
// instead of being followed into freed or foreign memory.
//
// An object keeps its slot from its first handle to its end, so all its
// handles are one value the caller may compare. The slot counts the handles
// held: a release beyond them, or a use after the last, is caught while the
// object lives on in a list; when the object ends the slot's generation
// moves on, so its old handles stay stale after the slot is reused.
class HandleTable {
public:
    // A new handle that takes over one reference the caller counted.
    static tessel_handle add(Object* counted);
    // The object of a handle; nullptr for NULL. Throws InvalidHandleError.
    static Object* find(tessel_handle handle, const char* what);
    // Gives back the handle's reference. Throws InvalidHandleError.
    static void release(tessel_handle handle);
    // Called by an ending object that had a handle.
    static void retire(const Object& object);
};

} // namespace tessel
