#pragma once

#include "distribution/Cluster.h"
#include "distribution/ItemRun.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessel {

// The cost of cutting a run of items into ranges: per range, how far apart
// its photos are (or how close a lone photo is to its outside neighbour),
// times how far its size is from the expected one. Lower is better.
class SplitEnergy {
public:
    // Tells something about the range [start, end).
    using RangeRule = std::function<bool(int32_t start, int32_t end)>;
    using Balance = std::function<double(int32_t start, int32_t end)>;

    // 1 at the mean, 0 at one sigma from it and beyond.
    static double gaussScore(double x, double mean, double sigma);
    // For the two pages of one double page; expected items per page.
    static Balance pageBalance(double expected);
    // For the double pages of a cluster; expected items per double page.
    static Balance doublePageBalance(const Cluster& cluster, double expected);

    static double coherence(const ItemRun& run, int32_t start, int32_t end, bool fullDoublePage);
    // The sum over the ranges, in order; raises "Invalid energy value" for
    // a one-item page of a one-item run.
    static double energy(const ItemRun& run, const std::vector<int32_t>& positions, const RangeRule& isFullDoublePage,
                         const Balance& balance);
};

// The energy term of single ranges under one rule and balance: exactly, or
// as a quick estimate with an error bound.
class RangeCost {
public:
    RangeCost(const ItemRun& run, SplitEnergy::RangeRule isFullDoublePage, SplitEnergy::Balance balance);

    const ItemRun& run() const { return run_; }
    double exact(int32_t start, int32_t end) const;

    struct Estimate {
        double value;
        double error;
        bool nan;
    };
    Estimate estimate(int32_t start, int32_t end) const;

private:
    const ItemRun& run_;
    SplitEnergy::RangeRule isFullDoublePage_;
    SplitEnergy::Balance balance_;
};

} // namespace tessel
