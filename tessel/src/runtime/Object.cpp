#include "runtime/Object.h"

#include "text/Utf8.h"

#include <cstdio>

namespace tessel {

bool Object::equals(const Object* other) const
{
    return this == other;
}

int32_t Object::hashCode() const
{
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    return static_cast<int32_t>(address ^ (address >> 32));
}

std::u16string Object::toString() const
{
    return Utf8::decode(type().qualifiedName);
}

void Object::freeze()
{
    // Most objects reached are frozen already (ids shared by many photos):
    // read first, so that their line is not written again. Two threads
    // freezing one object at once both freeze its references, which does
    // no harm; a locked exchange would wait for every pending write of the
    // thread, on each of a photo's thirty-odd new objects.
    if (frozen_.load(std::memory_order_acquire))
        return;
    frozen_.store(true, std::memory_order_release);
    freezeReferences();
}

} // namespace tessel
