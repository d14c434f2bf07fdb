#pragma once

#include "serial/Decoder.h"
#include "serial/SerialRecord.h"

#include <cstddef>
#include <vector>

namespace tessel {

// Reads a SerialRecord. By default it reports the elements in the order
// they were written, by index; a sequential decoder trusts the declared
// order instead and looks each element up by name.
class RecordDecoder final : public Decoder {
public:
    explicit RecordDecoder(Ref<SerialRecord> record, bool sequential = false);

    void beginStructure(const SerialDescriptor& descriptor) override;
    bool decodeSequentially() const override { return sequential_; }
    int32_t decodeElementIndex(const SerialDescriptor& descriptor) override;
    void beginElement(const SerialDescriptor& descriptor, int32_t index) override;
    std::vector<float> decodeFloats() override;
    std::u16string decodeString() override;
    void endStructure(const SerialDescriptor& descriptor) override;

    const TypeRecord& type() const override;

private:
    struct OpenRecord {
        const SerialRecord* record;
        std::size_t next;
    };

    OpenRecord& current();
    const SerialRecord::Value& elementValue() const;

    const Ref<SerialRecord> root_;
    const bool sequential_;
    std::vector<OpenRecord> open_;
    const SerialRecord::Value* element_ = nullptr;
};

} // namespace tessel
