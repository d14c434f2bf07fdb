/*
 * Wraps the parameter completed by the base class in a new passe-partout filter.
 */
#include "KXTemplateSelectionControllerFramePassepartouts.h"

#include "KXTemplateFilterFramePassepartout.h"

KXContentFilterAbstract* KXTemplateSelectionControllerFramePassepartouts::createPartFilter(
    const KXContentFilterParameter& theParameter) const
{
    return new KXTemplateFilterFramePassepartout(theParameter);
}
