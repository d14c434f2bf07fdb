#pragma once

#include "distribution/Cluster.h"
#include "distribution/ItemRun.h"
#include "distribution/PageConstraintsExtended.h"
#include "distribution/SplitEnergy.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Moves the inner split positions of one cluster, one at a time, to where
// the split energy is smallest. Moving position i changes only the two
// ranges beside it, so the terms and capacity checks of all other ranges
// are kept from step to step instead of being recomputed for every trial.
class SplitRefiner {
public:
    // `expected`: the items per double page the balance aims at.
    SplitRefiner(const Cluster& cluster, const ItemRun& run, std::vector<int32_t> positions,
                 const PageConstraintsExtended& x, double expected);

    const std::vector<int32_t>& positions() const { return positions_; }
    double expected() const { return expected_; }

    // Refines position i (1 .. size - 2), given that positions after i are
    // still those the refiner started with. False when no trial passed.
    bool refine(int32_t i);
    // Sets position i from elsewhere, keeping terms and checks current.
    void setPosition(int32_t i, int32_t value);

    // Whether the range meets the page capacity.
    static bool fits(int32_t start, int32_t end, int32_t count, int32_t capacity, bool singlePage);

private:
    bool rangeFits(int32_t start, int32_t end) const;
    void updateRange(std::size_t range);
    double prefixBefore(std::size_t range);

    const Cluster& cluster_;
    const PageConstraintsExtended& x_;
    const double expected_;
    RangeCost cost_;
    std::vector<int32_t> positions_;
    // Per range: its term and whether it fits, at the current positions.
    std::vector<double> terms_;
    std::vector<bool> fits_;
    int32_t misfits_ = 0;
    // Per range j, for the ranges j.. as they were at the start.
    std::vector<bool> nanFrom_;
    std::vector<double> sizeFrom_;
    // Terms of ranges 0 .. summedRanges_ - 1, added in order.
    double prefix_ = 0;
    std::size_t summedRanges_ = 0;
};

} // namespace tessel
