#pragma once

#include "selection/ClusteredMediaItem.h"
#include "selection/PhotoSelectionStrategy.h"
#include "selection/SelectionNode.h"
#include "selection/SelectionRow.h"

#include <vector>

namespace tessel {

// Puts photos into an order that spreads over the whole collection: files
// them under days, periods of the day, moments and scenes, sorts every
// node's children once, then takes one photo after another from the root,
// each node passing the request to the child its pick strategy names.
class SelectionTree {
public:
    // The same photos in pick order.
    static std::vector<const SelectionRow*> pickRowsByTree(const std::vector<const SelectionRow*>& items,
                                                          const PhotoSelectionStrategy& strategy);
    // The same for finished items, numbered as rows first.
    static std::vector<const ClusteredMediaItem*> pickByTree(const std::vector<const ClusteredMediaItem*>& items,
                                                            const PhotoSelectionStrategy& strategy);

    // The next photo through node, or null when it has none left.
    static const SelectionRow* pickNext(SelectionNode& node);
};

} // namespace tessel
