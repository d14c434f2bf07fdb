#pragma once

#include "runtime/Object.h"

namespace tessel {

// The confidence (0.0..1.0) that a photo is a convenience shot.
class ConvenienceClassification final : public Object {
public:
    explicit ConvenienceClassification(float confidence);

    float confidence() const { return confidence_; }
    // Above 0.6, compared in single precision.
    bool isConvenience() const { return confidence_ > 0.6f; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

    // "Confidence must be in 0.0..1.0 but was <value>." unless 0 <= value <= 1.
    static void checkConfidence(float confidence);

private:
    const float confidence_;
};

} // namespace tessel
