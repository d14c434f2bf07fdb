#pragma once

#include "collection/ObjectList.h"
#include "collection/SharedFloats.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Plain values out of lists of boxed numbers and back: the table hands
// vectors over as lists, the algorithms work on contiguous arrays.
class ListValues {
public:
    static std::vector<float> floats(const ObjectList& list);
    // The floats of a list as one shared block: those of a list of unboxed
    // floats without a copy.
    static SharedFloats sharedFloats(const ObjectList& list);
    static std::vector<double> doubles(const ObjectList& list);
    static std::vector<int64_t> longs(const ObjectList& list);
    static std::vector<int32_t> ints(const ObjectList& list);
    static std::vector<bool> booleans(const ObjectList& list);

    // A new read-only list of boxed Float values.
    static Ref<ObjectList> boxedFloats(const std::vector<float>& values);
};

} // namespace tessel
