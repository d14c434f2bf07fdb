/*
 * Finds a record's elements by scanning them in written order.
 */
#include "serial/SerialRecord.h"

#include "runtime/TypeRecords.h"

namespace tessel {

// The result points into the element list, so a later put can invalidate it.
const SerialRecord::Value* SerialRecord::find(const std::string& name) const
{
    for (const auto& element : elements_)
        if (element.first == name)
            return &element.second;
    return nullptr;
}

const TypeRecord& SerialRecord::type() const
{
    return types::SerialRecord;
}

} // namespace tessel
