#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace tessel {

// A ranked object (which may be absent) with its 0-based rank. Frozen by
// its constructor.
class RankedValue : public Object {
public:
    RankedValue(int32_t rank, Ref<Object> value);

    int32_t rank() const { return rank_; }
    const Ref<Object>& value() const { return value_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    // For classes that share these two fields under their own name.
    RankedValue(int32_t rank, Ref<Object> value, bool freezeNow);
    void freezeReferences() override;
    bool sameFields(const RankedValue& other) const;
    std::u16string textAs(const char* className) const;

private:
    const int32_t rank_;
    const Ref<Object> value_;
};

} // namespace tessel
