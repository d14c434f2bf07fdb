#pragma once

#include "collection/ObjectList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace tessel {

// Single object through which a caller builds and reads read-only lists.
class ListUtils final : public Object {
public:
    static ListUtils& instance();

    Ref<ObjectList> emptyList() const;
    // A NULL array with a positive count is a NullPointerError; a count of 0
    // or less never reads the array.
    Ref<ObjectList> fromFloatArray(const float* array, int32_t count) const;
    Ref<Object> get(const ObjectList& list, int32_t index) const;
    int32_t size(const ObjectList& list) const { return list.size(); }
    Ref<ObjectList> toMutableList(const ObjectList& list) const;

    const TypeRecord& type() const override;

private:
    ListUtils();
    template <class> friend class Immortal;
};

} // namespace tessel
