/*
 * Bundles an aesthetics score with three analysis objects. The constructor first makes sure that
 * no part is null, then that the score is in range, and freezes the object last. freezeReferences
 * relies on that null check, as it calls the parts directly. Equality, hash and text take the four
 * fields in the same order and leave the parts to their own methods.
 */
#include "vision/AiAttributes.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/TextForm.h"

namespace tessel {

AiAttributes::AiAttributes(float aestheticsScore, Ref<ConvenienceClassification> convenienceClassification,
                           Ref<AestheticsAttributes> aestheticsAttributes, Ref<FeaturePrint> featurePrint)
    : aestheticsScore_(aestheticsScore), convenienceClassification_(std::move(convenienceClassification)),
      aestheticsAttributes_(std::move(aestheticsAttributes)), featurePrint_(std::move(featurePrint))
{
    // Tests the members, since the parameters have been moved from.
    if (!convenienceClassification_ || !aestheticsAttributes_ || !featurePrint_)
        throw NullPointerError("AiAttributes requires all of its parts");
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(aestheticsScore >= 0.0f && aestheticsScore <= 1.0f))
        throw ArgumentError("AestheticsScore must be in 0.0..1.0 but was " + NumberText::of(aestheticsScore) + ".");
    freeze();
}

void AiAttributes::freezeReferences()
{
    convenienceClassification_->freeze();
    aestheticsAttributes_->freeze();
    featurePrint_->freeze();
}

const TypeRecord& AiAttributes::type() const
{
    return types::AiAttributes;
}

bool AiAttributes::equals(const Object* other) const
{
    // A null or an object of another class gives a null pointer here, and the result is false.
    const auto* attributes = dynamic_cast<const AiAttributes*>(other);
    return attributes && Fields::same(aestheticsScore_, attributes->aestheticsScore_)
        && Fields::same(convenienceClassification_.get(), attributes->convenienceClassification_.get())
        && Fields::same(aestheticsAttributes_.get(), attributes->aestheticsAttributes_.get())
        && Fields::same(featurePrint_.get(), attributes->featurePrint_.get());
}

int32_t AiAttributes::hashCode() const
{
    // With field hashes s, c, a and f the result is ((s * 31 + c) * 31 + a) * 31 + f, wrapped to
    // 32 bits.
    int32_t h = Fields::hash(aestheticsScore_);
    h = Fields::combine(h, Fields::hash(convenienceClassification_.get()));
    h = Fields::combine(h, Fields::hash(aestheticsAttributes_.get()));
    return Fields::combine(h, Fields::hash(featurePrint_.get()));
}

std::u16string AiAttributes::toString() const
{
    return TextForm("AiAttributes")
        .field("aestheticsScore", aestheticsScore_)
        .field("convenienceClassification", convenienceClassification_.get())
        .field("aestheticsAttributes", aestheticsAttributes_.get())
        .field("featurePrint", featurePrint_.get())
        .text();
}

} // namespace tessel
