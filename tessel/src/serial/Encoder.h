#pragma once

#include "runtime/Object.h"
#include "serial/SerialDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// Writes values in some data format. A structure is opened, each element
// announced by its index before its value is written, then closed.
class Encoder : public Object {
public:
    virtual void beginStructure(const SerialDescriptor& descriptor) = 0;
    virtual void beginElement(const SerialDescriptor& descriptor, int32_t index) = 0;
    virtual void encodeFloats(const std::vector<float>& values) = 0;
    virtual void encodeString(const std::u16string& value) = 0;
    virtual void endStructure(const SerialDescriptor& descriptor) = 0;
};

} // namespace tessel
