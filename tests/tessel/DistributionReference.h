#pragma once

#include "distance/WeightedDistanceModel.h"
#include "distribution/Cluster.h"
#include "distribution/PageConstraintsExtended.h"

#include <cstdint>
#include <vector>

// The distribution's steps done the plain way, every pair and every trial
// measured again from scratch, to check the library's faster bookkeeping
// against.
namespace reference {

std::vector<tessel::Cluster> cluster(const std::vector<const tessel::DistributionItem*>& items,
                                     const tessel::PageConstraintsExtended& x,
                                     const tessel::WeightedDistanceModel& model);

std::vector<int32_t> calculateBestSplit(const tessel::Cluster& cluster, int32_t i,
                                        const std::vector<int32_t>& positions,
                                        const tessel::PageConstraintsExtended& x,
                                        const tessel::WeightedDistanceModel& model);

// Where a double page that is neither first nor last is split into pages.
int32_t pageSplit(const std::vector<const tessel::DistributionItem*>& items, const tessel::PageConstraintsExtended& x,
                  const tessel::WeightedDistanceModel& model);

} // namespace reference
