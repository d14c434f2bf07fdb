#pragma once

#include "runtime/Object.h"

#include <cstdint>

namespace tessel {

// The page budget of a distribution. Not checked: zero or negative values
// go through the same arithmetic as any other.
class PageConstraints final : public Object {
public:
    PageConstraints(int32_t countOfPages, int32_t maxMediaItemsPerPage);

    int32_t countOfPages() const { return countOfPages_; }
    int32_t maxMediaItemsPerPage() const { return maxMediaItemsPerPage_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

private:
    const int32_t countOfPages_;
    const int32_t maxMediaItemsPerPage_;
};

} // namespace tessel
