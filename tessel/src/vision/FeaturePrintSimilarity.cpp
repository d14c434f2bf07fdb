#include "vision/FeaturePrintSimilarity.h"

#include "runtime/Cast.h"
#include "runtime/Error.h"
#include "statistics/VectorMeasures.h"
#include "vision/MobileNetFeaturePrint.h"

namespace tessel {

namespace {

constexpr double similarityThreshold = 0.862;

double cosineOf(const MobileNetFeaturePrint& a, const MobileNetFeaturePrint& b)
{
    const double dot = VectorMeasures::dot(a.feature().data(), b.feature().data(), MobileNetFeaturePrint::featureSize);
    return VectorMeasures::cosineFromParts(dot, a.squaredNorm(), b.squaredNorm());
}

} // namespace

bool FeaturePrintSimilarity::isSimilarCosine(double cosine)
{
    const double similarity = 1.0 - (1.0 - cosine);
    return similarity > similarityThreshold;
}

bool FeaturePrintSimilarity::isMeasured(const FeaturePrint* a, const FeaturePrint* b)
{
    return tryAs<MobileNetFeaturePrint>(a) && tryAs<MobileNetFeaturePrint>(b);
}

bool FeaturePrintSimilarity::isSimilarAtDistance(const FeaturePrint* a, const FeaturePrint* b, double distance)
{
    // 1 - distance is the similarity isSimilarCosine works out.
    if (isMeasured(a, b))
        return 1.0 - distance > similarityThreshold;
    return isSimilar(a, b);
}

bool FeaturePrintSimilarity::isSimilar(const FeaturePrint* a, const FeaturePrint* b)
{
    if (!a || !b || &a->type() != &b->type())
        return false;
    const auto* printA = tryAs<MobileNetFeaturePrint>(a);
    const auto* printB = tryAs<MobileNetFeaturePrint>(b);
    if (!printA || !printB)
        throw TypeMismatchError("Feature prints without a kind cannot be compared");
    return isSimilarCosine(cosineOf(*printA, *printB));
}

double FeaturePrintSimilarity::similarityDistance(const FeaturePrint* a, const FeaturePrint* b)
{
    const auto* printA = tryAs<MobileNetFeaturePrint>(a);
    const auto* printB = tryAs<MobileNetFeaturePrint>(b);
    if (!printA || !printB)
        return 1.0;
    return 1.0 - cosineOf(*printA, *printB);
}

} // namespace tessel
