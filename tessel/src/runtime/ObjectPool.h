#pragma once

#include <cstddef>

namespace tessel {

// Memory of library objects. A photo built through the table brings some
// thirty small objects, and a caller releases a collection's objects all at
// once: block by block from the general allocator they cost more than the
// rest of building, and their release left it hundreds of thousands of small
// blocks to merge at its next large request. Here each size class (steps of
// 16 bytes up to 256) keeps its free blocks, per thread first and in one
// shared list beyond, taken in runs of 64 KB. Freed blocks stay for the next
// objects. Larger objects, and every object under the address sanitizer
// (which has to see each block), come from the general allocator.
class ObjectPool {
public:
    static void* allocate(std::size_t size);
    // size: as given to allocate.
    static void deallocate(void* block, std::size_t size) noexcept;
};

} // namespace tessel
