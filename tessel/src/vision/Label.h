#pragma once

#include "runtime/Object.h"

#include <string>

namespace tessel {

// An image label with its confidence (0.0..1.0).
class Label final : public Object {
public:
    Label(std::u16string label, float confidence);

    const std::u16string& label() const { return label_; }
    float confidence() const { return confidence_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const std::u16string label_;
    const float confidence_;
};

} // namespace tessel
