#include "vision/Label.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"
#include "vision/ConvenienceClassification.h"

namespace tessel {

Label::Label(std::u16string label, float confidence) : label_(std::move(label)), confidence_(confidence)
{
    ConvenienceClassification::checkConfidence(confidence);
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
    return Fields::combine(Fields::hash(label_), Fields::hash(confidence_));
}

std::u16string Label::toString() const
{
    return TextForm("Label").field("label", label_).field("confidence", confidence_).text();
}

} // namespace tessel
