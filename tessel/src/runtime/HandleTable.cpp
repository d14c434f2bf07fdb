#include "runtime/HandleTable.h"

#include "runtime/Error.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>

namespace tessel {

namespace {

// Handle bits: tag (16) | slot (24) | generation (24). User-space addresses
// have their top 16 bits clear, so no pointer passes for a handle.
constexpr uint64_t tag = 0x7e55;
constexpr int slotBits = 24;
constexpr int generationBits = 24;
constexpr uint32_t generationMask = (1u << generationBits) - 1;
constexpr uint32_t slotMask = (1u << slotBits) - 1;
// Small chunks: the table grows with the handles held, in steps of 16 kB.
constexpr int chunkBits = 10;
constexpr uint32_t chunkSize = 1u << chunkBits;
constexpr uint32_t chunkCount = 1u << (slotBits - chunkBits);
constexpr uint32_t noSlot = 0;
// Marks a single object's slot: kept for good, so its handle never changes.
constexpr uint32_t pinnedBit = 1u << 31;

// 16 bytes per handed-out object.
struct Slot {
    std::atomic<Object*> object{nullptr};
    std::atomic<uint32_t> generation{1};
    // Handles the caller holds on the object; while the slot is free (no
    // object), the next free slot + 1.
    std::atomic<uint32_t> handles{0};
};
static_assert(sizeof(Slot) == 16, "a slot stays small: there is one per handed-out object");

// Chunks never move or go away, so a lookup needs no lock.
class Table {
public:
    tessel_handle add(Object* object)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        uint32_t index = object->handleSlot() & slotMask;
        if (index == noSlot) {
            index = take();
            at(index).object.store(object, std::memory_order_release);
            object->setHandleSlot(index | (object->handleSlot() & pinnedBit));
        }
        Slot& slot = at(index);
        slot.handles.store(slot.handles.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        return encode(index, slot.generation.load(std::memory_order_relaxed));
    }

    Object* find(tessel_handle handle, const char* what) const
    {
        Slot& slot = slotOf(handle, what);
        Object* object = slot.object.load(std::memory_order_acquire);
        if (!object || slot.handles.load(std::memory_order_acquire) == 0)
            throw released(what);
        return object;
    }

    void release(tessel_handle handle)
    {
        Object* object = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Slot& slot = slotOf(handle, "The handle");
            object = slot.object.load(std::memory_order_relaxed);
            const uint32_t handles = slot.handles.load(std::memory_order_relaxed);
            if (!object || handles == 0)
                throw released("The handle");
            slot.handles.store(handles - 1, std::memory_order_release);
            if (handles == 1 && !(object->handleSlot() & pinnedBit))
                retire(slot, indexOf(handle), *object);
        }
        object->release();
    }

private:
    static tessel_handle encode(uint32_t index, uint32_t generation)
    {
        const uint64_t bits = (tag << (slotBits + generationBits)) | (uint64_t(index) << generationBits) | generation;
        return tessel_handle{reinterpret_cast<void*>(static_cast<uintptr_t>(bits))};
    }

    static uint64_t bitsOf(tessel_handle handle) { return reinterpret_cast<uintptr_t>(handle.object); }
    static uint32_t indexOf(tessel_handle handle) { return (bitsOf(handle) >> generationBits) & slotMask; }

    static InvalidHandleError released(const char* what)
    {
        return InvalidHandleError(std::string(what) + " was already released");
    }

    Slot& at(uint32_t index) const
    {
        return chunks_[index >> chunkBits].load(std::memory_order_acquire)[index & (chunkSize - 1)];
    }

    Slot& slotOf(tessel_handle handle, const char* what) const
    {
        const uint64_t bits = bitsOf(handle);
        if (bits >> (slotBits + generationBits) != tag)
            throw InvalidHandleError(std::string(what) + " is not a handle of this library");
        const uint32_t index = indexOf(handle);
        Slot* chunk = chunks_[index >> chunkBits].load(std::memory_order_acquire);
        if (index == noSlot || !chunk)
            throw InvalidHandleError(std::string(what) + " is not a handle of this library");
        Slot& slot = chunk[index & (chunkSize - 1)];
        if (slot.generation.load(std::memory_order_acquire) != (bits & generationMask))
            throw released(what);
        return slot;
    }

    // The last handle is gone: the slot's generation moves on, so the
    // object's old handles are stale even while the object lives on.
    void retire(Slot& slot, uint32_t index, Object& object)
    {
        slot.object.store(nullptr, std::memory_order_release);
        const uint32_t next = (slot.generation.load(std::memory_order_relaxed) + 1) & generationMask;
        slot.generation.store(next == 0 ? 1 : next, std::memory_order_release);
        object.setHandleSlot(noSlot);
        slot.handles.store(freeHead_, std::memory_order_relaxed);
        freeHead_ = index + 1;
    }

    // A free slot; slot 0 stays unused so that no handle reads as "no slot".
    uint32_t take()
    {
        if (freeHead_ != 0) {
            const uint32_t index = freeHead_ - 1;
            Slot& slot = at(index);
            freeHead_ = slot.handles.load(std::memory_order_relaxed);
            slot.handles.store(0, std::memory_order_relaxed);
            return index;
        }
        if (used_ == 0)
            used_ = 1;
        const uint32_t index = used_;
        if (index > slotMask)
            throw std::bad_alloc();
        if ((index & (chunkSize - 1)) == 0 || index == 1) {
            auto& chunk = chunks_[index >> chunkBits];
            if (!chunk.load(std::memory_order_relaxed))
                chunk.store(new Slot[chunkSize], std::memory_order_release);
        }
        ++used_;
        return index;
    }

    std::mutex mutex_;
    mutable std::array<std::atomic<Slot*>, chunkCount> chunks_{};
    uint32_t used_ = 0;
    uint32_t freeHead_ = 0;
};

// Never destroyed: threads may release handles while the process exits.
Table& table()
{
    static Table* single = new Table();
    return *single;
}

} // namespace

tessel_handle HandleTable::add(Object* counted)
{
    if (!counted)
        return tessel_handle{nullptr};
    try {
        return table().add(counted);
    } catch (...) {
        counted->release();
        throw;
    }
}

Object* HandleTable::find(tessel_handle handle, const char* what)
{
    if (!handle.object)
        return nullptr;
    return table().find(handle, what);
}

void HandleTable::release(tessel_handle handle)
{
    if (handle.object)
        table().release(handle);
}

void HandleTable::pin(const Object& object)
{
    object.setHandleSlot(pinnedBit);
}

} // namespace tessel
