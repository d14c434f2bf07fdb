#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tessel {

// An image label with its confidence (0.0..1.0). Labels come by the ten
// with every photo, so each is one block: the object with its text behind
// it.
class Label final : public Object {
public:
    // Throws before anything is made when the confidence is out of range.
    static Ref<Label> create(std::u16string_view label, float confidence);

    std::u16string_view label() const { return label_; }
    float confidence() const { return confidence_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

    // The block is freed whole, whatever the length of its text.
    static void operator delete(void* block) { ::operator delete(block); }

private:
    Label(std::u16string_view label, float confidence);

    const std::u16string_view label_;
    const float confidence_;
};

} // namespace tessel
