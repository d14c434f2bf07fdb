#pragma once

#include "runtime/Object.h"
#include "runtime/TypeRecord.h"

namespace tessel {

// A class-level object whose one member hands out the class's serializer.
template <const TypeRecord& Type, class SerializerClass>
class SerializingClassObject final : public Object {
public:
    SerializingClassObject() { freeze(); }

    SerializerClass& serializer() const { return SerializerClass::instance(); }

    const TypeRecord& type() const override { return Type; }
};

} // namespace tessel
