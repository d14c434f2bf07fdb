#pragma once

#include "runtime/Object.h"
#include "serial/SerialDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// Reads values back. A decoder either delivers the elements in their
// declared order (decodeSequentially) or names the index of each element it
// finds until decodeDone.
class Decoder : public Object {
public:
    static constexpr int32_t decodeDone = -1;
    static constexpr int32_t unknownName = -3;

    virtual void beginStructure(const SerialDescriptor& descriptor) = 0;
    virtual bool decodeSequentially() const = 0;
    virtual int32_t decodeElementIndex(const SerialDescriptor& descriptor) = 0;
    virtual void beginElement(const SerialDescriptor& descriptor, int32_t index) = 0;
    virtual std::vector<float> decodeFloats() = 0;
    virtual std::u16string decodeString() = 0;
    virtual void endStructure(const SerialDescriptor& descriptor) = 0;
};

} // namespace tessel
