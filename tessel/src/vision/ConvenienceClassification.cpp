/*
 * Wraps one confidence value that is checked on construction and then frozen, with equality, hash
 * and text all drawn from that single field.
 */
#include "vision/ConvenienceClassification.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/TextForm.h"

namespace tessel {

ConvenienceClassification::ConvenienceClassification(float confidence) : confidence_(confidence)
{
    // Comes before the freeze; if it throws, no object comes into being.
    checkConfidence(confidence);
    freeze();
}

void ConvenienceClassification::checkConfidence(float confidence)
{
    // Negated so that NaN, which fails both comparisons, is rejected as well.
    if (!(confidence >= 0.0f && confidence <= 1.0f))
        throw ArgumentError("Confidence must be in 0.0..1.0 but was " + NumberText::of(confidence) + ".");
}

const TypeRecord& ConvenienceClassification::type() const
{
    return types::ConvenienceClassification;
}

bool ConvenienceClassification::equals(const Object* other) const
{
    // Gives null for a null argument and for other classes, which the next line turns into false.
    const auto* classification = dynamic_cast<const ConvenienceClassification*>(other);
    return classification && Fields::same(confidence_, classification->confidence_);
}

int32_t ConvenienceClassification::hashCode() const
{
    return Fields::hash(confidence_);
}

std::u16string ConvenienceClassification::toString() const
{
    return TextForm("ConvenienceClassification").field("confidence", confidence_).text();
}

} // namespace tessel
