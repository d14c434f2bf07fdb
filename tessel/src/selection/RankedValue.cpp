/*
 * Pairs a rank with an object that may be absent, and builds equality, hash and text on those two
 * fields.
 */
#include "selection/RankedValue.h"

#include "text/Fields.h"
#include "text/TextForm.h"

#include <typeinfo>

namespace tessel {

namespace {

const TypeRecord rankedValueType{"de.brix.tessel.selection.internal.RankedValue", nullptr, nullptr, 0};

} // namespace

RankedValue::RankedValue(int32_t rank, Ref<Object> value) : RankedValue(rank, std::move(value), true) {}

// A virtual call from a constructor body does not reach a subclass's override, so a subclass can
// pass false here and freeze once its own fields are set.
RankedValue::RankedValue(int32_t rank, Ref<Object> value, bool freezeNow) : rank_(rank), value_(std::move(value))
{
    if (freezeNow)
        freeze();
}

void RankedValue::freezeReferences()
{
    if (value_)
        value_->freeze();
}

const TypeRecord& RankedValue::type() const
{
    return rankedValueType;
}

// Leaves the check of the class to the caller, so that a subclass can reuse it.
bool RankedValue::sameFields(const RankedValue& other) const
{
    return rank_ == other.rank_ && Fields::same(value_.get(), other.value_.get());
}

bool RankedValue::equals(const Object* other) const
{
    // The cast gives null for a null or foreign object, and the test of ranked must come first,
    // since typeid on a null dereference throws.
    const auto* ranked = dynamic_cast<const RankedValue*>(other);
    // Only a value of exactly this class: a subclass names another class.
    return ranked && typeid(*ranked) == typeid(RankedValue) && sameFields(*ranked);
}

int32_t RankedValue::hashCode() const
{
    return Fields::combine(rank_, Fields::hash(value_.get()));
}

std::u16string RankedValue::textAs(const char* className) const
{
    return TextForm(className).field("rank", rank_).field("value", value_.get()).text();
}

std::u16string RankedValue::toString() const
{
    return textAs("RankedValue");
}

} // namespace tessel
