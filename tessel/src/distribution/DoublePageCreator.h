#pragma once

#include "distance/WeightedDistanceModel.h"
#include "distribution/Cluster.h"
#include "distribution/DoublePage.h"
#include "distribution/ItemRun.h"
#include "distribution/PageConstraintsExtended.h"
#include "distribution/SplitEnergy.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Cuts clusters into double pages and double pages into two pages, at the
// positions of smallest split energy.
class DoublePageCreator {
public:
    explicit DoublePageCreator(const WeightedDistanceModel& model) : model_(model) {}

    // Every consecutive pair of positions is a non-empty range within
    // count that holds at most M items (2M on a two-page double page) and,
    // on a two-page double page, at least two.
    static bool checkConditionForSplit(const std::vector<int32_t>& positions, const PageConstraintsExtended& x,
                                       int32_t count, const SplitEnergy::RangeRule& isSinglePage);

    // Moves position i (1 .. size - 2) of the cluster's double-page split
    // within its window to the best place; the positions unchanged when no
    // trial fits.
    std::vector<int32_t> calculateBestSplit(const Cluster& cluster, int32_t i, const std::vector<int32_t>& positions,
                                            const PageConstraintsExtended& x) const;
    // calculateBestSplit for i = 1, 2, ... in turn, each seeing the
    // positions refined before it; `run` holds the cluster's items.
    std::vector<int32_t> refineSplits(const Cluster& cluster, const ItemRun& run, std::vector<int32_t> positions,
                                      const PageConstraintsExtended& x) const;

    // The first double page of the product uses only its right page, the
    // last only its left one; others are split where the energy is least.
    Ref<DoublePage> toDoublePage(const std::vector<const DistributionItem*>& items, const PageConstraintsExtended& x,
                                 bool isFirst, bool isLast) const;
    Ref<DoublePage> toDoublePage(const ItemRun& items, const PageConstraintsExtended& x, bool isFirst,
                                 bool isLast) const;

    double splitEnergy(const std::vector<const DistributionItem*>& items, const std::vector<int32_t>& positions,
                       const SplitEnergy::RangeRule& isFullDoublePage, const SplitEnergy::Balance& balance) const;

private:
    const WeightedDistanceModel& model_;
};

} // namespace tessel
