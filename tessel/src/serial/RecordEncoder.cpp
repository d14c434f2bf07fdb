/*
 * Builds a tree of records from a run of calls. beginElement only notes a name; the value or
 * nested structure that follows is stored under it in the innermost open record.
 */
#include "serial/RecordEncoder.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"

namespace tessel {

SerialRecord& RecordEncoder::current()
{
    if (open_.empty())
        throw Error("SerializationError", "No structure is open");
    return *open_.back();
}

void RecordEncoder::beginStructure(const SerialDescriptor&)
{
    auto record = make<SerialRecord>();
    if (open_.empty())
        root_ = record;
    else
        current().put(elementName_, record);
    // Pushed only after the parent has taken the record, since current() would otherwise be the
    // new record itself. The raw pointer relies on root_ or the parent to keep it alive.
    open_.push_back(record.get());
}

void RecordEncoder::beginElement(const SerialDescriptor& descriptor, int32_t index)
{
    elementName_ = descriptor.element(index).name;
}

void RecordEncoder::encodeFloats(const std::vector<float>& values)
{
    current().put(elementName_, values);
}

void RecordEncoder::encodeString(const std::u16string& value)
{
    current().put(elementName_, value);
}

void RecordEncoder::endStructure(const SerialDescriptor&)
{
    current();
    open_.pop_back();
}

const TypeRecord& RecordEncoder::type() const
{
    return types::RecordEncoder;
}

} // namespace tessel
