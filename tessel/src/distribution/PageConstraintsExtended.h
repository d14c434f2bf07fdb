#pragma once

#include "distribution/PageConstraints.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>

namespace tessel {

// The budget as the distribution sees it: the adjusted constraints and the
// number of items being distributed.
class PageConstraintsExtended {
public:
    PageConstraintsExtended(Ref<PageConstraints> pageConstraints, int32_t countOfMediaItems);

    const Ref<PageConstraints>& pageConstraints() const { return pageConstraints_; }
    int32_t countOfMediaItems() const { return countOfMediaItems_; }
    int32_t countOfPages() const { return pageConstraints_->countOfPages(); }
    int32_t maxMediaItemsPerPage() const { return pageConstraints_->maxMediaItemsPerPage(); }

    // ceil((countOfPages + 2) / 2): the first and the last double page
    // offer one page each.
    int32_t availableDoublePages() const;

    bool equals(const PageConstraintsExtended& other) const;
    int32_t hashCode() const;
    std::u16string toString() const;

private:
    Ref<PageConstraints> pageConstraints_;
    int32_t countOfMediaItems_;
};

} // namespace tessel
