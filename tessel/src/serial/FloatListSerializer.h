#pragma once

#include "serial/Serializer.h"

#include <optional>
#include <vector>

namespace tessel {

// The element serializer of a list of Float values. The typed members spare
// the feature-print serializer the boxed list.
class FloatListSerializer final : public Serializer {
public:
    static FloatListSerializer& instance();

    void serializeFloats(Encoder& encoder, const std::vector<float>& values) const;
    // Values read for an element seen before are appended to what was read
    // so far.
    std::vector<float> deserializeFloats(Decoder& decoder, std::optional<std::vector<float>> previous) const;

    const SerialDescriptor& descriptor() const override { return *descriptor_; }
    void serialize(Encoder& encoder, const Object& value) const override;
    Ref<Object> deserialize(Decoder& decoder) const override;

    const TypeRecord& type() const override;

private:
    FloatListSerializer();
    template <class> friend class Immortal;

    const Ref<SerialDescriptor> descriptor_;
};

} // namespace tessel
