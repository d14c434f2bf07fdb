#pragma once

#include "collection/ObjectList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace tessel {

// What a smart selection returns: every photo analysed, in input order,
// and the number of photos to propose. No checks; frozen by its constructor.
class SmartSelectionResult final : public Object {
public:
    SmartSelectionResult(Ref<ObjectList> values, int32_t recommendedCount);

    const Ref<ObjectList>& values() const { return values_; }
    int32_t recommendedCount() const { return recommendedCount_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<ObjectList> values_;
    const int32_t recommendedCount_;
};

} // namespace tessel
