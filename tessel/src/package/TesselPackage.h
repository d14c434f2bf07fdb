#pragma once

#include "runtime/Object.h"

namespace tessel {

// The single object at the package root.
class TesselPackage final : public Object {
public:
    static TesselPackage& instance();

    std::u16string qualifiedName() const { return u"de.brix.tessel.Tessel"; }

    const TypeRecord& type() const override;

private:
    TesselPackage() { freeze(); }
    template <class> friend class Immortal;
};

} // namespace tessel
