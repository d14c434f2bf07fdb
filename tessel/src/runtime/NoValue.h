#pragma once

#include "runtime/Object.h"

namespace tessel {

// The one object that stands for "no value".
class NoValue final : public Object {
public:
    static NoValue& instance();

    const TypeRecord& type() const override;
    std::u16string toString() const override { return u"NoValue"; }

private:
    NoValue();
    template <class T> friend class Immortal;
};

} // namespace tessel
