#include "runtime/ObjectPool.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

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

// A linked run of free blocks handed between threads whole, so that
// nobody walks the links of blocks long out of the cache.
struct Batch {
    FreeBlock* first;
    uint32_t count;
};

struct Shared {
    std::mutex mutex;
    std::vector<Batch> batches[classes];
};

// Never destroyed: objects may be released during static destruction.
Shared& shared()
{
    static Shared* const made = new Shared;
    return *made;
}

// Plain data without a destructor, so that it can still be read after the
// thread's flush below has run. Each class hands out freed blocks first,
// then the untouched rest of its newest run, block by block.
struct Cache {
    FreeBlock* heads[classes];
    uint32_t counts[classes];
    unsigned char* fresh[classes];
    unsigned char* freshEnd[classes];
    bool registered;
    bool gone;
};

thread_local Cache cache;

std::size_t freshLeft(std::size_t cls)
{
    return static_cast<std::size_t>(cache.freshEnd[cls] - cache.fresh[cls]) / ((cls + 1) * step);
}

// first: a list of count blocks ending in null.
void giveShared(std::size_t cls, FreeBlock* first, uint32_t count)
{
    Shared& list = shared();
    const std::lock_guard<std::mutex> lock(list.mutex);
    list.batches[cls].push_back({first, count});
}

// Gives the thread's blocks to the shared lists when the thread ends.
struct Flush {
    ~Flush()
    {
        for (std::size_t cls = 0; cls < classes; ++cls) {
            // The untouched rest of the newest run joins the freed blocks.
            while (freshLeft(cls) > 0) {
                auto* block = reinterpret_cast<FreeBlock*>(cache.fresh[cls]);
                cache.fresh[cls] += (cls + 1) * step;
                block->next = cache.heads[cls];
                cache.heads[cls] = block;
                ++cache.counts[cls];
            }
            if (cache.heads[cls])
                giveShared(cls, cache.heads[cls], cache.counts[cls]);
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

// Moves a batch of the shared list into the thread's empty list of a
// class; false when the shared list has none.
bool refill(std::size_t cls)
{
    Shared& list = shared();
    const std::lock_guard<std::mutex> lock(list.mutex);
    if (list.batches[cls].empty())
        return false;
    const Batch taken = list.batches[cls].back();
    list.batches[cls].pop_back();
    cache.heads[cls] = taken.first;
    cache.counts[cls] = taken.count;
    return true;
}

// The next block of the class's newest run: blocks are not linked up front,
// so that a new run is not written twice. With none left, the shared list
// is asked first, then a new run is made.
void* freshBlock(std::size_t cls)
{
    const std::size_t size = (cls + 1) * step;
    if (freshLeft(cls) == 0) {
        if (refill(cls)) {
            FreeBlock* block = cache.heads[cls];
            cache.heads[cls] = block->next;
            --cache.counts[cls];
            return block;
        }
        auto* run = static_cast<unsigned char*>(::operator new(runBytes));
        cache.fresh[cls] = run;
        cache.freshEnd[cls] = run + runBytes;
    }
    void* block = cache.fresh[cls];
    cache.fresh[cls] += size;
    return block;
}

} // namespace

void* ObjectPool::allocate(std::size_t size)
{
    if (!pooled || size > largestPooled)
        return ::operator new(size);
    const std::size_t cls = classOf(size);
    if (!cacheUsable())
        return ::operator new((cls + 1) * step);
    if (!cache.heads[cls])
        return freshBlock(cls);
    FreeBlock* block = cache.heads[cls];
    cache.heads[cls] = block->next;
    --cache.counts[cls];
    // Freed blocks lie long out of the cache: the next one is asked for
    // now, so that its link is there when it is taken and its object is
    // written.
    if (cache.heads[cls])
        __builtin_prefetch(cache.heads[cls], 1);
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
        block->next = nullptr;
        giveShared(cls, block, 1);
        return;
    }
    block->next = cache.heads[cls];
    cache.heads[cls] = block;
    if (++cache.counts[cls] <= keptPerThread)
        return;
    // The blocks freed last, still in the cache, go to the shared list as
    // one batch.
    FreeBlock* first = cache.heads[cls];
    FreeBlock* last = first;
    for (uint32_t i = 1; i < batch; ++i)
        last = last->next;
    cache.heads[cls] = last->next;
    last->next = nullptr;
    cache.counts[cls] -= batch;
    giveShared(cls, first, batch);
}

} // namespace tessel
