/*
 * Carries lists of floats between vectors and an encoder or decoder. The members that take or
 * return objects convert the list and then go through the typed ones, so both routes share one
 * data format.
 */
#include "serial/FloatListSerializer.h"

#include "collection/ListValues.h"
#include "runtime/Cast.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

// The descriptor names no elements because the whole list is written as a single value, without
// opening a structure.
FloatListSerializer::FloatListSerializer()
    : descriptor_(make<SerialDescriptor>("de.brix.tessel.FloatList", std::vector<SerialDescriptor::Element>{}))
{
    freeze();
}

FloatListSerializer& FloatListSerializer::instance()
{
    // A local static is built on the first call, and only once even if several threads arrive
    // together.
    static Immortal<FloatListSerializer> theFloatListSerializer;
    return theFloatListSerializer.get();
}

void FloatListSerializer::serializeFloats(Encoder& encoder, const std::vector<float>& values) const
{
    encoder.encodeFloats(values);
}

std::vector<float> FloatListSerializer::deserializeFloats(Decoder& decoder,
                                                          std::optional<std::vector<float>> previous) const
{
    std::vector<float> values = decoder.decodeFloats();
    if (!previous)
        return values;
    // Earlier values stay in front: 1, 2 followed by a newly read 3 gives 1, 2, 3.
    previous->insert(previous->end(), values.begin(), values.end());
    return std::move(*previous);
}

void FloatListSerializer::serialize(Encoder& encoder, const Object& value) const
{
    serializeFloats(encoder, ListValues::floats(as<ObjectList>(&value, "The list")));
}

Ref<Object> FloatListSerializer::deserialize(Decoder& decoder) const
{
    return ListValues::boxedFloats(deserializeFloats(decoder, std::nullopt));
}

const TypeRecord& FloatListSerializer::type() const
{
    return types::FloatListSerializer;
}

} // namespace tessel
