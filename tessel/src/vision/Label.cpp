/*
 * Creates labels whose text is copied into the object or, beyond 12 UTF-16 units, into a block it
 * owns, and compares, hashes and prints them by text and confidence.
 */
#include "vision/Label.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"
#include "vision/ConvenienceClassification.h"

namespace tessel {

Ref<Label> Label::create(std::u16string_view label, float confidence)
{
    ConvenienceClassification::checkConfidence(confidence);
    Label* made = new Label(label, confidence);
    // The first reference is counted by hand because adopt takes over one that already exists.
    made->countFirstReference();
    return Ref<Label>::adopt(made);
}

// Members are initialised in declaration order, so longText_ is settled before label_ copies into
// the chosen storage and views it. Twelve units fit inline, thirteen do not.
Label::Label(std::u16string_view label, float confidence)
    : longText_(label.size() > inlineUnits ? std::make_unique<char16_t[]>(label.size()) : nullptr),
      label_(std::char_traits<char16_t>::copy(longText_ ? longText_.get() : shortText_, label.data(), label.size()),
             label.size()),
      confidence_(confidence)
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
