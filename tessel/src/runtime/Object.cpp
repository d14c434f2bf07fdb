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

void Object::retain() const
{
    references_.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() const
{
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void Object::freeze()
{
    // Most objects reached are frozen already (ids shared by many photos):
    // read first, so that their line is not written again.
    if (frozen_.load(std::memory_order_acquire) || frozen_.exchange(true, std::memory_order_acq_rel))
        return;
    freezeReferences();
}

} // namespace tessel
