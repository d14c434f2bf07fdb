/*
 * Narrows the shared rules to glasses whose price class is listed in the parameter; an empty list
 * accepts none.
 */
#include "KXTemplateFilterFrameGlasses.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterFrameGlasses::KXTemplateFilterFrameGlasses(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 512) {}

bool KXTemplateFilterFrameGlasses::acceptsKind(const KXConfiguredTemplate& configured) const
{
    return configured.isGlass() && parameter().frameConstructionPriceClasses().contains(configured.priceClass());
}
