/*
 * Declares a value object that is complete once constructed: the fields are const, the constructor
 * rejects a missing part or a score out of range, and readers go through accessors.
 */
#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/AestheticsAttributes.h"
#include "vision/ConvenienceClassification.h"
#include "vision/FeaturePrint.h"

namespace tessel {

// The strict bundle of analysis results: every part present, score 0.0..1.0.
class AiAttributes final : public Object {
public:
    // Looks for missing parts before it looks at the score, so with both wrong the caller gets a
    // NullPointerError.
    AiAttributes(float aestheticsScore, Ref<ConvenienceClassification> convenienceClassification,
                 Ref<AestheticsAttributes> aestheticsAttributes, Ref<FeaturePrint> featurePrint);

    float aestheticsScore() const { return aestheticsScore_; }
    // This and the next two accessors return a reference to the member, valid only while this
    // object lives.
    const Ref<ConvenienceClassification>& convenienceClassification() const { return convenienceClassification_; }
    const Ref<AestheticsAttributes>& aestheticsAttributes() const { return aestheticsAttributes_; }
    const Ref<FeaturePrint>& featurePrint() const { return featurePrint_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const float aestheticsScore_;
    const Ref<ConvenienceClassification> convenienceClassification_;
    const Ref<AestheticsAttributes> aestheticsAttributes_;
    const Ref<FeaturePrint> featurePrint_;
};

} // namespace tessel
