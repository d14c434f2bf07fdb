#pragma once

#include "distance/WeightedDistanceModel.h"
#include "distribution/Cluster.h"
#include "distribution/DistributionItem.h"
#include "distribution/PageConstraintsExtended.h"

#include <vector>

namespace tessel {

// Groups the items of one distribution into clusters of whole moments that
// together need exactly the double pages the product offers; failing that,
// one cluster of all items spread over all double pages.
class DistributionItemClusterer {
public:
    explicit DistributionItemClusterer(const WeightedDistanceModel& model) : model_(model) {}

    // items: not empty, any order. Clusters in the order of their first items.
    std::vector<Cluster> cluster(const std::vector<const DistributionItem*>& items,
                                 const PageConstraintsExtended& x) const;

    // Capture time, then media id; stable.
    static std::vector<const DistributionItem*> sorted(std::vector<const DistributionItem*> items);
    static int32_t totalDoublePages(const std::vector<Cluster>& clusters, const PageConstraintsExtended& x);

private:
    std::vector<Cluster> clustersByMoment(const std::shared_ptr<const Cluster::ItemOrder>& sortedItems,
                                          std::vector<double>& gaps) const;
    static void giveOutSpareDoublePages(std::vector<Cluster>& clusters, const PageConstraintsExtended& x);
    static void takeBackDoublePages(std::vector<Cluster>& clusters, const PageConstraintsExtended& x);

    const WeightedDistanceModel& model_;
};

} // namespace tessel
