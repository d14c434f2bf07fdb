#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// Something that holds a resource until closed. No class of the library
// implements it; the table offers it to callers' own objects.
class Closeable {
public:
    virtual ~Closeable() = default;
    virtual void close() = 0;

    // Closes and returns the failure that close raised, or null; never throws.
    static Ref<Object> closeQuietly(Closeable& closeable);
};

} // namespace tessel
