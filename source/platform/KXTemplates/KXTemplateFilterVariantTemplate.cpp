/*
 * Passes a variant template unless the requested page number and the template's own are both set
 * and differ: asked for page 3, one made for -1 passes.
 */
#include "KXTemplateFilterVariantTemplate.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterVariantTemplate::KXTemplateFilterVariantTemplate(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 8192) {}

bool KXTemplateFilterVariantTemplate::acceptsKind(const KXConfiguredTemplate& configured) const
{
    const int pageNumber = parameter().currentPageNumber();
    const int madeFor = configured.unconfiguredTemplate().pageNumber();
    return pageNumber < 0 || madeFor < 0 || madeFor == pageNumber;
}
