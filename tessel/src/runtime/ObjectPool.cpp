#include "runtime/ObjectPool.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace tessel {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif
#else
constexpr bool pooled = true;
#endif

constexpr std::size_t step = 16;
constexpr std::size_t classes = 16;
constexpr std::size_t largestPooled = step * classes;
constexpr std::size_t runBytes = 64 * 1024;
// A thread keeps at most this many free blocks of a class; beyond, a batch
// goes to the shared list, where other threads find them.
constexpr uint32_t keptPerThread = 1024;
constexpr uint32_t batch = 512;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t classOf(std::size_t size)
{
    return (size + step - 1) / step - (size == 0 ? 0 : 1);
}

struct Shared {
    std::mutex mutex;
    FreeBlock* heads[classes] = {};
};

// Never destroyed: objects may be released during static destruction.
Shared& shared()
{
    static Shared* const made = new Shared;
    return *made;
}

// Plain data without a destructor, so that it can still be read after the
// thread's flush below has run.
struct Cache {
    FreeBlock* heads[classes];
    uint32_t counts[classes];
    bool registered;
    bool gone;
};

thread_local Cache cache;

void giveShared(std::size_t cls, FreeBlock* first, FreeBlock* last)
{
    Shared& list = shared();
    const std::lock_guard<std::mutex> lock(list.mutex);
    last->next = list.heads[cls];
    list.heads[cls] = first;
}

// Gives the thread's blocks to the shared lists when the thread ends.
struct Flush {
    ~Flush()
    {
        for (std::size_t cls = 0; cls < classes; ++cls) {
            FreeBlock* first = cache.heads[cls];
            if (!first)
                continue;
            FreeBlock* last = first;
            while (last->next)
                last = last->next;
            giveShared(cls, first, last);
            cache.heads[cls] = nullptr;
            cache.counts[cls] = 0;
        }
        cache.gone = true;
    }
};

// False once the thread's cache is flushed: blocks then go straight to the
// shared lists.
bool cacheUsable()
{
    if (cache.registered)
        return true;
    if (cache.gone)
        return false;
    thread_local Flush flush;
    (void)flush;
    cache.registered = true;
    return true;
}

FreeBlock* takeShared(std::size_t cls)
{
    Shared& list = shared();
    const std::lock_guard<std::mutex> lock(list.mutex);
    FreeBlock* block = list.heads[cls];
    if (block)
        list.heads[cls] = block->next;
    return block;
}

// Fills the thread's empty list of a class: a batch from the shared list,
// else a new run cut into blocks.
void refill(std::size_t cls)
{
    {
        Shared& list = shared();
        const std::lock_guard<std::mutex> lock(list.mutex);
        FreeBlock* first = list.heads[cls];
        if (first) {
            FreeBlock* last = first;
            uint32_t taken = 1;
            while (taken < batch && last->next) {
                last = last->next;
                ++taken;
            }
            list.heads[cls] = last->next;
            last->next = nullptr;
            cache.heads[cls] = first;
            cache.counts[cls] = taken;
            return;
        }
    }
    const std::size_t size = (cls + 1) * step;
    auto* run = static_cast<unsigned char*>(::operator new(runBytes));
    const std::size_t count = runBytes / size;
    FreeBlock* head = nullptr;
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(run + i * size);
        block->next = head;
        head = block;
    }
    cache.heads[cls] = head;
    cache.counts[cls] = static_cast<uint32_t>(count);
}

} // namespace

void* ObjectPool::allocate(std::size_t size)
{
    if (!pooled || size > largestPooled)
        return ::operator new(size);
    const std::size_t cls = classOf(size);
    if (!cacheUsable()) {
        if (FreeBlock* block = takeShared(cls))
            return block;
        return ::operator new((cls + 1) * step);
    }
    if (!cache.heads[cls])
        refill(cls);
    FreeBlock* block = cache.heads[cls];
    cache.heads[cls] = block->next;
    --cache.counts[cls];
    return block;
}

void ObjectPool::deallocate(void* memory, std::size_t size) noexcept
{
    if (!memory)
        return;
    if (!pooled || size > largestPooled) {
        ::operator delete(memory);
        return;
    }
    const std::size_t cls = classOf(size);
    auto* block = static_cast<FreeBlock*>(memory);
    if (!cacheUsable()) {
        giveShared(cls, block, block);
        return;
    }
    block->next = cache.heads[cls];
    cache.heads[cls] = block;
    if (++cache.counts[cls] <= keptPerThread)
        return;
    // The blocks beyond the first ones kept go to the shared list at once.
    FreeBlock* keptLast = cache.heads[cls];
    for (uint32_t i = 1; i < keptPerThread - batch; ++i)
        keptLast = keptLast->next;
    FreeBlock* first = keptLast->next;
    FreeBlock* last = first;
    while (last->next)
        last = last->next;
    keptLast->next = nullptr;
    cache.counts[cls] = keptPerThread - batch;
    giveShared(cls, first, last);
}

} // namespace tessel
