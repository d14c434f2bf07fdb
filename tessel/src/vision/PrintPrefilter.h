#pragma once

#include "vision/FeaturePrint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// Answers isSimilar for pairs of a fixed list of prints, ruling out most
// dissimilar pairs early: the prints are kept normalised in single
// precision, and after each block of products the cosine is bounded by the
// partial sum plus the product of the two remaining norms (Cauchy-Schwarz).
// Only when that bound stays near the similarity threshold is the exact
// comparison run, so every answer equals FeaturePrintSimilarity::isSimilar.
class PrintPrefilter {
public:
    explicit PrintPrefilter(std::vector<const FeaturePrint*> prints);

    bool isSimilar(std::size_t a, std::size_t b) const;

private:
    enum class Kind : uint8_t { Absent, Bounded, ExactOnly };

    bool maybeSimilar(std::size_t a, std::size_t b) const;

    std::vector<const FeaturePrint*> prints_;
    std::vector<Kind> kinds_;
    // Per print: 160 normalised values, then per block the norm of the
    // values from that block on.
    std::vector<float> units_;
    std::vector<float> tailNorms_;
};

} // namespace tessel
