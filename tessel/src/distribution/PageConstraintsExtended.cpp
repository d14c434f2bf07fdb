/*
 * Pairs a page budget with the number of items to place and derives from it how many double pages
 * there are.
 */
#include "distribution/PageConstraintsExtended.h"

#include "distribution/WrappingInt.h"
#include "runtime/Error.h"
#include "runtime/Saturate.h"
#include "text/Fields.h"
#include "text/TextForm.h"

#include <cmath>

namespace tessel {

PageConstraintsExtended::PageConstraintsExtended(Ref<PageConstraints> pageConstraints, int32_t countOfMediaItems)
    : pageConstraints_(std::move(pageConstraints)), countOfMediaItems_(countOfMediaItems)
{
    // The accessors, equals and hashCode dereference the constraints without a test, so null is
    // refused here.
    if (!pageConstraints_)
        throw NullPointerError("The page constraints are null");
}

int32_t PageConstraintsExtended::availableDoublePages() const
{
    // Halving as a double keeps the odd page for ceil to round up: 5 pages give 3.5 and so 4, and
    // 1 page gives 1.5 and so 2.
    return Saturate::toInt32(std::ceil(static_cast<double>(WrappingInt::add(countOfPages(), 2)) * 0.5));
}

bool PageConstraintsExtended::equals(const PageConstraintsExtended& other) const
{
    return pageConstraints_->equals(other.pageConstraints_.get()) && countOfMediaItems_ == other.countOfMediaItems_;
}

int32_t PageConstraintsExtended::hashCode() const
{
    return Fields::combine(pageConstraints_->hashCode(), countOfMediaItems_);
}

std::u16string PageConstraintsExtended::toString() const
{
    return TextForm("PageConstraintsExtended")
        .field("pageConstraints", pageConstraints_.get())
        .field("countOfMediaItems", countOfMediaItems_)
        .text();
}

} // namespace tessel
