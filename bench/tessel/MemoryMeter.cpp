/*
 * Replaces the global new and delete operators so that every block they hand out is counted by the
 * usable size malloc reports, and uncounted on release. Both counters are atomics shared by all
 * threads. resetPeak pulls the peak down to the current total, so a later peak reads relative to
 * that moment.
 */
#include "MemoryMeter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> currentBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t size)
{
    // malloc(0) may return null, which would be mistaken for a failure here.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    const std::size_t now = currentBytes.fetch_add(malloc_usable_size(memory)) + malloc_usable_size(memory);
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a value at
    // least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void deallocate(void* memory)
{
    if (!memory)
        return;
    // The size has to be read before free, while the block is still valid.
    currentBytes.fetch_sub(malloc_usable_size(memory));
    std::free(memory);
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    deallocate(memory);
}

void operator delete[](void* memory) noexcept
{
    deallocate(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    deallocate(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    deallocate(memory);
}

void MemoryMeter::resetPeak()
{
    peakBytes.store(currentBytes.load());
}

std::size_t MemoryMeter::current()
{
    return currentBytes.load();
}

std::size_t MemoryMeter::peak()
{
    return peakBytes.load();
}

std::size_t MemoryMeter::maxResident()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}
