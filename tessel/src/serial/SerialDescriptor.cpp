/*
 * Describes a serialized class by its name and ordered elements, and translates between an
 * element's index and its name.
 */
#include "serial/SerialDescriptor.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Utf8.h"

namespace tessel {

SerialDescriptor::SerialDescriptor(std::string serialName, std::vector<Element> elements)
    : serialName_(std::move(serialName)), elements_(std::move(elements))
{
    freeze();
}

const SerialDescriptor::Element& SerialDescriptor::element(int32_t index) const
{
    // Tested while still signed, because the cast below would turn a negative index into a huge
    // position.
    if (index < 0 || index >= elementCount())
        throw IndexError("No element " + std::to_string(index) + " in " + serialName_);
    return elements_[static_cast<std::size_t>(index)];
}

int32_t SerialDescriptor::indexOf(const std::string& name) const
{
    // A linear scan; of two elements with the same name, the first wins.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

const TypeRecord& SerialDescriptor::type() const
{
    return types::SerialDescriptor;
}

std::u16string SerialDescriptor::toString() const
{
    // A name Box with elements w and h gives Box(w, h); without elements it gives Box().
    std::string text = serialName_ + "(";
    for (std::size_t i = 0; i < elements_.size(); ++i)
        text += (i > 0 ? ", " : "") + elements_[i].name;
    return Utf8::decode(text + ")");
}

} // namespace tessel
