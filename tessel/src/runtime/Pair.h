#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// Two values as one object, e.g. the (lat, lon) of a geohash cell.
class Pair final : public Object {
public:
    Pair(Ref<Object> first, Ref<Object> second) : first_(std::move(first)), second_(std::move(second)) {}

    const Ref<Object>& first() const { return first_; }
    const Ref<Object>& second() const { return second_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const Ref<Object> first_;
    const Ref<Object> second_;
};

} // namespace tessel
