/*
 * Turns object lists into plain vectors and back; a list that still has its plain float buffer is
 * read from that buffer, while other lists are unboxed element by element.
 */
#include "collection/ListValues.h"

#include "runtime/Boxed.h"
#include "runtime/Cast.h"

namespace tessel {

namespace {

template <class Box, class Value>
std::vector<Value> unbox(const ObjectList& list, const char* what)
{
    std::vector<Value> values;
    values.reserve(list.elements().size());
    // Calling elements() boxes a list of plain floats, so the float readers test floats() before
    // they come here.
    for (const auto& element : list.elements())
        values.push_back(as<Box>(element.get(), what).value());
    return values;
}

} // namespace

std::vector<float> ListValues::floats(const ObjectList& list)
{
    if (const SharedFloats* values = list.floats())
        return values->toVector();
    return unbox<BoxedFloat, float>(list, "A Float element");
}

SharedFloats ListValues::sharedFloats(const ObjectList& list)
{
    // Copying a SharedFloats adds a holder to its block, so the result stays valid after the list
    // is gone.
    if (const SharedFloats* values = list.floats())
        return *values;
    return SharedFloats::copyOf(unbox<BoxedFloat, float>(list, "A Float element"));
}

std::vector<double> ListValues::doubles(const ObjectList& list)
{
    return unbox<BoxedDouble, double>(list, "A Double element");
}

std::vector<int64_t> ListValues::longs(const ObjectList& list)
{
    return unbox<BoxedLong, int64_t>(list, "A Long element");
}

std::vector<int32_t> ListValues::ints(const ObjectList& list)
{
    return unbox<BoxedInt, int32_t>(list, "An Int element");
}

std::vector<bool> ListValues::booleans(const ObjectList& list)
{
    return unbox<BoxedBoolean, bool>(list, "A Boolean element");
}

Ref<ObjectList> ListValues::boxedFloats(const std::vector<float>& values)
{
    // The Float objects are made later, on the first read through elements().
    return ObjectList::readOnlyFloats(SharedFloats::copyOf(values));
}

} // namespace tessel
