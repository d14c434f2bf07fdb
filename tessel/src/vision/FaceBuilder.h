#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/Face.h"
#include "vision/Rect.h"

#include <cstdint>

namespace tessel {

// Turns a detected face box (relative to an image of size 1 x 1), its eye
// and smile probabilities and its head turn into a Face with three quality
// values. A single object without state; all arithmetic in Float.
class FaceBuilder final : public Object {
public:
    static FaceBuilder& instance();

    Ref<Face> build(Ref<Rect> boundingBox, int32_t sizeFactor, float leftEyeOpenProbability,
                    float rightEyeOpenProbability, float smilingProbability, float eulerY) const;
    Ref<Face> build(float left, float top, float width, float height, int32_t sizeFactor,
                    float leftEyeOpenProbability, float rightEyeOpenProbability, float smilingProbability,
                    float eulerY) const;

    // 1 for a box at least 0.1 from every edge, falling as a Gaussian closer.
    static float positionQuality(const Rect& box);
    // By the box's surface: small and very large faces score lower.
    static float sizeQuality(const Rect& box, int32_t sizeFactor);
    static float eyeScore(float leftEyeOpenProbability, float rightEyeOpenProbability, float eulerY);

    const TypeRecord& type() const override;

private:
    FaceBuilder() { freeze(); }
    template <class> friend class Immortal;
};

} // namespace tessel
