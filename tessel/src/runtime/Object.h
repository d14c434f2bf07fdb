#pragma once

#include "runtime/ObjectPool.h"
#include "runtime/TypeRecord.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tessel {

// Base of every library object: an intrusive, atomic reference count (so
// handles of shared objects may be released on any thread) and the frozen
// flag behind immutability.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Objects come by the thousand and go all at once: their memory comes
    // from the pool of objects, not block by block from the allocator.
    static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectPool::deallocate(block, size); }
    static void operator delete(void*, void*) noexcept {}

    virtual const TypeRecord& type() const = 0;
    // Identity semantics unless a value class says otherwise.
    virtual bool equals(const Object* other) const;
    virtual int32_t hashCode() const;
    virtual std::u16string toString() const;

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const
    {
        // Holding the only reference, no other thread can count or release
        // one: the locked update, which waits for every pending write of
        // the thread (a whole collection's objects are released at once),
        // is left out.
        if (references_.load(std::memory_order_acquire) == 1
            || references_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    // The first reference of an object just made, which no other thread
    // can see yet: counted without a locked update.
    void countFirstReference() const
    {
        if (references_.load(std::memory_order_relaxed) == 0)
            references_.store(1, std::memory_order_relaxed);
        else
            retain();
    }

    bool isFrozen() const { return frozen_.load(std::memory_order_acquire); }
    // Makes this object and everything it refers to immutable and shareable.
    void freeze();

    // The object's slot in the handle table (0: no handle held) and a mark
    // for single objects; read and written only by that table.
    uint32_t handleSlot() const { return handleSlot_; }
    void setHandleSlot(uint32_t slot) const { handleSlot_ = slot; }

protected:
    virtual void freezeReferences() {}

private:
    mutable std::atomic<int64_t> references_{0};
    std::atomic<bool> frozen_{false};
    mutable uint32_t handleSlot_ = 0;
};

} // namespace tessel
