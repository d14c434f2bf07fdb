#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace tessel {

// For a node that shares its picks out by weight among many children: the
// first child, from a given index on, that is owed a pick after k picks
// (weight > picked / k, in single precision). Each child keeps the least
// k from which it is owed one: the test only turns true as k grows, until
// the child is picked again. A tree of minima over those finds the first
// owed child in a range in O(log n) instead of looking at each in turn,
// which a moment of thousands of scenes made quadratic.
class EligibleChildren {
public:
    static constexpr int64_t never = INT64_MAX;

    EligibleChildren() = default;
    explicit EligibleChildren(std::pmr::memory_resource* memory) : minima_(memory) {}

    // The least k >= 1 with weight > picked / k as the scan works it out
    // in single precision; never where no k qualifies.
    static int64_t owedFrom(float weight, int32_t picked);

    bool isBuilt() const { return leaves_ > 0; }
    // count children, every one never until set.
    void build(int32_t count);
    void set(int32_t child, int64_t owedFrom);
    // The first child in from..to - 1 owed a pick after k picks, else -1.
    int32_t firstOwed(int32_t from, int32_t to, int64_t k) const;

private:
    int32_t firstOwed(std::size_t at, int32_t low, int32_t high, int32_t from, int32_t to, int64_t k) const;

    int32_t leaves_ = 0;
    std::pmr::vector<int64_t> minima_;
};

} // namespace tessel
