/*
 * Holds an immutable rectangle as an origin and a size, from which the far edges, centre and
 * surface are derived. The size is taken as given, so a negative width puts right() below left().
 */
#pragma once

#include "runtime/Object.h"

namespace tessel {

// A rectangle in Float; the computed values are worked out in Float on
// every read.
class Rect final : public Object {
public:
    Rect(float left, float top, float width, float height);

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    float bottom() const { return top_ + height_; }
    // Half the size is added to the origin: left 10 and width 4 give 4 * 0.5 + 10 = 12.
    float centerX() const { return width_ * 0.5f + left_; }
    float centerY() const { return height_ * 0.5f + top_; }
    float right() const { return left_ + width_; }
    float surface() const { return width_ * height_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const float left_;
    const float top_;
    const float width_;
    const float height_;
};

} // namespace tessel
