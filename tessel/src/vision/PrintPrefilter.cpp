#include "vision/PrintPrefilter.h"

#include "vision/FeaturePrintSimilarity.h"
#include "vision/MobileNetFeaturePrint.h"

#include <cmath>

namespace tessel {

namespace {

constexpr std::size_t size = MobileNetFeaturePrint::featureSize;
constexpr std::size_t blockSize = 16;
constexpr std::size_t blocks = size / blockSize;
static_assert(size % blockSize == 0, "prints split into whole blocks");
// The bound is first tested after this many blocks: earlier it rarely prunes.
constexpr std::size_t firstTestedBlock = 2;
constexpr double threshold = 0.862;
// Far above the rounding of the single-precision bound (about 1e-5), far
// below any difference that matters.
constexpr double margin = 1e-3;

// Products of such values neither overflow nor leave the normal range in
// single precision, so the exact cosine stays within rounding of the true
// one and the bound holds for it too.
bool isWellScaled(const std::vector<float>& values)
{
    for (float value : values) {
        const float magnitude = std::fabs(value);
        if (value != 0.0f && !(magnitude >= 1e-18f && magnitude <= 1e18f))
            return false;
    }
    return true;
}

} // namespace

PrintPrefilter::PrintPrefilter(std::vector<const FeaturePrint*> prints)
    : prints_(std::move(prints)), kinds_(prints_.size(), Kind::Absent), units_(prints_.size() * size),
      tailNorms_(prints_.size() * (blocks + 1))
{
    for (std::size_t p = 0; p < prints_.size(); ++p) {
        if (!prints_[p])
            continue;
        const auto* print = dynamic_cast<const MobileNetFeaturePrint*>(prints_[p]);
        const double squaredNorm = print ? print->squaredNorm() : 0.0;
        if (!print || !(squaredNorm > 0.0) || !std::isfinite(squaredNorm) || !isWellScaled(print->feature())) {
            kinds_[p] = Kind::ExactOnly;
            continue;
        }
        kinds_[p] = Kind::Bounded;
        const double norm = std::sqrt(squaredNorm);
        float* unit = &units_[p * size];
        for (std::size_t i = 0; i < size; ++i)
            unit[i] = static_cast<float>(static_cast<double>(print->feature()[i]) / norm);
        float* tails = &tailNorms_[p * (blocks + 1)];
        double tail = 0;
        tails[blocks] = 0.0f;
        for (std::size_t block = blocks; block-- > 0;) {
            for (std::size_t i = block * blockSize; i < (block + 1) * blockSize; ++i)
                tail += static_cast<double>(unit[i]) * static_cast<double>(unit[i]);
            tails[block] = static_cast<float>(std::sqrt(tail));
        }
    }
}

bool PrintPrefilter::maybeSimilar(std::size_t a, std::size_t b) const
{
    const float* ua = &units_[a * size];
    const float* ub = &units_[b * size];
    const float* ta = &tailNorms_[a * (blocks + 1)];
    const float* tb = &tailNorms_[b * (blocks + 1)];
    float sum = 0.0f;
    for (std::size_t block = 0; block < blocks; ++block) {
        // Four independent sums keep the loop short of a long dependency chain.
        float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
        for (std::size_t i = block * blockSize; i < (block + 1) * blockSize; i += 4) {
            s0 += ua[i] * ub[i];
            s1 += ua[i + 1] * ub[i + 1];
            s2 += ua[i + 2] * ub[i + 2];
            s3 += ua[i + 3] * ub[i + 3];
        }
        sum += (s0 + s1) + (s2 + s3);
        if (block + 1 >= firstTestedBlock) {
            const double bound = static_cast<double>(sum)
                + static_cast<double>(ta[block + 1]) * static_cast<double>(tb[block + 1]);
            if (bound < threshold - margin)
                return false;
        }
    }
    return true;
}

bool PrintPrefilter::isSimilar(std::size_t a, std::size_t b) const
{
    const Kind ka = kinds_[a];
    const Kind kb = kinds_[b];
    if (ka == Kind::Absent || kb == Kind::Absent)
        return false;
    if (ka == Kind::Bounded && kb == Kind::Bounded && !maybeSimilar(a, b))
        return false;
    return FeaturePrintSimilarity::isSimilar(prints_[a], prints_[b]);
}

} // namespace tessel
