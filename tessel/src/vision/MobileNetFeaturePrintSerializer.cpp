/*
 * Stores a MobileNet print as a structure with a single float list, and rebuilds the print from
 * it. Reading collects the list and a bit that records its arrival, then passes both to
 * fromStored, which refuses a missing list, while the print's constructor refuses a wrong length.
 * FeaturePrintSerializer calls this code for its value element, so this structure then sits nested
 * inside that one.
 */
#include "vision/MobileNetFeaturePrintSerializer.h"

#include "runtime/Cast.h"
#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"
#include "serial/FloatListSerializer.h"

#include <optional>

namespace tessel {

namespace {
constexpr int32_t featureIndex = 0;
}

MobileNetFeaturePrintSerializer::MobileNetFeaturePrintSerializer()
    : descriptor_(make<SerialDescriptor>(MobileNetFeaturePrint::serialName,
                                         std::vector<SerialDescriptor::Element>{{"feature", true}}))
{
    freeze();
}

MobileNetFeaturePrintSerializer& MobileNetFeaturePrintSerializer::instance()
{
    static Immortal<MobileNetFeaturePrintSerializer> theMobileNetFeaturePrintSerializer;
    return theMobileNetFeaturePrintSerializer.get();
}

Ref<ObjectList> MobileNetFeaturePrintSerializer::childSerializers() const
{
    // The list refers to the shared float list serializer and is frozen before it is returned.
    auto list = ObjectList::readOnly({refTo<Object>(&FloatListSerializer::instance())});
    list->freeze();
    return list;
}

void MobileNetFeaturePrintSerializer::serialize(Encoder& encoder, const Object& value) const
{
    const auto& print = as<MobileNetFeaturePrint>(&value, "The feature print");
    encoder.beginStructure(*descriptor_);
    encoder.beginElement(*descriptor_, featureIndex);
    // toVector supplies the values as the plain vector form that deserializeFloats also gives
    // back.
    FloatListSerializer::instance().serializeFloats(encoder, print.feature().toVector());
    encoder.endStructure(*descriptor_);
}

Ref<Object> MobileNetFeaturePrintSerializer::deserialize(Decoder& decoder) const
{
    const FloatListSerializer& floats = FloatListSerializer::instance();
    int32_t seenFields = 0;
    std::optional<std::vector<float>> feature;
    decoder.beginStructure(*descriptor_);
    if (decoder.decodeSequentially()) {
        decoder.beginElement(*descriptor_, featureIndex);
        // Nothing was read before in this branch, so there is no earlier list to pass.
        feature = floats.deserializeFloats(decoder, std::nullopt);
        seenFields |= 1;
    } else {
        // An input with no elements leaves the loop at once with seenFields at 0, which fromStored
        // turns into a MissingFieldError.
        for (;;) {
            const int32_t index = decoder.decodeElementIndex(*descriptor_);
            if (index == Decoder::decodeDone)
                break;
            if (index != featureIndex)
                throw UnknownFieldError("An unknown field for index " + std::to_string(index));
            decoder.beginElement(*descriptor_, featureIndex);
            // If the element occurs again, the list read so far is handed to the float serializer,
            // and its result takes that list's place. Setting the bit a second time changes
            // nothing.
            feature = floats.deserializeFloats(decoder, std::move(feature));
            seenFields |= 1;
        }
    }
    decoder.endStructure(*descriptor_);
    // Called after endStructure, so the structure is closed before a missing list or a wrong size
    // is reported.
    return MobileNetFeaturePrint::fromStored(seenFields, std::move(feature));
}

const TypeRecord& MobileNetFeaturePrintSerializer::type() const
{
    return types::MobileNetFeaturePrint_Serializer;
}

} // namespace tessel
