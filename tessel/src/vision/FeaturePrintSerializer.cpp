/*
 * Writes a feature print as a structure of two elements, the serial name of its kind and then the
 * print itself, and reads it back. When reading, the kind picks the serializer that decodes the
 * value, so the kind has to arrive first. Progress is held in locals and in the encoder or decoder
 * passed in, while the shared instance keeps just its descriptor.
 */
#include "vision/FeaturePrintSerializer.h"

#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"
#include "text/Utf8.h"
#include "vision/MobileNetFeaturePrint.h"
#include "vision/MobileNetFeaturePrintSerializer.h"

#include <optional>

namespace tessel {

namespace {

constexpr int32_t kindIndex = 0;
constexpr int32_t valueIndex = 1;

// A further kind needs a branch here for reading and a matching one in serialize for writing.
const Serializer& serializerOfKind(const std::string& kind)
{
    if (kind == MobileNetFeaturePrint::serialName)
        return MobileNetFeaturePrintSerializer::instance();
    throw ArgumentError("'" + kind + "' is no known kind of " + FeaturePrintSerializer::serialName);
}

} // namespace

FeaturePrintSerializer::FeaturePrintSerializer()
    : descriptor_(make<SerialDescriptor>(serialName,
                                         std::vector<SerialDescriptor::Element>{{"type", true}, {"value", true}}))
{
    freeze();
}

FeaturePrintSerializer& FeaturePrintSerializer::instance()
{
    static Immortal<FeaturePrintSerializer> theFeaturePrintSerializer;
    return theFeaturePrintSerializer.get();
}

void FeaturePrintSerializer::serialize(Encoder& encoder, const Object& value) const
{
    // Checked before beginStructure, so a print of an unknown kind fails with nothing written.
    if (!dynamic_cast<const MobileNetFeaturePrint*>(&value))
        throw ArgumentError(std::string("A value of ") + value.type().qualifiedName + " is no known kind of "
                            + serialName);
    encoder.beginStructure(*descriptor_);
    encoder.beginElement(*descriptor_, kindIndex);
    encoder.encodeString(Utf8::decode(MobileNetFeaturePrint::serialName));
    encoder.beginElement(*descriptor_, valueIndex);
    MobileNetFeaturePrintSerializer::instance().serialize(encoder, value);
    encoder.endStructure(*descriptor_);
}

Ref<Object> FeaturePrintSerializer::deserialize(Decoder& decoder) const
{
    std::optional<std::string> kind;
    Ref<Object> print;
    decoder.beginStructure(*descriptor_);
    const auto readElement = [&](int32_t index) {
        decoder.beginElement(*descriptor_, index);
        if (index == kindIndex) {
            kind = Utf8::encode(decoder.decodeString());
            return;
        }
        // With indexed input the elements may come as 1, 0: the value then has no serializer to
        // read it, and the call fails here instead of guessing a kind.
        if (!kind)
            throw MissingFieldError(std::string("Field 'type' is required for type with serial name '") + serialName
                                    + "', but it was missing");
        print = serializerOfKind(*kind).deserialize(decoder);
    };
    // A sequential decoder gives no indices, so the elements are read in the order serialize wrote
    // them.
    if (decoder.decodeSequentially()) {
        readElement(kindIndex);
        readElement(valueIndex);
    } else {
        for (;;) {
            const int32_t index = decoder.decodeElementIndex(*descriptor_);
            if (index == Decoder::decodeDone)
                break;
            if (index != kindIndex && index != valueIndex)
                throw UnknownFieldError("An unknown field for index " + std::to_string(index));
            readElement(index);
        }
    }
    decoder.endStructure(*descriptor_);
    // Reached with no print when indexed input ended before element 1, even if the kind was read.
    if (!print)
        throw MissingFieldError(std::string("Field 'value' is required for type with serial name '") + serialName
                                + "', but it was missing");
    return print;
}

const TypeRecord& FeaturePrintSerializer::type() const
{
    return types::FeaturePrintSerializer;
}

} // namespace tessel
