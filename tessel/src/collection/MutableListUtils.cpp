/*
 * Fills changeable lists and copies them into read-only ones through one immortal object, leaving
 * the check that a list may change to ObjectList.
 */
#include "collection/MutableListUtils.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<MutableListUtils> theMutableListUtils;
}

MutableListUtils::MutableListUtils()
{
    freeze();
}

MutableListUtils& MutableListUtils::instance()
{
    return theMutableListUtils.get();
}

bool MutableListUtils::add(ObjectList& list, Ref<Object> element) const
{
    // This throws for a read-only or frozen list, so returning true means the element was
    // appended.
    list.add(std::move(element));
    return true;
}

Ref<ObjectList> MutableListUtils::toList(const ObjectList& list) const
{
    if (list.size() == 0)
        return refTo(&ObjectList::sharedEmpty());
    return ObjectList::readOnly(list.elements());
}

const TypeRecord& MutableListUtils::type() const
{
    return types::MutableListUtils;
}

} // namespace tessel
