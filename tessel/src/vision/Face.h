/*
 * Declares a value object for one face with const fields behind accessors; the quality scores
 * arrive ready-made from the caller and are not worked out here.
 */
#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/Rect.h"

namespace tessel {

// One detected face; any values are accepted.
class Face final : public Object {
public:
    // Seven floats in a row can be swapped without a compile error. The smiling probability comes
    // before the eyes here, but after them in FaceBuilder::build.
    Face(Ref<Rect> boundingBox, float smilingProbability, float leftEyeOpenProbability, float rightEyeOpenProbability,
         float eulerY, float positionQuality, float sizeQuality, float captureQuality);

    // Returns a reference to the member, valid only while this face lives.
    const Ref<Rect>& boundingBox() const { return boundingBox_; }
    float smilingProbability() const { return smilingProbability_; }
    float leftEyeOpenProbability() const { return leftEyeOpenProbability_; }
    float rightEyeOpenProbability() const { return rightEyeOpenProbability_; }
    float eulerY() const { return eulerY_; }
    float positionQuality() const { return positionQuality_; }
    float sizeQuality() const { return sizeQuality_; }
    float captureQuality() const { return captureQuality_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<Rect> boundingBox_;
    const float smilingProbability_;
    const float leftEyeOpenProbability_;
    const float rightEyeOpenProbability_;
    const float eulerY_;
    const float positionQuality_;
    const float sizeQuality_;
    const float captureQuality_;
};

} // namespace tessel
