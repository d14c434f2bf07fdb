/*
 * Compares feature prints by the cosine of their vectors, made from a dot product and the squared
 * norms each print keeps. The result is used either as a verdict against one threshold or as a
 * distance of 1 - cosine. A distance worked out earlier can later be turned into the same verdict,
 * so callers need not sum the vectors again. Pairs that are not two MobileNet prints have no
 * cosine and get distance 1.0.
 */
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
    // Not simplified to cosine: the two subtractions round just as similarityDistance followed by
    // isSimilarMeasuredAtDistance does, so both ways agree even right at the threshold. A cosine
    // of 0.9 gives about 0.9 and passes; NaN fails the comparison.
    const double similarity = 1.0 - (1.0 - cosine);
    return similarity > similarityThreshold;
}

bool FeaturePrintSimilarity::isMeasured(const FeaturePrint* a, const FeaturePrint* b)
{
    return tryAs<MobileNetFeaturePrint>(a) && tryAs<MobileNetFeaturePrint>(b);
}

bool FeaturePrintSimilarity::isMeasured(const FeaturePrint* print)
{
    return tryAs<MobileNetFeaturePrint>(print);
}

bool FeaturePrintSimilarity::isSimilarMeasuredAtDistance(double distance)
{
    // 1 - distance is the similarity isSimilarCosine works out.
    return 1.0 - distance > similarityThreshold;
}

bool FeaturePrintSimilarity::isSimilarAtDistance(const FeaturePrint* a, const FeaturePrint* b, double distance)
{
    // For an unmeasured pair the distance is just the filler 1.0, so isSimilar decides, and may
    // throw.
    if (isMeasured(a, b))
        return isSimilarMeasuredAtDistance(distance);
    return isSimilar(a, b);
}

bool FeaturePrintSimilarity::isSimilar(const FeaturePrint* a, const FeaturePrint* b)
{
    // Kinds are compared by the address of their type record, which relies on type() returning the
    // same object for prints of one kind.
    if (!a || !b || &a->type() != &b->type())
        return false;
    const auto* printA = tryAs<MobileNetFeaturePrint>(a);
    const auto* printB = tryAs<MobileNetFeaturePrint>(b);
    // Two bare prints share a type record and so get past the check above.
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

std::vector<double> FeaturePrintSimilarity::neighbourDistances(const std::vector<const FeaturePrint*>& prints)
{
    const std::size_t count = prints.size();
    // The test for fewer than two prints keeps count - 1 from wrapping around at zero. Pairs
    // skipped below keep the 1.0 set here.
    std::vector<double> distances(count < 2 ? 0 : count - 1, 1.0);
    // The prints lie scattered over the heap: their objects are asked for
    // early, and so are the values of the pairs a few groups ahead.
    std::vector<const MobileNetFeaturePrint*> mobile(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count)
            __builtin_prefetch(prints[i + 8]);
        mobile[i] = tryAs<MobileNetFeaturePrint>(prints[i]);
    }
    // Measured pairs are gathered four at a time, each group summed at
    // once; the values of the pairs a few groups ahead are asked for early.
    constexpr std::size_t size = MobileNetFeaturePrint::featureSize;
    const auto distanceOf = [&](std::size_t j, double dot) {
        return 1.0 - VectorMeasures::cosineFromParts(dot, mobile[j]->squaredNorm(), mobile[j + 1]->squaredNorm());
    };
    std::size_t batch[4];
    std::size_t gathered = 0;
    for (std::size_t j = 0; j + 1 < count; ++j) {
        // A step of 16 floats is 64 bytes, so 160 values take ten prefetches.
        if (j + 12 < count && mobile[j + 12])
            for (std::size_t at = 0; at < size; at += 16)
                __builtin_prefetch(mobile[j + 12]->feature().data() + at);
        if (!mobile[j] || !mobile[j + 1])
            continue;
        // The batch holds the index of each pair's first print, since skipped pairs can leave gaps
        // between them.
        batch[gathered++] = j;
        if (gathered < 4)
            continue;
        const float* a[4];
        const float* b[4];
        for (std::size_t lane = 0; lane < 4; ++lane) {
            a[lane] = mobile[batch[lane]]->feature().data();
            b[lane] = mobile[batch[lane] + 1]->feature().data();
        }
        double dots[4];
        VectorMeasures::dotOfFour(a, b, size, dots);
        for (std::size_t lane = 0; lane < 4; ++lane)
            distances[batch[lane]] = distanceOf(batch[lane], dots[lane]);
        gathered = 0;
    }
    // Up to three pairs remain when the measured ones are no multiple of four: six MobileNet
    // prints make five pairs, so 0 to 3 go as a group and pair 4 is summed here.
    for (std::size_t lane = 0; lane < gathered; ++lane) {
        const std::size_t j = batch[lane];
        const double dot = VectorMeasures::dot(mobile[j]->feature().data(), mobile[j + 1]->feature().data(), size);
        distances[j] = distanceOf(j, dot);
    }
    return distances;
}

} // namespace tessel
