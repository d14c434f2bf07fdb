#pragma once

#include "collection/ObjectList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/AestheticsAttributes.h"
#include "vision/ConvenienceClassification.h"
#include "vision/FeaturePrint.h"

#include <optional>

namespace tessel {

// The analysis results a media item carries; every part may be absent and
// nothing is checked here (the parts checked themselves).
class VisionAttributes final : public Object {
public:
    VisionAttributes(std::optional<float> aestheticsScore, Ref<AestheticsAttributes> aestheticsAttributes,
                     Ref<ConvenienceClassification> convenienceClassification, Ref<FeaturePrint> featurePrint,
                     Ref<ObjectList> faces, Ref<ObjectList> labels);
    ~VisionAttributes() override;

    std::optional<float> aestheticsScore() const { return aestheticsScore_; }
    const Ref<AestheticsAttributes>& aestheticsAttributes() const { return aestheticsAttributes_; }
    const Ref<ConvenienceClassification>& convenienceClassification() const { return convenienceClassification_; }
    const Ref<FeaturePrint>& featurePrint() const { return featurePrint_; }
    const Ref<ObjectList>& faces() const { return faces_; }
    const Ref<ObjectList>& labels() const { return labels_; }
    // The faces' average capture quality (VisionFunctions), worked out when
    // the attributes are made, while the faces are still in the cache: every
    // photo's score needs it, and reading each face later waits for memory.
    // Absent without faces or when an element is not a face (its reader
    // then fails as before).
    std::optional<float> faceCaptureQuality() const { return faceCaptureQuality_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const std::optional<float> aestheticsScore_;
    const Ref<AestheticsAttributes> aestheticsAttributes_;
    const Ref<ConvenienceClassification> convenienceClassification_;
    const Ref<FeaturePrint> featurePrint_;
    const Ref<ObjectList> faces_;
    const Ref<ObjectList> labels_;
    // Set once the faces are frozen with the attributes.
    std::optional<float> faceCaptureQuality_;
};

} // namespace tessel
