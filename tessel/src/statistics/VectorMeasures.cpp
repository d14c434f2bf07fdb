/*
 * Works out how alike or how far apart two vectors are, keeping no state between calls. The cosine
 * goes from the vector overload to the pointer one, which takes three dot sums and joins them in
 * cosineFromParts. A size mismatch throws for the cosine but counts as the full distance 1.0 for
 * the Hamming and Jaccard measures.
 */
#include "statistics/VectorMeasures.h"

#include "runtime/Error.h"

#include <cmath>

namespace tessel {

double VectorMeasures::cosineSimilarity(const float* a, std::size_t sizeA, const float* b, std::size_t sizeB)
{
    if (sizeA != sizeB)
        throw ArgumentError("Can't calculate cosine similarity of different vector sizes");
    // For {3, 4} and {4, 3} the parts are 24, 25 and 25, which gives 24 / (5 * 5) = 0.96.
    return cosineFromParts(dot(a, b, sizeA), squaredNorm(a, sizeA), squaredNorm(b, sizeB));
}

double VectorMeasures::cosineFromParts(double dot, double squaredNormA, double squaredNormB)
{
    return dot / (std::sqrt(squaredNormA) * std::sqrt(squaredNormB));
}

double VectorMeasures::dot(const float* a, const float* b, std::size_t size)
{
    double sum = 0;
    // The cast stands outside the product, so the rounding to float comes first: 4097 * 4097 adds
    // 16785408, not 16785409. dotOfFour must keep the same form to give equal sums.
    for (std::size_t i = 0; i < size; ++i)
        sum += static_cast<double>(a[i] * b[i]);
    return sum;
}

void VectorMeasures::dotOfFour(const float* const a[4], const float* const b[4], std::size_t size, double out[4])
{
    const float *a0 = a[0], *a1 = a[1], *a2 = a[2], *a3 = a[3];
    const float *b0 = b[0], *b1 = b[1], *b2 = b[2], *b3 = b[3];
    double sum0 = 0, sum1 = 0, sum2 = 0, sum3 = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum0 += static_cast<double>(a0[i] * b0[i]);
        sum1 += static_cast<double>(a1[i] * b1[i]);
        sum2 += static_cast<double>(a2[i] * b2[i]);
        sum3 += static_cast<double>(a3[i] * b3[i]);
    }
    out[0] = sum0;
    out[1] = sum1;
    out[2] = sum2;
    out[3] = sum3;
}

double VectorMeasures::cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b)
{
    return cosineSimilarity(a.data(), a.size(), b.data(), b.size());
}

double VectorMeasures::hammingDistance(const std::vector<bool>& a, const std::vector<bool>& b)
{
    if (a.size() != b.size())
        return 1.0;
    // Two empty vectors are equal; without this the share would be 0 / 0.
    if (a.empty())
        return 0.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

namespace {

// Sums wrap around in 32 bits, as the measure is defined.
int32_t wrappingSum(const std::vector<int32_t>& values)
{
    // Added unsigned because signed overflow is undefined in C++: 2147483647 + 1 becomes
    // -2147483648.
    uint32_t sum = 0;
    for (int32_t value : values)
        sum += static_cast<uint32_t>(value);
    return static_cast<int32_t>(sum);
}

} // namespace

double VectorMeasures::jaccardDistance(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    if (a.size() != b.size())
        return 1.0;
    const int32_t sumA = wrappingSum(a);
    const int32_t sumB = wrappingSum(b);
    // A zero sum can't scale a vector. It also arises from values that cancel or wrap, such as {1,
    // -1}, not just from empty or all-zero input.
    if (sumA == 0)
        return sumB == 0 ? 0.0 : 1.0;
    if (sumB == 0)
        return 1.0;
    // For {1, 1} and {1, 3} the scaled vectors are {0.5, 0.5} and {0.25, 0.75}: dot 0.5, uu 0.5,
    // vv 0.625, so the distance is 1 - 0.5 / 0.625 = 0.2.
    double dot = 0, uu = 0, vv = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double u = static_cast<double>(a[i]) / static_cast<double>(sumA);
        const double v = static_cast<double>(b[i]) / static_cast<double>(sumB);
        dot += u * v;
        uu += u * u;
        vv += v * v;
    }
    return 1.0 - dot / (uu + vv - dot);
}

} // namespace tessel
