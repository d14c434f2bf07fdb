#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tessel {

// An image label with its confidence (0.0..1.0). Labels come by the ten
// with every photo, so a short text lives inside the object, which is one
// block from the pool of objects; only a long one has a block of its own.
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

private:
    static constexpr std::size_t inlineUnits = 12;

    Label(std::u16string_view label, float confidence);

    std::unique_ptr<char16_t[]> longText_;
    char16_t shortText_[inlineUnits];
    const std::u16string_view label_;
    const float confidence_;
};

} // namespace tessel
