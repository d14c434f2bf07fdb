#include "vision/FeaturePrintSimilarity.h"

#include "runtime/Error.h"
#include "statistics/VectorMeasures.h"
#include "vision/MobileNetFeaturePrint.h"

#include <typeinfo>

namespace tessel {

namespace {

constexpr double similarityThreshold = 0.862;

double cosineOf(const MobileNetFeaturePrint& a, const MobileNetFeaturePrint& b)
{
    const double dot = VectorMeasures::dot(a.feature().data(), b.feature().data(), MobileNetFeaturePrint::featureSize);
    return VectorMeasures::cosineFromParts(dot, a.squaredNorm(), b.squaredNorm());
}

// The print as the one kind that can be compared, else null. The kind is a
// final class, so comparing the exact type says the same as a dynamic cast
// without walking the class tree, for each of the many neighbour pairs.
const MobileNetFeaturePrint* comparable(const FeaturePrint* print)
{
    return print && typeid(*print) == typeid(MobileNetFeaturePrint) ? static_cast<const MobileNetFeaturePrint*>(print)
                                                                      : nullptr;
}

} // namespace

bool FeaturePrintSimilarity::isSimilarCosine(double cosine)
{
    const double similarity = 1.0 - (1.0 - cosine);
    return similarity > similarityThreshold;
}

bool FeaturePrintSimilarity::isSimilar(const FeaturePrint* a, const FeaturePrint* b)
{
    if (!a || !b || &a->type() != &b->type())
        return false;
    const auto* printA = comparable(a);
    const auto* printB = comparable(b);
    if (!printA || !printB)
        throw TypeMismatchError("Feature prints without a kind cannot be compared");
    return isSimilarCosine(cosineOf(*printA, *printB));
}

double FeaturePrintSimilarity::similarityDistance(const FeaturePrint* a, const FeaturePrint* b)
{
    const auto* printA = comparable(a);
    const auto* printB = comparable(b);
    if (!printA || !printB)
        return 1.0;
    return 1.0 - cosineOf(*printA, *printB);
}

} // namespace tessel
