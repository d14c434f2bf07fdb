#pragma once

#include "collection/ObjectList.h"
#include "collection/SharedFloats.h"
#include "runtime/Ref.h"
#include "vision/FeaturePrint.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessel {

// The feature vector of a MobileNet image model: exactly 160 floats, kept
// as one contiguous array (never as boxed list elements), shared with the
// list it was made of.
class MobileNetFeaturePrint final : public FeaturePrint {
public:
    static constexpr std::size_t featureSize = 160;
    static constexpr const char* serialName = "de.brix.tessel.data.MobileNetFeaturePrint";

    // Throws "MobileNet feature vector requires a size of 160 but was N."
    explicit MobileNetFeaturePrint(std::vector<float> feature);
    explicit MobileNetFeaturePrint(SharedFloats feature);

    // The reading constructor: bit 0 of seenFields tells whether the
    // "feature" element was read.
    static Ref<MobileNetFeaturePrint> fromStored(int32_t seenFields, std::optional<std::vector<float>> feature);

    const SharedFloats& feature() const { return feature_; }
    // Kept from construction: every comparison of the print needs it.
    double squaredNorm() const { return squaredNorm_; }
    // The vector as a new frozen list of boxed Float values.
    Ref<ObjectList> featureList() const;

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const SharedFloats feature_;
    double squaredNorm_ = 0;
};

} // namespace tessel
