/*
 * Compares, hashes and prints a rectangle by its four stored floats alone; the edges, centre and
 * surface play no part, since they follow from those four.
 */
#include "vision/Rect.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

Rect::Rect(float left, float top, float width, float height) : left_(left), top_(top), width_(width), height_(height)
{
    freeze();
}

const TypeRecord& Rect::type() const
{
    return types::Rect;
}

bool Rect::equals(const Object* other) const
{
    // The cast gives null for a null or non-Rect argument, so both compare unequal instead of
    // failing.
    const auto* rect = dynamic_cast<const Rect*>(other);
    return rect && Fields::same(left_, rect->left_) && Fields::same(top_, rect->top_)
        && Fields::same(width_, rect->width_) && Fields::same(height_, rect->height_);
}

int32_t Rect::hashCode() const
{
    // Must read no field that equals ignores, or equal rectangles could hash differently.
    int32_t h = Fields::hash(left_);
    h = Fields::combine(h, Fields::hash(top_));
    h = Fields::combine(h, Fields::hash(width_));
    return Fields::combine(h, Fields::hash(height_));
}

std::u16string Rect::toString() const
{
    return TextForm("Rect").field("left", left_).field("top", top_).field("width", width_).field("height", height_).text();
}

} // namespace tessel
