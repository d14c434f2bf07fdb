#pragma once

#include "distance/WeightedDistanceModel.h"
#include "distribution/DistributionItem.h"

#include <cstdint>
#include <vector>

namespace tessel {

// A list of items being cut into ranges, with what every cut needs computed
// once: the distances between neighbours, for each position where the first
// equal item stands, and running sums for quick estimates of range sums.
class ItemRun {
public:
    ItemRun(const DistributionItem* const* items, int32_t count, const WeightedDistanceModel& model);
    // The items [begin, end) of a run, sharing its distances.
    ItemRun(const ItemRun& whole, int32_t begin, int32_t end);

    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    const DistributionItem& item(int32_t index) const { return *items_[static_cast<std::size_t>(index)]; }
    const std::vector<const DistributionItem*>& items() const { return items_; }
    const WeightedDistanceModel& model() const { return model_; }

    // Distance between the items at index and index + 1.
    double neighbourDistance(int32_t index) const { return distances_[static_cast<std::size_t>(index)]; }
    // Index of the first item equal to the one at index.
    int32_t firstIndexOf(int32_t index) const { return firstIndex_[static_cast<std::size_t>(index)]; }
    double distance(int32_t a, int32_t b) const;

    // The neighbour distances of [start, end) added one by one from 0, in
    // order: the exact value every cost uses.
    double neighbourSum(int32_t start, int32_t end) const;
    // The same from running sums in extended precision, with a bound on how
    // far the exact value can lie from it.
    struct Estimate {
        double value;
        double error;
    };
    Estimate estimateNeighbourSum(int32_t start, int32_t end) const;
    bool hasNaNDistance(int32_t start, int32_t end) const;

private:
    void index();
    void sumDistances();

    std::vector<const DistributionItem*> items_;
    const WeightedDistanceModel& model_;
    std::vector<double> distances_;
    std::vector<int32_t> firstIndex_;
    // Running sums of the distances and their sizes (NaN counted as 0) and
    // of NaNs.
    std::vector<long double> runningSum_;
    std::vector<long double> runningSize_;
    std::vector<int32_t> runningNaNs_;
};

} // namespace tessel
