#pragma once

#include "distribution/DistributionItem.h"
#include "distribution/PageConstraintsExtended.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

// A run of items that starts a double page of its own: one or more whole
// moments. Lives only inside one distribution and changes while the
// clusters are formed. Its items are a range of a shared item order, so
// that joining a right neighbour costs nothing.
class Cluster {
public:
    using ItemOrder = std::vector<const DistributionItem*>;

    Cluster(std::shared_ptr<const ItemOrder> order, std::size_t begin, std::size_t end, int32_t extraDoublePages,
            bool isFirst, bool isLast);
    // A cluster over all of the given items.
    Cluster(std::shared_ptr<const ItemOrder> order, int32_t extraDoublePages, bool isFirst, bool isLast);

    int32_t size() const { return static_cast<int32_t>(end_ - begin_); }
    const DistributionItem& item(int32_t index) const { return *(*order_)[begin_ + static_cast<std::size_t>(index)]; }
    const DistributionItem* const* items() const { return order_->data() + begin_; }
    std::vector<const DistributionItem*> mediaItems() const;

    int32_t extraDoublePages() const { return extraDoublePages_; }
    void setExtraDoublePages(int32_t extra) { extraDoublePages_ = extra; }
    bool isFirst() const { return isFirst_; }
    bool isLast() const { return isLast_; }

    // Takes over the items of the cluster directly right of this one, and
    // whether it ends the product.
    void join(const Cluster& right);

    // False for the one-page first or last double page of the product.
    bool isFullDoublePage(int32_t start, int32_t end) const;
    int32_t doublePagesNeeded(const PageConstraintsExtended& x) const;
    double mediaItemsPerPage(const PageConstraintsExtended& x, bool perDoublePage = false) const;
    // Usable pages of the cluster as it stands: 2 * double pages - F - L.
    int32_t usablePages(const PageConstraintsExtended& x) const;

    bool equals(const Cluster& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;

private:
    std::shared_ptr<const ItemOrder> order_;
    std::size_t begin_;
    std::size_t end_;
    int32_t extraDoublePages_;
    bool isFirst_;
    bool isLast_;
};

} // namespace tessel
