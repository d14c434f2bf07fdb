#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace tessel {

// A set of labels found by the frequent-set search, with the share of
// photos showing all of them and its confidence. Equal to any set of the
// same labels, whatever its support, confidence or order.
class ItemSet {
public:
    ItemSet(std::vector<std::u16string> items, float support, float confidence);

    // In insertion order.
    const std::vector<std::u16string>& items() const { return items_; }
    float support() const { return support_; }
    float confidence() const { return confidence_; }

    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    bool contains(const std::u16string& label) const { return lookup_.count(label) > 0; }
    bool containsAll(const std::vector<std::u16string>& labels) const;

    bool equals(const ItemSet& other) const;
    bool equals(const std::unordered_set<std::u16string>& labels) const;
    // The sum of the labels' hashes, independent of order.
    int32_t hashCode() const;

private:
    std::vector<std::u16string> items_;
    std::unordered_set<std::u16string> lookup_;
    float support_;
    float confidence_;
};

} // namespace tessel
