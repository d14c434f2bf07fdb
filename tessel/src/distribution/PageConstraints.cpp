/*
 * Holds the two numbers of a page budget as a value object, frozen once both are set and compared
 * by content.
 */
#include "distribution/PageConstraints.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

PageConstraints::PageConstraints(int32_t countOfPages, int32_t maxMediaItemsPerPage)
    : countOfPages_(countOfPages), maxMediaItemsPerPage_(maxMediaItemsPerPage)
{
    freeze();
}

const TypeRecord& PageConstraints::type() const
{
    return types::PageConstraints;
}

bool PageConstraints::equals(const Object* other) const
{
    // The cast gives null for a null argument or another type, so both compare as unequal.
    const auto* constraints = dynamic_cast<const PageConstraints*>(other);
    return constraints && constraints->countOfPages_ == countOfPages_
        && constraints->maxMediaItemsPerPage_ == maxMediaItemsPerPage_;
}

int32_t PageConstraints::hashCode() const
{
    // Built from the same two fields that equals compares, so equal budgets hash alike.
    return Fields::combine(countOfPages_, maxMediaItemsPerPage_);
}

std::u16string PageConstraints::toString() const
{
    return TextForm("PageConstraints")
        .field("countOfPages", countOfPages_)
        .field("maxMediaItemsPerPage", maxMediaItemsPerPage_)
        .text();
}

} // namespace tessel
