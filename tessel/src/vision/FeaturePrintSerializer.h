#pragma once

#include "serial/Serializer.h"

namespace tessel {

// The serializer of the closed family FeaturePrint: it tags each print with
// the serial name of its kind ("type") and writes the print with that
// kind's serializer ("value"). Its one known kind is MobileNetFeaturePrint.
class FeaturePrintSerializer final : public Serializer {
public:
    static constexpr const char* serialName = "de.brix.tessel.data.FeaturePrint";

    static FeaturePrintSerializer& instance();

    const SerialDescriptor& descriptor() const override { return *descriptor_; }
    void serialize(Encoder& encoder, const Object& value) const override;
    Ref<Object> deserialize(Decoder& decoder) const override;

    const TypeRecord& type() const override;

private:
    FeaturePrintSerializer();
    template <class> friend class Immortal;

    const Ref<SerialDescriptor> descriptor_;
};

} // namespace tessel
