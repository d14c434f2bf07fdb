#pragma once

#include "collection/ObjectList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace tessel {

// Single object through which a caller builds changeable lists and turns
// them into read-only ones.
class MutableListUtils final : public Object {
public:
    static MutableListUtils& instance();

    bool add(ObjectList& list, Ref<Object> element) const;
    void clear(ObjectList& list) const { list.clear(); }
    Ref<ObjectList> create() const { return ObjectList::changeable(10); }
    Ref<Object> get(const ObjectList& list, int32_t index) const { return list.at(index); }
    int32_t size(const ObjectList& list) const { return list.size(); }
    // Never shares storage with the argument.
    Ref<ObjectList> toList(const ObjectList& list) const;

    const TypeRecord& type() const override;

private:
    MutableListUtils();
    template <class> friend class Immortal;
};

} // namespace tessel
