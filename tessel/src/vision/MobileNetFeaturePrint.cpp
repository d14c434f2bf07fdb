/*
 * Holds the 160 values of a print together with their squared norm, which is computed once during
 * construction. Vectors from callers and from stored data end up in the same constructor, so the
 * size check covers them all. Equality, hash and text go through the values one by one.
 */
#include "vision/MobileNetFeaturePrint.h"

#include "collection/ListValues.h"
#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "statistics/VectorMeasures.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

namespace tessel {

// Delegates so that the size check and the norm stay in one place.
MobileNetFeaturePrint::MobileNetFeaturePrint(std::vector<float> feature)
    : MobileNetFeaturePrint(SharedFloats::copyOf(feature))
{
}

MobileNetFeaturePrint::MobileNetFeaturePrint(SharedFloats feature) : feature_(std::move(feature))
{
    // Must come before the norm and the freeze; equals relies on it when it loops to featureSize
    // over both prints without comparing sizes.
    if (feature_.size() != featureSize)
        throw ArgumentError("MobileNet feature vector requires a size of " + std::to_string(featureSize)
                            + " but was " + std::to_string(feature_.size()) + ".");
    squaredNorm_ = VectorMeasures::squaredNorm(feature_.data(), feature_.size());
    freeze();
}

Ref<MobileNetFeaturePrint> MobileNetFeaturePrint::fromStored(int32_t seenFields,
                                                             std::optional<std::vector<float>> feature)
{
    // Both are tested, so a set bit without a vector fails just like an unset bit. A vector of the
    // wrong length passes here and is refused by the constructor.
    if ((seenFields & 1) == 0 || !feature)
        throw MissingFieldError(std::string("Field 'feature' is required for type with serial name '") + serialName
                                + "', but it was missing");
    return make<MobileNetFeaturePrint>(std::move(*feature));
}

Ref<ObjectList> MobileNetFeaturePrint::featureList() const
{
    // The list is built from the shared values on each call, and is frozen before it is handed
    // out.
    auto list = ObjectList::readOnlyFloats(feature_);
    list->freeze();
    return list;
}

const TypeRecord& MobileNetFeaturePrint::type() const
{
    return types::MobileNetFeaturePrint;
}

bool MobileNetFeaturePrint::equals(const Object* other) const
{
    const auto* print = dynamic_cast<const MobileNetFeaturePrint*>(other);
    if (!print)
        return false;
    for (std::size_t i = 0; i < featureSize; ++i)
        if (!Fields::same(feature_[i], print->feature_[i]))
            return false;
    return true;
}

int32_t MobileNetFeaturePrint::hashCode() const
{
    // The hash of the list of Float values.
    int32_t h = 1;
    // Values are folded in by position, starting from 1.
    for (float value : feature_)
        h = Fields::combine(h, Fields::hash(value));
    return h;
}

std::u16string MobileNetFeaturePrint::toString() const
{
    std::string text = "MobileNetFeaturePrint(feature=[";
    for (std::size_t i = 0; i < feature_.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += NumberText::of(feature_[i]);
    }
    return Utf8::decode(text + "])");
}

} // namespace tessel
