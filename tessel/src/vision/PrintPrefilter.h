#pragma once

#include "vision/FeaturePrint.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // How a large group meets itself: pair by pair with four-lane sums,
    // eight prints side by side in float, or sixteen side by side in
    // 8-bit integers. Each gives the same answers; the fastest the
    // processor has is used unless told otherwise.
    enum class Scan : uint8_t { OneByOne, EightWide, Quantised };
    static bool supports(Scan scan);

    explicit PrintPrefilter(std::vector<const FeaturePrint*> prints);

    // Prepares the bound for the prints first..last - 1; worth it only where
    // a print meets many others (a large timestamp group).
    void prepare(std::size_t first, std::size_t last);
    // Room for that many prepared prints at once: grown print by print, the
    // buffers of a large group were moved and cleared again and again.
    void reserve(std::size_t prints);

    // Whether each print is similar to the next (1 or 0), where already
    // known (else -1): those pairs are not compared again.
    void knowNeighbours(std::vector<int8_t> known) { knownNeighbours_ = std::move(known); }
    // Only a scan this processor supports.
    void useScan(Scan scan);

    bool isSimilar(std::size_t a, std::size_t b) const;
    // False for an absent print, which is similar to none.
    bool hasPrint(std::size_t a) const { return prints_[a] != nullptr; }
    // Appends to partners every j of first..last - 1, ascending, whose print
    // is similar to print a's.
    void appendSimilar(std::size_t a, std::size_t first, std::size_t last, std::vector<std::size_t>& partners) const;
    // Every similar pair (i, j), first <= i < j < last, as partner lists per
    // i: partners[offsets[i - first]] up to partners[offsets[i - first + 1]],
    // each list ascending; offsets and partners are appended to. A large
    // timestamp group meets every print with every other one, so the prints
    // are laid out side by side and several rows meet them at once.
    void appendSimilarAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                            std::vector<std::size_t>& partners) const;

private:
    enum class Kind : uint8_t { Absent, Unprepared, Bounded, ExactOnly };

    bool maybeSimilar(std::size_t a, std::size_t b) const;
    // appendSimilar's pair-by-pair pass; ha: a's head, if a is bounded.
    void appendSimilarOneByOne(std::size_t a, const float* ha, std::size_t first, std::size_t last,
                               std::vector<std::size_t>& partners) const;
    std::optional<bool> known(std::size_t a, std::size_t b) const;
    // The first values of the prints first..last - 1, eight prints side by
    // side, for appendSimilarAmong.
    std::vector<float> sideBySide(std::size_t first, std::size_t last) const;
    void appendSimilarOneByOneAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                                    std::vector<std::size_t>& partners) const;
    void appendSimilarEightWideAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                                     std::vector<std::size_t>& partners) const;
    void appendSimilarQuantisedAmong(std::size_t first, std::size_t last, std::vector<std::size_t>& offsets,
                                     std::vector<std::size_t>& partners) const;
    // Row i's partners among the lanes of tiles firstTile..tileCount - 1
    // that passed (masks[t - firstTile], which gains the lane of the print
    // after i: that one is always asked).
    template <class Mask>
    void appendPassing(std::size_t first, std::size_t count, std::size_t i, std::size_t lanes, std::size_t firstTile,
                       std::size_t tileCount, Mask* masks, std::vector<std::size_t>& partners) const;

    std::vector<const FeaturePrint*> prints_;
    std::vector<Kind> kinds_;
    // Per prepared print (slot): its normalised values after the head, and
    // per block the norm of the values from that block on.
    std::vector<uint32_t> slots_;
    // The first blocks of every prepared print again, packed closely with
    // the norm of the rest: most pairs are decided there, so a large
    // group's heads stay in cache.
    std::vector<float> heads_;
    std::vector<float> units_;
    std::vector<float> tailNorms_;
    std::vector<int8_t> knownNeighbours_;
    Scan scan_;
    unsigned (*headTest_)(const float*, const float* const*);
};

} // namespace tessel
