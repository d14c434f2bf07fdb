#include "vision/VisionFunctions.h"

#include "runtime/Cast.h"
#include "vision/FaceRanges.h"

#include <cmath>

namespace tessel {

namespace {

template <class T>
T presentOr(const T& given, const T& current)
{
    return given ? given : current;
}

// The gap along one axis: centre distance minus the half sizes; the
// difference and the sum are Float, the rest Double.
double axisGap(float centerA, float centerB, float sizeA, float sizeB)
{
    const double gap = static_cast<double>(std::fabs(centerA - centerB)) + static_cast<double>(sizeA + sizeB) * -0.5;
    return gap <= 0 ? 0.0 : gap;
}

} // namespace

bool VisionFunctions::areEyesOpen(const Face& face)
{
    return face.leftEyeOpenProbability() > 0.6f && face.rightEyeOpenProbability() > 0.6f;
}

bool VisionFunctions::isSmiling(const Face& face)
{
    return face.smilingProbability() > 0.6f;
}

bool VisionFunctions::canSeeLeftEye(const Face& face)
{
    return FaceRanges::instance().leftEyeYawRange().contains(face.eulerY());
}

bool VisionFunctions::canSeeMostOfFace(const Face& face)
{
    return FaceRanges::instance().mostOfFaceYawRange().contains(face.eulerY());
}

bool VisionFunctions::canSeeRightEye(const Face& face)
{
    return FaceRanges::instance().rightEyeYawRange().contains(face.eulerY());
}

float VisionFunctions::averageCaptureQuality(const ObjectList& faces)
{
    if (faces.size() == 0)
        return NAN;
    double sum = 0;
    for (const auto& element : faces.elements())
        sum += static_cast<double>(as<Face>(element.get(), "A face").captureQuality());
    return static_cast<float>(sum / faces.size());
}

float VisionFunctions::distanceTo(const Rect& a, const Rect& b)
{
    const double dx = axisGap(a.centerX(), b.centerX(), a.width(), b.width());
    const double dy = axisGap(a.centerY(), b.centerY(), a.height(), b.height());
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Ref<Rect> VisionFunctions::toRelative(const Rect& rect, int32_t width, int32_t height)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return make<Rect>(rect.left() / w, rect.top() / h, rect.width() / w, rect.height() / h);
}

Ref<MediaItem> VisionFunctions::combineVisionAttributes(const MediaItem& item, const VisionAttributes* attributes)
{
    if (!attributes)
        return refTo(const_cast<MediaItem*>(&item));
    const VisionAttributes* current = item.visionAttributes().get();
    auto score = attributes->aestheticsScore();
    auto aesthetics = attributes->aestheticsAttributes();
    auto convenience = attributes->convenienceClassification();
    auto featurePrint = attributes->featurePrint();
    auto faces = attributes->faces();
    auto labels = attributes->labels();
    if (current) {
        score = presentOr(score, current->aestheticsScore());
        aesthetics = presentOr(aesthetics, current->aestheticsAttributes());
        convenience = presentOr(convenience, current->convenienceClassification());
        featurePrint = presentOr(featurePrint, current->featurePrint());
        faces = presentOr(faces, current->faces());
        labels = presentOr(labels, current->labels());
    }
    auto combined = make<VisionAttributes>(score, std::move(aesthetics), std::move(convenience),
                                           std::move(featurePrint), std::move(faces), std::move(labels));
    return make<MediaItem>(item.id(), item.metadata(), std::move(combined));
}

} // namespace tessel
