/*
 * Treats a run of an ordered item list as one block and works out how many double pages it takes.
 * A cluster is a range in a shared ItemOrder plus three settings, so joining two clusters copies
 * no items. usablePages and mediaItemsPerPage build on doublePagesNeeded, where being first or
 * last costs one page each. Equality, hash and text go by the items in the range and the settings,
 * not by where the range lies.
 */
#include "distribution/Cluster.h"

#include "distribution/WrappingInt.h"
#include "runtime/Saturate.h"
#include "statistics/TotalOrder.h"
#include "text/Fields.h"
#include "text/NumberText.h"

#include <cmath>

namespace tessel {

Cluster::Cluster(std::shared_ptr<const ItemOrder> order, std::size_t begin, std::size_t end, int32_t extraDoublePages,
                 bool isFirst, bool isLast)
    : order_(std::move(order)), begin_(begin), end_(end), extraDoublePages_(extraDoublePages), isFirst_(isFirst),
      isLast_(isLast)
{
}

// The pointer is copied, not moved, because the same call reads order->size() and arguments have
// no fixed order of evaluation.
Cluster::Cluster(std::shared_ptr<const ItemOrder> order, int32_t extraDoublePages, bool isFirst, bool isLast)
    : Cluster(order, 0, order->size(), extraDoublePages, isFirst, isLast)
{
}

std::vector<const DistributionItem*> Cluster::mediaItems() const
{
    return {order_->begin() + static_cast<std::ptrdiff_t>(begin_), order_->begin() + static_cast<std::ptrdiff_t>(end_)};
}

// Takes over only the end and the last flag, so right has to be the next run of the same order:
// [0, 3) joined with [3, 5) gives [0, 5). This cluster's extra double pages stay as they are.
void Cluster::join(const Cluster& right)
{
    end_ = right.end_;
    isLast_ = right.isLast_;
}

bool Cluster::isFullDoublePage(int32_t start, int32_t end) const
{
    return !((isFirst_ && start == 0) || (isLast_ && end == size()));
}

// For example, 80 items on 20 pages with at most 4 a page give perPage 4. A first cluster of 7
// items then gets floor(7 / 4) = 1 page, the 3 items left need 1 more, the flag adds 1, and 3
// pages round up to 2 double pages.
int32_t Cluster::doublePagesNeeded(const PageConstraintsExtended& x) const
{
    const int32_t pages = x.countOfPages();
    const int32_t capacity = x.maxMediaItemsPerPage();
    const int32_t s = size();
    // The ceiling wins a tie, so a ceiling of -0.0 stays -0.0.
    const double perPage = TotalOrder::min(
        std::ceil(static_cast<double>(x.countOfMediaItems()) / static_cast<double>(pages)), static_cast<double>(capacity));
    int32_t p = Saturate::toInt32(std::floor(static_cast<double>(s) / perPage));
    // Rounding down can leave more items than p full pages hold; the rest is spread at full
    // capacity.
    if (WrappingInt::multiply(p, capacity) < s) {
        const float rest = static_cast<float>(WrappingInt::subtract(s, WrappingInt::multiply(p, capacity)));
        p = WrappingInt::add(p, Saturate::toInt32(std::ceil(rest / static_cast<float>(capacity))));
    }
    p = WrappingInt::add(p, (isFirst_ ? 1 : 0) + (isLast_ ? 1 : 0));
    const int32_t doublePages =
        Saturate::toInt32(std::ceil(static_cast<double>(WrappingInt::add(p, p & 1)) * 0.5));
    // A negative extra count cannot push the result below one double page.
    return std::max(1, WrappingInt::add(doublePages, extraDoublePages_));
}

int32_t Cluster::usablePages(const PageConstraintsExtended& x) const
{
    // Takes the flags' pages off again: 2 double pages leave a first cluster 3 usable pages.
    return WrappingInt::subtract(WrappingInt::multiply(2, doublePagesNeeded(x)), (isFirst_ ? 1 : 0) + (isLast_ ? 1 : 0));
}

double Cluster::mediaItemsPerPage(const PageConstraintsExtended& x, bool perDoublePage) const
{
    double usable = static_cast<double>(usablePages(x));
    // Half as many units hold the same items: 6 items on 3 usable pages are 2 per page, but 4 per
    // double page.
    if (perDoublePage)
        usable *= 0.5;
    return static_cast<double>(size()) / usable;
}

bool Cluster::equals(const Cluster& other) const
{
    // Sizes are compared first, so the loop below stays within both ranges.
    if (size() != other.size() || extraDoublePages_ != other.extraDoublePages_ || isFirst_ != other.isFirst_
        || isLast_ != other.isLast_)
        return false;
    for (int32_t i = 0; i < size(); ++i)
        if (!Fields::same(&item(i), &other.item(i)))
            return false;
    return true;
}

int32_t Cluster::hashCode() const
{
    // Mixes in the same parts that equals compares, so the two have to change together.
    int32_t items = 1;
    for (int32_t i = 0; i < size(); ++i)
        items = Fields::combine(items, item(i).hashCode());
    int32_t h = Fields::combine(items, extraDoublePages_);
    h = Fields::combine(h, isFirst_ ? 1 : 0);
    return Fields::combine(h, isLast_ ? 1 : 0);
}

std::u16string Cluster::toString() const
{
    std::u16string text = u"Cluster(mediaItems=[";
    for (int32_t i = 0; i < size(); ++i) {
        if (i > 0)
            text += u", ";
        text += item(i).toString();
    }
    // Widens each char to one UTF-16 unit, which is right for ASCII parts only.
    const auto ascii = [&](const std::string& part) { text.append(part.begin(), part.end()); };
    ascii("], extraDoublePages=" + NumberText::of(extraDoublePages_));
    ascii(std::string(", isFirst=") + (isFirst_ ? "true" : "false"));
    ascii(std::string(", isLast=") + (isLast_ ? "true" : "false") + ")");
    return text;
}

} // namespace tessel
