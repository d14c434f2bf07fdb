#pragma once

#include "runtime/Object.h"

#include <string>

namespace tessel {

// Class-level object of Geohash: the precision bounds and the base-32
// alphabet. Created on first request, once even under concurrent first calls.
class GeohashFactory final : public Object {
public:
    static constexpr int32_t maxPrecision = 12;
    static constexpr int32_t minPrecision = 1;

    static GeohashFactory& instance();

    const std::u16string& alphabet() const { return alphabet_; }

    const TypeRecord& type() const override;

private:
    GeohashFactory();
    template <class> friend class Immortal;

    const std::u16string alphabet_;
};

} // namespace tessel
