#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// The heads of a group's normalised prints rounded to 8-bit integers with
// a scale per print, sixteen prints side by side, for the first test of a
// large timestamp group: 64 integer products per instruction instead of 8
// float ones. What the rounding lost is kept per print (the norm of the
// error, e) and the bound is widened by it:
//   head(a)·head(b) <= sa·sb·(qa·qb) + ma·eb + ea·mb,  m = |head| + e,
// so no pair whose float bound passes is ruled out here; every pair let
// through is still decided by the exact comparison. The scan widens by
// ma·E + ea·M, E and M the largest e and m of the group, which is no less.
class QuantisedHeads {
public:
    static constexpr std::size_t values = 48;
    static constexpr std::size_t lanes = 16;
    static constexpr std::size_t rowsPerPass = 8;

    // Whether this processor has the integer dot products the scan needs.
    static bool isSupported();

    // limit: a pair passes where its bound is not below it.
    QuantisedHeads(std::size_t count, float limit);

    // Print p's first `values` normalised values and the norm of the rest;
    // a print left unset (or set with head nullptr) passes with every one.
    void set(std::size_t p, const float* head, float restNorm);
    // Print p is similar to none: it fails with every bounded one.
    void setAbsent(std::size_t p);

    std::size_t tileCount() const { return tiles_; }

    // The lanes of tiles firstTile..tileCount() - 1 that pass against each
    // of the prints top..top + rowsPerPass - 1 (past the last print, the
    // last one again): masks[row * (tileCount() - firstTile) + t - firstTile].
    // Only where isSupported().
    void scan(std::size_t top, std::size_t firstTile, uint16_t* masks) const;

private:
    friend struct QuantisedScan;

    std::size_t count_;
    std::size_t tiles_;
    float limit_;
    // Per tile: values / 4 groups of sixteen lanes of four signed bytes.
    std::vector<int8_t> columns_;
    // Per tile and lane: scale, error, bound of the norm, rest norm.
    std::vector<float> columnFactors_;
    // Per tile and lane: -128 × the sum of the lane's bytes (the row bytes
    // carry an offset of 128, as the products take them unsigned).
    std::vector<int32_t> offsets_;
    // Per print: its bytes plus 128, and its scale, error, norm bound and
    // rest norm.
    std::vector<uint8_t> rows_;
    std::vector<float> rowFactors_;
    float largestError_ = 0.0f;
    float largestNorm_ = 0.0f;
};

} // namespace tessel
