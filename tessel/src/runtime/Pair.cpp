/*
 * Gives a pair value semantics: equality, hash and text all come from its two halves, in order.
 */
#include "runtime/Pair.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"

namespace tessel {

const TypeRecord& Pair::type() const
{
    return types::Pair;
}

bool Pair::equals(const Object* other) const
{
    // The cast gives null for a null argument or another class, so both compare unequal.
    const auto* pair = dynamic_cast<const Pair*>(other);
    return pair && Fields::same(first_.get(), pair->first_.get()) && Fields::same(second_.get(), pair->second_.get());
}

int32_t Pair::hashCode() const
{
    return Fields::combine(Fields::hash(first_.get()), Fields::hash(second_.get()));
}

std::u16string Pair::toString() const
{
    // Either half may be null and then prints as null.
    return u"(" + (first_ ? first_->toString() : u"null") + u", " + (second_ ? second_->toString() : u"null") + u")";
}

} // namespace tessel
