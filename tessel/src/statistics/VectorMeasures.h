#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// Comparison measures of two vectors of equal length.
class VectorMeasures {
public:
    // Products in single precision, sums in double; NaN for a zero vector.
    // Vectors of different sizes are an ArgumentError.
    static double cosineSimilarity(const float* a, std::size_t sizeA, const float* b, std::size_t sizeB);
    static double cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b);
    // The same cosine from parts worked out beforehand: each sum runs over
    // the same terms in the same order, so the result is identical.
    static double cosineFromParts(double dot, double squaredNormA, double squaredNormB);
    // Single-precision products summed in double, in index order.
    static double dot(const float* a, const float* b, std::size_t size);
    // dot of four pairs (a[k], b[k]) into out[k]: each sum runs in index
    // order as dot's does, so each equals dot of its pair; side by side, the
    // four sums do not wait for one another.
    static void dotOfFour(const float* const a[4], const float* const b[4], std::size_t size, double out[4]);
    static double squaredNorm(const float* a, std::size_t size) { return dot(a, a, size); }
    // Share of differing positions; 1.0 for different sizes.
    static double hammingDistance(const std::vector<bool>& a, const std::vector<bool>& b);
    // One minus the Tanimoto coefficient of both vectors scaled to sum 1.
    static double jaccardDistance(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
};

} // namespace tessel
