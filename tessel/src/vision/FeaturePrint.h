#pragma once

#include "runtime/Object.h"

namespace tessel {

// Base of the feature-print family. A bare object of this class has no
// vector; only its kinds carry one.
class FeaturePrint : public Object {
public:
    FeaturePrint() = default;

    const TypeRecord& type() const override;
    std::u16string toString() const override { return u"FeaturePrint()"; }
};

} // namespace tessel
