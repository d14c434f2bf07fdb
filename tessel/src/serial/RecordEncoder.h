#pragma once

#include "serial/Encoder.h"
#include "serial/SerialRecord.h"

#include <string>
#include <vector>

namespace tessel {

// Writes into a SerialRecord; nested structures become nested records.
class RecordEncoder final : public Encoder {
public:
    // The record of the outermost structure written, or null.
    const Ref<SerialRecord>& record() const { return root_; }

    void beginStructure(const SerialDescriptor& descriptor) override;
    void beginElement(const SerialDescriptor& descriptor, int32_t index) override;
    void encodeFloats(const std::vector<float>& values) override;
    void encodeString(const std::u16string& value) override;
    void endStructure(const SerialDescriptor& descriptor) override;

    const TypeRecord& type() const override;

private:
    SerialRecord& current();

    Ref<SerialRecord> root_;
    std::vector<SerialRecord*> open_;
    std::string elementName_;
};

} // namespace tessel
