/*
 * Works out quality scores for a face and builds the Face that carries them. The build overload
 * with four box numbers makes a Rect and calls the other, which scores position, size and eyes and
 * blends them with the smile into the capture quality. Boxes are expected in fractions of the
 * image, since the right and bottom margins are measured from 1.
 */
#include "vision/FaceBuilder.h"

#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/MinimumOrNan.h"
#include "runtime/TypeRecords.h"
#include "vision/FaceRanges.h"

#include <cmath>

namespace tessel {

namespace {

Immortal<FaceBuilder> theFaceBuilder;

// Below 0 gives 0, above 1 gives 1, NaN stays NaN.
float clamp(float value)
{
    if (value < 0.0f)
        return 0.0f;
    if (value > 1.0f)
        return 1.0f;
    return value;
}

// The exponential of a Float, worked out in double and narrowed once.
float exponential(float x)
{
    return static_cast<float>(std::exp(static_cast<double>(x)));
}

} // namespace

FaceBuilder& FaceBuilder::instance()
{
    return theFaceBuilder.get();
}

float FaceBuilder::positionQuality(const Rect& box)
{
    // Ends as the smallest distance to the four edges: left 0.2, top 0.05, width 0.5 and height
    // 0.5 give 0.2, 0.05, 0.3 and 0.45, so 0.05 remains.
    float margin = minimumOrNan(box.left(), box.top());
    margin = minimumOrNan(margin, 1.0f - (box.width() + box.left()));
    margin = minimumOrNan(margin, 1.0f - (box.top() + box.height()));
    // Margins of 0.1 and more give p = 0 and a score of 1; 0.05 gives exp(-2.5), about 0.08.
    const float p = minimumOrNan(margin, 0.1f) - 0.1f;
    return clamp(exponential(-1000.0f * (p * p)));
}

float FaceBuilder::sizeQuality(const Rect& box, int32_t sizeFactor)
{
    const float surface = box.width() * box.height();
    float score = 1.0f;
    // A surface of 0.035 scores about 0.5; from 0.07 to 0.12 the score is 1; just above that it
    // steps down to about 0.82, and 0.2 gives 0.7.
    if (static_cast<double>(surface) < 0.07)
        score = clamp(surface * 14.3f);
    else if (static_cast<double>(surface) > 0.12)
        score = clamp(1.0f - 1.5f * surface);
    return clamp(static_cast<float>(sizeFactor) * score);
}

float FaceBuilder::eyeScore(float leftEyeOpenProbability, float rightEyeOpenProbability, float eulerY)
{
    const FaceRanges& ranges = FaceRanges::instance();
    // An eye that does not count is left out of the mean, not averaged in as 0.
    const bool left = leftEyeOpenProbability > 0.0f && ranges.leftEyeYawRange().contains(eulerY);
    const bool right = rightEyeOpenProbability > 0.0f && ranges.rightEyeYawRange().contains(eulerY);
    if (left && right)
        return (leftEyeOpenProbability + rightEyeOpenProbability) * 0.5f;
    if (left)
        return leftEyeOpenProbability;
    if (right)
        return rightEyeOpenProbability;
    return 0.0f;
}

Ref<Face> FaceBuilder::build(Ref<Rect> boundingBox, int32_t sizeFactor, float leftEyeOpenProbability,
                             float rightEyeOpenProbability, float smilingProbability, float eulerY) const
{
    // Checked here because the box is dereferenced below, before the check in Face could run.
    if (!boundingBox)
        throw NullPointerError("The bounding box of a face is null");
    const float position = positionQuality(*boundingBox);
    const float size = sizeQuality(*boundingBox, sizeFactor);
    const float eyes = eyeScore(leftEyeOpenProbability, rightEyeOpenProbability, eulerY);
    // The weights add up to 3.2; the sum is taken in this order.
    const float capture = (((eyes * 0.8f + size * 0.4f) + 1.2f * smilingProbability) + position * 0.8f) / 3.2f;
    // The box is moved only now, after the scores have read it.
    return make<Face>(std::move(boundingBox), smilingProbability, leftEyeOpenProbability, rightEyeOpenProbability,
                      eulerY, position, size, capture);
}

Ref<Face> FaceBuilder::build(float left, float top, float width, float height, int32_t sizeFactor,
                             float leftEyeOpenProbability, float rightEyeOpenProbability, float smilingProbability,
                             float eulerY) const
{
    return build(make<Rect>(left, top, width, height), sizeFactor, leftEyeOpenProbability, rightEyeOpenProbability,
                 smilingProbability, eulerY);
}

const TypeRecord& FaceBuilder::type() const
{
    return types::FaceBuilder;
}

} // namespace tessel
