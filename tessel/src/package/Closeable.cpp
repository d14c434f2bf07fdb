/*
 * Closes a resource and returns its failure as an object.
 */
#include "package/Closeable.h"

#include "package/CaughtFailure.h"
#include "runtime/Error.h"

namespace tessel {

Ref<Object> Closeable::closeQuietly(Closeable& closeable)
{
    // Error derives from std::exception, so its handler comes first; otherwise its kind would be
    // lost.
    try {
        closeable.close();
        return nullptr;
    } catch (const Error& error) {
        return make<CaughtFailure>(error.kind(), error.what());
    } catch (const std::exception& error) {
        return make<CaughtFailure>("Error", error.what());
    }
}

} // namespace tessel
