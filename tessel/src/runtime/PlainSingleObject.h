#pragma once

#include "runtime/Object.h"

namespace tessel {

// A class-level object without exported members: it only has a type and
// one shared instance.
template <const TypeRecord& Type>
class PlainSingleObject final : public Object {
public:
    PlainSingleObject() { freeze(); }
    const TypeRecord& type() const override { return Type; }
};

} // namespace tessel
