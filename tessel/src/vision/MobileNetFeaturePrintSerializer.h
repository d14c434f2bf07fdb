#pragma once

#include "collection/ObjectList.h"
#include "serial/Serializer.h"
#include "vision/MobileNetFeaturePrint.h"

namespace tessel {

// The stored form of a MobileNet print: one required element "feature", a
// list of Float values. Created on first request, once.
class MobileNetFeaturePrintSerializer final : public Serializer {
public:
    static MobileNetFeaturePrintSerializer& instance();

    // One entry: the serializer of the list of Float values.
    Ref<ObjectList> childSerializers() const;

    const SerialDescriptor& descriptor() const override { return *descriptor_; }
    void serialize(Encoder& encoder, const Object& value) const override;
    Ref<Object> deserialize(Decoder& decoder) const override;

    const TypeRecord& type() const override;

private:
    MobileNetFeaturePrintSerializer();
    template <class> friend class Immortal;

    const Ref<SerialDescriptor> descriptor_;
};

} // namespace tessel
