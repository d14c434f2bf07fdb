#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// An immutable run of floats in one block, shared by counting. A print made
// of a list handed in through the table keeps the list's floats instead of
// a copy, and a print's list gives them back without one: each photo's 160
// values are written once, in one allocation.
class SharedFloats {
public:
    SharedFloats() = default;
    static SharedFloats copyOf(const float* values, std::size_t count);
    static SharedFloats copyOf(const std::vector<float>& values) { return copyOf(values.data(), values.size()); }

    SharedFloats(const SharedFloats& other) noexcept;
    SharedFloats(SharedFloats&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedFloats& operator=(SharedFloats other) noexcept;
    ~SharedFloats() { drop(); }

    const float* data() const { return block_ ? block_->values() : nullptr; }
    std::size_t size() const { return block_ ? block_->count : 0; }
    const float* begin() const { return data(); }
    const float* end() const { return data() + size(); }
    float operator[](std::size_t index) const { return data()[index]; }

    std::vector<float> toVector() const { return std::vector<float>(begin(), end()); }

private:
    struct Block {
        mutable std::atomic<uint32_t> holders;
        uint32_t count;
        const float* values() const { return reinterpret_cast<const float*>(this + 1); }
        float* values() { return reinterpret_cast<float*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(float) == 0, "the values follow the header");

    void drop() noexcept;

    Block* block_ = nullptr;
};

} // namespace tessel
