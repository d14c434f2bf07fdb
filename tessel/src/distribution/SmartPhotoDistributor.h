#pragma once

#include "collection/ObjectList.h"
#include "distribution/Cluster.h"
#include "distribution/DoublePage.h"
#include "distribution/PageConstraints.h"
#include "distribution/PageConstraintsExtended.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Spreads photos over the double pages of a product. Without state; any
// number of threads may call it at once.
class SmartPhotoDistributor final : public Object {
public:
    SmartPhotoDistributor();

    // items: distribution items, any order. Returns a new list of double
    // pages, first double page first. A budget of 1 or 2 pages still gives
    // 2 double pages: the first and the last double page are always made.
    Ref<ObjectList> distribute(const ObjectList& items, const PageConstraints& constraints) const;
    std::vector<Ref<DoublePage>> distribute(const std::vector<const DistributionItem*>& items,
                                            const PageConstraints& constraints) const;

    // Where a cluster of d >= 2 double pages is cut before refinement: d + 1
    // ascending positions from 0 to the cluster's size.
    static std::vector<int32_t> initialSplitPositions(const Cluster& cluster, int32_t doublePages,
                                                      const PageConstraintsExtended& x);

    const TypeRecord& type() const override;

private:
    static std::vector<Ref<DoublePage>> onePagePerItem(const std::vector<const DistributionItem*>& items);
};

} // namespace tessel
