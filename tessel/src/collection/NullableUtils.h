#pragma once

#include "runtime/Object.h"

namespace tessel {

// Single object that reads optional Float and Double values back.
class NullableUtils final : public Object {
public:
    static NullableUtils& instance();

    // Absent values raise "double value is null" / "float value is null".
    double doubleValue(const Object* value) const;
    float floatValue(const Object* value) const;

    const TypeRecord& type() const override;

private:
    NullableUtils();
    template <class> friend class Immortal;
};

} // namespace tessel
