/*
 * Reads a float or double out of a boxed object that may be absent, through a shared unbox helper
 * that throws one error for a null pointer and another for the wrong class.
 */
#include "collection/NullableUtils.h"

#include "runtime/Boxed.h"
#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<NullableUtils> theNullableUtils;

template <class Box>
const Box& unbox(const Object* value, const char* nullMessage)
{
    if (!value)
        throw ArgumentError(nullMessage);
    // Numbers are not converted here: an object that is not of the requested Box class ends in the
    // error below, which names its actual type.
    const auto* box = dynamic_cast<const Box*>(value);
    if (!box)
        throw TypeMismatchError(std::string("Expected a boxed value, got ") + value->type().qualifiedName);
    return *box;
}
} // namespace

NullableUtils::NullableUtils()
{
    freeze();
}

NullableUtils& NullableUtils::instance()
{
    return theNullableUtils.get();
}

double NullableUtils::doubleValue(const Object* value) const
{
    return unbox<BoxedDouble>(value, "double value is null").value();
}

float NullableUtils::floatValue(const Object* value) const
{
    return unbox<BoxedFloat>(value, "float value is null").value();
}

const TypeRecord& NullableUtils::type() const
{
    return types::NullableUtils;
}

} // namespace tessel
