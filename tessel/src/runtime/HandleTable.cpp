#include "runtime/HandleTable.h"

#include "runtime/Error.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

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

// A slot's state in one word, so that a handle is counted, given back or
// retired with one compare-and-swap: pinned (1) | generation (24) | handles
// the caller holds on the object (32).
constexpr uint64_t handleMask = 0xffffffffu;
constexpr uint64_t pinnedState = uint64_t(1) << 63;

uint32_t generationOf(uint64_t state) { return uint32_t(state >> 32) & generationMask; }
uint32_t handlesOf(uint64_t state) { return uint32_t(state & handleMask); }

// 16 bytes per handed-out object.
struct Slot {
    std::atomic<Object*> object{nullptr};
    std::atomic<uint64_t> state{uint64_t(1) << 32};
};
static_assert(sizeof(Slot) == 16, "a slot stays small: there is one per handed-out object");

// Free slots are kept per thread, so that taking and giving back a slot on
// the hot path needs no lock; only batches of them pass through the shared
// list.
constexpr uint32_t slotBatch = 256;

// Plain data, so that the hot path finds it without a guard; a thread that
// ends gives its slots back to the shared list and then uses that list.
constexpr uint32_t slotsPerThread = 4 * slotBatch;
struct FreeSlots {
    uint32_t count;
    bool ended;
    uint32_t indices[slotsPerThread];
};
thread_local FreeSlots freeHere;

// Chunks never move or go away, so a lookup needs no lock. Counting a
// handle needs none either: the generation only moves on, so a state word
// that a compare-and-swap still finds proves the slot held the same object
// all along.
class Table {
public:
    tessel_handle add(Object* object)
    {
        for (;;) {
            const uint32_t held = object->handleSlot();
            const uint32_t index = held & slotMask;
            if (index != noSlot) {
                Slot& slot = at(index);
                uint64_t state = slot.state.load(std::memory_order_acquire);
                while ((handlesOf(state) != 0 || (state & pinnedState))
                       && slot.object.load(std::memory_order_acquire) == object) {
                    if (slot.state.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel,
                                                         std::memory_order_acquire))
                        return encode(index, generationOf(state));
                }
                // The slot's last handle is going away: the thread that
                // released it clears the object's slot next. Replacing it
                // here instead could replace a slot that came back since.
                std::this_thread::yield();
                continue;
            }
            const uint32_t fresh = take();
            Slot& slot = at(fresh);
            const uint64_t free = slot.state.load(std::memory_order_relaxed);
            const uint64_t counted = free | ((held & pinnedBit) ? pinnedState : 0) | 1;
            const uint32_t mark = fresh | (held & pinnedBit);
            slot.object.store(object, std::memory_order_release);
            // Holding the only reference, no other thread can hand the
            // object out at the same time.
            if (object->hasOnlyOneReference()) {
                slot.state.store(counted, std::memory_order_release);
                object->setHandleSlot(mark);
                return encode(fresh, generationOf(free));
            }
            // Counted only once the object is known to be in it: other
            // threads that still see the slot's handles at 0 wait until then.
            if (object->replaceHandleSlot(held, mark)) {
                slot.state.store(counted, std::memory_order_release);
                return encode(fresh, generationOf(free));
            }
            // Another thread gave the object a slot first: use that one.
            slot.object.store(nullptr, std::memory_order_relaxed);
            giveBack(fresh);
        }
    }

    Object* find(tessel_handle handle, const char* what) const
    {
        Slot& slot = slotOf(handle, what);
        if (handlesOf(slot.state.load(std::memory_order_acquire)) == 0)
            throw released(what);
        Object* object = slot.object.load(std::memory_order_acquire);
        if (!object)
            throw released(what);
        return object;
    }

    void release(tessel_handle handle)
    {
        Slot& slot = slotOf(handle, "The handle");
        const uint32_t generation = bitsOf(handle) & generationMask;
        uint64_t state = slot.state.load(std::memory_order_acquire);
        for (;;) {
            if (generationOf(state) != generation || handlesOf(state) == 0)
                throw released("The handle");
            Object* object = slot.object.load(std::memory_order_acquire);
            // The last handle gone, the generation moves on, so the object's
            // old handles are stale even while the object lives on.
            const bool retire = handlesOf(state) == 1 && !(state & pinnedState);
            const uint64_t next = retire ? nextGeneration(state) : state - 1;
            if (!slot.state.compare_exchange_weak(state, next, std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            if (retire) {
                const uint32_t index = indexOf(handle);
                object->replaceHandleSlot(index, noSlot);
                slot.object.store(nullptr, std::memory_order_release);
                giveBack(index);
            }
            object->release();
            return;
        }
    }

    // The slots of a thread that ends go back to the shared list.
    void endThread()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        free_.insert(free_.end(), freeHere.indices, freeHere.indices + freeHere.count);
        freeHere.count = 0;
        freeHere.ended = true;
    }

private:
    static tessel_handle encode(uint32_t index, uint32_t generation)
    {
        const uint64_t bits = (tag << (slotBits + generationBits)) | (uint64_t(index) << generationBits) | generation;
        return tessel_handle{reinterpret_cast<void*>(static_cast<uintptr_t>(bits))};
    }

    static uint64_t bitsOf(tessel_handle handle) { return reinterpret_cast<uintptr_t>(handle.object); }
    static uint32_t indexOf(tessel_handle handle) { return (bitsOf(handle) >> generationBits) & slotMask; }

    // Generation 0 is never used.
    static uint64_t nextGeneration(uint64_t state)
    {
        const uint32_t next = (generationOf(state) + 1) & generationMask;
        return uint64_t(next == 0 ? 1 : next) << 32;
    }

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
        if (generationOf(slot.state.load(std::memory_order_acquire)) != (bits & generationMask))
            throw released(what);
        return slot;
    }

    uint32_t take()
    {
        FreeSlots& mine = freeHere;
        if (mine.count == 0)
            refill(mine);
        if (mine.ended) {
            std::lock_guard<std::mutex> lock(mutex_);
            return takeShared();
        }
        return mine.indices[--mine.count];
    }

    void giveBack(uint32_t index)
    {
        FreeSlots& mine = freeHere;
        if (mine.ended) {
            std::lock_guard<std::mutex> lock(mutex_);
            free_.push_back(index);
            return;
        }
        if (mine.count == 0)
            watchThreadEnd();
        if (mine.count == slotsPerThread) {
            std::lock_guard<std::mutex> lock(mutex_);
            mine.count -= 2 * slotBatch;
            free_.insert(free_.end(), mine.indices + mine.count, mine.indices + mine.count + 2 * slotBatch);
        }
        mine.indices[mine.count++] = index;
    }

    void refill(FreeSlots& mine);
    static void watchThreadEnd();

    // A free slot of the shared list, or a new one; slot 0 stays unused so
    // that no handle reads as "no slot". Under the lock.
    uint32_t takeShared()
    {
        if (!free_.empty()) {
            const uint32_t index = free_.back();
            free_.pop_back();
            return index;
        }
        if (used_ == 0)
            used_ = 1;
        const uint32_t index = used_;
        if (index > slotMask)
            throw std::bad_alloc();
        auto& chunk = chunks_[index >> chunkBits];
        if (!chunk.load(std::memory_order_relaxed))
            chunk.store(new Slot[chunkSize], std::memory_order_release);
        ++used_;
        return index;
    }

    std::mutex mutex_;
    mutable std::array<std::atomic<Slot*>, chunkCount> chunks_{};
    uint32_t used_ = 0;
    std::vector<uint32_t> free_;
};

// Never destroyed: threads may release handles while the process exits.
Table& table()
{
    static Table* single = new Table();
    return *single;
}

// Gives a thread's free slots back when it ends.
struct ThreadEnd {
    ~ThreadEnd() { table().endThread(); }
};

void Table::watchThreadEnd()
{
    thread_local ThreadEnd end;
    (void)end;
}

// A batch of free slots for this thread, taken in rising order.
void Table::refill(FreeSlots& mine)
{
    if (mine.ended)
        return;
    watchThreadEnd();
    std::lock_guard<std::mutex> lock(mutex_);
    for (uint32_t i = 0; i < slotBatch; ++i)
        mine.indices[slotBatch - 1 - i] = takeShared();
    mine.count = slotBatch;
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
