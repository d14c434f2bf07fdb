#pragma once

#include "runtime/Object.h"

#include <array>

namespace tessel {

// Six aesthetic ratings of a photo, each within -1.0..1.0.
class AestheticsAttributes final : public Object {
public:
    // Checks the ratings in field order and reports the first outside the range.
    AestheticsAttributes(float colorHarmony, float depthOfField, float goodLighting, float interestingContent,
                         float objectEmphasis, float vividColors);

    float colorHarmony() const { return ratings_[0]; }
    float depthOfField() const { return ratings_[1]; }
    float goodLighting() const { return ratings_[2]; }
    float interestingContent() const { return ratings_[3]; }
    float objectEmphasis() const { return ratings_[4]; }
    float vividColors() const { return ratings_[5]; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const std::array<float, 6> ratings_;
};

} // namespace tessel
