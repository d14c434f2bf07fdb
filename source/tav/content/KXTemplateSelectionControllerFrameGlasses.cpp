/*
 * Turns the parameter prepared by the base class into a new glasses filter.
 */
#include "KXTemplateSelectionControllerFrameGlasses.h"

#include "KXTemplateFilterFrameGlasses.h"

KXContentFilterAbstract* KXTemplateSelectionControllerFrameGlasses::createPartFilter(
    const KXContentFilterParameter& theParameter) const
{
    return new KXTemplateFilterFrameGlasses(theParameter);
}
