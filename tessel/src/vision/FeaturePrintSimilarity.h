#pragma once

#include "vision/FeaturePrint.h"

#include <vector>

namespace tessel {

// Whether two photos look alike, by the cosine of their feature prints.
class FeaturePrintSimilarity {
public:
    // False when either is absent or their kinds differ; two bare prints of
    // no kind cannot be compared (TypeMismatchError).
    static bool isSimilar(const FeaturePrint* a, const FeaturePrint* b);
    // 1 - cosine for two MobileNet prints, else 1.0.
    static double similarityDistance(const FeaturePrint* a, const FeaturePrint* b);
    // similarityDistance of each print (any may be null) and the next one,
    // the same values as one by one: the prints are read in their order
    // once, and four pairs are summed side by side.
    static std::vector<double> neighbourDistances(const std::vector<const FeaturePrint*>& prints);
    // The similarity 1 - (1 - cosine), worked out in double, must exceed 0.862.
    static bool isSimilarCosine(double cosine);
    // True for two MobileNet prints: their similarityDistance is 1 - cosine
    // and tells whether they are similar without comparing them again.
    static bool isMeasured(const FeaturePrint* a, const FeaturePrint* b);
    // Whether print is one of the prints isMeasured takes.
    static bool isMeasured(const FeaturePrint* print);
    // isSimilar of two measured prints whose similarityDistance is distance.
    static bool isSimilarMeasuredAtDistance(double distance);
    // isSimilar of two prints whose similarityDistance is distance.
    static bool isSimilarAtDistance(const FeaturePrint* a, const FeaturePrint* b, double distance);
};

} // namespace tessel
