#pragma once

#include "selection/ClusteredMediaItem.h"
#include "selection/MutableClusteredMediaItem.h"
#include "selection/SelectionRow.h"

#include <cstddef>
#include <vector>

namespace tessel {

// The rows of one ranking, one per photo in list order, with moments,
// scenes and series numbered in order of first appearance.
class SelectionRows {
public:
    // From the preprocessing's records, which know each photo's place in
    // capture-time order and which photos share an id.
    static SelectionRows of(const std::vector<MutableClusteredMediaItem>& records);
    // From finished items: places and shared ids worked out here.
    static SelectionRows of(const std::vector<const ClusteredMediaItem*>& items);

    const std::vector<SelectionRow>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    const SelectionRow& operator[](std::size_t at) const { return rows_[at]; }
    std::vector<const SelectionRow*> pointers() const;
    // The rows in capture-time order.
    std::vector<const SelectionRow*> inPlaceOrder() const;
    std::size_t sceneCount() const { return scenes_; }

private:
    std::vector<SelectionRow> rows_;
    std::size_t scenes_ = 0;
};

} // namespace tessel
