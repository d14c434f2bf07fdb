#pragma once

#include <cstddef>

// The constant description of a class or interface that the type entries hand
// out. Named like the C header's opaque struct so that tessel_type is simply
// a pointer to it.
struct tessel_type_record {
    const char* qualifiedName;
    const tessel_type_record* base;
    const tessel_type_record* const* interfaces;
    std::size_t interfaceCount;

    bool isSameOrDerivedFrom(const tessel_type_record& other) const;
};

namespace tessel {
using TypeRecord = tessel_type_record;
}
