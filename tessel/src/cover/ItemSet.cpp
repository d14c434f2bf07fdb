/*
 * Holds each label twice, in a list that keeps the order and in a hash set that answers lookups
 * and comparisons.
 */
#include "cover/ItemSet.h"

#include "text/Fields.h"

namespace tessel {

ItemSet::ItemSet(std::vector<std::u16string> items, float support, float confidence)
    : support_(support), confidence_(confidence)
{
    // The lookup takes a copy, and only a label new to it moves on to the list: a, b, a leaves a,
    // b.
    for (auto& item : items)
        if (lookup_.insert(item).second)
            items_.push_back(std::move(item));
}

bool ItemSet::containsAll(const std::vector<std::u16string>& labels) const
{
    // An empty list of labels gives true.
    for (const auto& label : labels)
        if (!contains(label))
            return false;
    return true;
}

bool ItemSet::equals(const ItemSet& other) const
{
    return equals(other.lookup_);
}

bool ItemSet::equals(const std::unordered_set<std::u16string>& labels) const
{
    return labels == lookup_;
}

int32_t ItemSet::hashCode() const
{
    // Added up unsigned, so that an overflow wraps around instead of being undefined.
    uint32_t sum = 0;
    for (const auto& item : items_)
        sum += static_cast<uint32_t>(Fields::hash(item));
    return static_cast<int32_t>(sum);
}

} // namespace tessel
