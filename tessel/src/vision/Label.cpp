#include "vision/Label.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"
#include "vision/ConvenienceClassification.h"

#include <new>

namespace tessel {

Ref<Label> Label::create(std::u16string_view label, float confidence)
{
    ConvenienceClassification::checkConfidence(confidence);
    static_assert(sizeof(Label) % alignof(char16_t) == 0);
    void* block = ::operator new(sizeof(Label) + label.size() * sizeof(char16_t));
    auto* text = reinterpret_cast<char16_t*>(static_cast<unsigned char*>(block) + sizeof(Label));
    std::char_traits<char16_t>::copy(text, label.data(), label.size());
    return Ref<Label>(new (block) Label(std::u16string_view(text, label.size()), confidence));
}

Label::Label(std::u16string_view label, float confidence) : label_(label), confidence_(confidence)
{
    freeze();
}

const TypeRecord& Label::type() const
{
    return types::Label;
}

bool Label::equals(const Object* other) const
{
    const auto* label = dynamic_cast<const Label*>(other);
    return label && label->label_ == label_ && Fields::same(confidence_, label->confidence_);
}

int32_t Label::hashCode() const
{
    return Fields::combine(Fields::hash(std::u16string(label_)), Fields::hash(confidence_));
}

std::u16string Label::toString() const
{
    return TextForm("Label").field("label", std::u16string(label_)).field("confidence", confidence_).text();
}

} // namespace tessel
