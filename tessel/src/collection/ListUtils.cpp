/*
 * Backs list building and reading with one immortal object, frozen when it is constructed; empty
 * and float lists come out read-only, and toMutableList makes a changeable copy.
 */
#include "collection/ListUtils.h"

#include "collection/MutableListUtils.h"
#include "runtime/Boxed.h"
#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<ListUtils> theListUtils;
}

ListUtils::ListUtils()
{
    freeze();
}

ListUtils& ListUtils::instance()
{
    return theListUtils.get();
}

Ref<ObjectList> ListUtils::emptyList() const
{
    return refTo(&ObjectList::sharedEmpty());
}

Ref<ObjectList> ListUtils::fromFloatArray(const float* array, int32_t count) const
{
    if (count > 0 && !array)
        throw NullPointerError("The float array is null");
    // A negative count is taken as empty, which also keeps the cast below from turning it into a
    // huge length.
    if (count <= 0)
        return refTo(&ObjectList::sharedEmpty());
    return ObjectList::readOnlyFloats(SharedFloats::copyOf(array, static_cast<std::size_t>(count)));
}

Ref<Object> ListUtils::get(const ObjectList& list, int32_t index) const
{
    return list.at(index);
}

Ref<ObjectList> ListUtils::toMutableList(const ObjectList& list) const
{
    // The copy holds the same element objects in a new vector, so adding to it leaves the source
    // list as it was.
    auto copy = ObjectList::changeable(list.elements().size());
    for (const auto& element : list.elements())
        copy->add(element);
    return copy;
}

const TypeRecord& ListUtils::type() const
{
    return types::ListUtils;
}

} // namespace tessel
