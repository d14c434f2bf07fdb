/*
 * Tests a single area against a mask of kinds and then a mask of content states; a null area never
 * passes.
 */
#include "KXAreaFilter.h"

#include "KXAreaAbstract.h"

namespace {
const int EMPTY = 1;
const int WITH_CONTENT = 2;
}

bool KXAreaFilter::accepts(const KXAreaAbstract* area) const
{
    if (!area || (myAreaType && !area->isOfType(myAreaType)))
        return false;
    if (!myProperties)
        return true;
    return (myProperties & (area->hasContent() ? WITH_CONTENT : EMPTY)) != 0;
}
