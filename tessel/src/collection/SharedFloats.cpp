#include "collection/SharedFloats.h"

#include <cstring>
#include <new>

namespace tessel {

SharedFloats SharedFloats::copyOf(const float* values, std::size_t count)
{
    SharedFloats shared;
    if (count == 0)
        return shared;
    if (count > UINT32_MAX)
        throw std::bad_alloc();
    void* memory = ::operator new(sizeof(Block) + count * sizeof(float));
    Block* block = new (memory) Block{{1}, static_cast<uint32_t>(count)};
    std::memcpy(block->values(), values, count * sizeof(float));
    shared.block_ = block;
    return shared;
}

SharedFloats::SharedFloats(const SharedFloats& other) noexcept : block_(other.block_)
{
    if (block_)
        block_->holders.fetch_add(1, std::memory_order_relaxed);
}

SharedFloats& SharedFloats::operator=(SharedFloats other) noexcept
{
    std::swap(block_, other.block_);
    return *this;
}

void SharedFloats::drop() noexcept
{
    if (!block_)
        return;
    // The only holder: no other thread can add or drop one, so the locked
    // update is left out (as for the objects' counts).
    if (block_->holders.load(std::memory_order_acquire) == 1
        || block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

} // namespace tessel
