/*
 * Pairs a list with a count as one value object. Construction freezes it, and equality, hash and
 * text all draw on the same two fields.
 */
#include "selection/SmartSelectionResult.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

SmartSelectionResult::SmartSelectionResult(Ref<ObjectList> values, int32_t recommendedCount)
    : values_(std::move(values)), recommendedCount_(recommendedCount)
{
    freeze();
}

void SmartSelectionResult::freezeReferences()
{
    // The list may be null, and then there is nothing to freeze.
    if (values_)
        values_->freeze();
}

const TypeRecord& SmartSelectionResult::type() const
{
    return types::SmartSelectionResult;
}

bool SmartSelectionResult::equals(const Object* other) const
{
    // The cast gives null for a null or foreign object, so both compare unequal.
    const auto* result = dynamic_cast<const SmartSelectionResult*>(other);
    return result && recommendedCount_ == result->recommendedCount_ && Fields::same(values_.get(), result->values_.get());
}

int32_t SmartSelectionResult::hashCode() const
{
    // Built from the fields equals compares; the two must change together.
    return Fields::combine(Fields::hash(values_.get()), recommendedCount_);
}

std::u16string SmartSelectionResult::toString() const
{
    return TextForm("SmartSelectionResult")
        .field("values", values_.get())
        .field("recommendedCount", recommendedCount_)
        .text();
}

} // namespace tessel
