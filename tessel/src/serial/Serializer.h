#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "serial/Decoder.h"
#include "serial/Encoder.h"
#include "serial/SerialDescriptor.h"

namespace tessel {

// Writes objects of one class to an encoder and reads them back.
class Serializer : public Object {
public:
    virtual const SerialDescriptor& descriptor() const = 0;
    virtual void serialize(Encoder& encoder, const Object& value) const = 0;
    virtual Ref<Object> deserialize(Decoder& decoder) const = 0;
};

} // namespace tessel
