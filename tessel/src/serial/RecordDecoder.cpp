/*
 * Walks a tree of records with a stack of open ones, each with a cursor to its next element. An
 * element is selected by decodeElementIndex, or by beginElement in sequential mode, and the value
 * readers and a nested beginStructure then work on that selection. A caller therefore opens a
 * structure, selects, and reads. The stack and the selection point into the records under root_,
 * which must not change during reading.
 */
#include "serial/RecordDecoder.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"

namespace tessel {

RecordDecoder::RecordDecoder(Ref<SerialRecord> record, bool sequential)
    : root_(std::move(record)), sequential_(sequential)
{
    // beginStructure uses this pointer without a check of its own, so null has to be stopped here.
    if (!root_)
        throw NullPointerError("The record to read is null");
}

RecordDecoder::OpenRecord& RecordDecoder::current()
{
    if (open_.empty())
        throw Error("SerializationError", "No structure is open");
    return open_.back();
}

const SerialRecord::Value& RecordDecoder::elementValue() const
{
    if (!element_)
        throw Error("SerializationError", "No element is selected");
    return *element_;
}

void RecordDecoder::beginStructure(const SerialDescriptor& descriptor)
{
    // The outermost structure is the root itself and needs no selected element.
    if (open_.empty()) {
        open_.push_back({root_.get(), 0});
        return;
    }
    const auto* nested = std::get_if<Ref<SerialRecord>>(&elementValue());
    if (!nested)
        throw Error("SerializationError", "Expected a structure for " + descriptor.serialName());
    open_.push_back({nested->get(), 0});
}

int32_t RecordDecoder::decodeElementIndex(const SerialDescriptor& descriptor)
{
    OpenRecord& open = current();
    const auto& elements = open.record->elements();
    if (open.next >= elements.size())
        return decodeDone;
    // The cursor moves on before the name is looked up, so a caller can pass over an unknown
    // element by asking again.
    const auto& element = elements[open.next++];
    element_ = &element.second;
    const int32_t index = descriptor.indexOf(element.first);
    // indexOf answers -1 for an unknown name, the same number as decodeDone. Without this
    // translation to -3, an unexpected element would look like the end of the structure.
    return index >= 0 ? index : unknownName;
}

void RecordDecoder::beginElement(const SerialDescriptor& descriptor, int32_t index)
{
    // In this mode decodeElementIndex has already selected the element.
    if (!sequential_)
        return;
    const std::string& name = descriptor.element(index).name;
    element_ = current().record->find(name);
    if (!element_)
        throw MissingFieldError("Field '" + name + "' is required for type with serial name '"
                                + descriptor.serialName() + "', but it was missing");
}

std::vector<float> RecordDecoder::decodeFloats()
{
    const auto* floats = std::get_if<std::vector<float>>(&elementValue());
    if (!floats)
        throw Error("SerializationError", "Expected a list of Float values");
    return *floats;
}

std::u16string RecordDecoder::decodeString()
{
    const auto* text = std::get_if<std::u16string>(&elementValue());
    if (!text)
        throw Error("SerializationError", "Expected a text");
    return *text;
}

void RecordDecoder::endStructure(const SerialDescriptor&)
{
    // Called for its check alone: pop_back on an empty stack is undefined.
    current();
    open_.pop_back();
}

const TypeRecord& RecordDecoder::type() const
{
    return types::RecordDecoder;
}

} // namespace tessel
