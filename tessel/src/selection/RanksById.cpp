/*
 * Finds a photo's rank by binary search in a list sorted by id hash, then by walking the run of
 * entries with that hash.
 */
#include "selection/RanksById.h"

#include <algorithm>

namespace tessel {

RanksById::RanksById(const std::vector<const ClusteredMediaItem*>& order)
{
    byHash_.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        byHash_.push_back({order[i]->idHash(), order[i], static_cast<int32_t>(i)});
    // With rank as the second key, the last match in a run has the highest rank.
    std::sort(byHash_.begin(), byHash_.end(), [](const Entry& a, const Entry& b) {
        return a.idHash != b.idHash ? a.idHash < b.idHash : a.rank < b.rank;
    });
}

std::optional<int32_t> RanksById::rankOf(const ClusteredMediaItem& item) const
{
    auto at = std::lower_bound(byHash_.begin(), byHash_.end(), item.idHash(),
                               [](const Entry& entry, std::size_t hash) { return entry.idHash < hash; });
    std::optional<int32_t> rank;
    // Goes on after a match: an id at ranks 2 and 5 gives 5.
    for (; at != byHash_.end() && at->idHash == item.idHash(); ++at)
        if (at->item == &item || at->item->value()->id()->value() == item.value()->id()->value())
            rank = at->rank;
    return rank;
}

} // namespace tessel
