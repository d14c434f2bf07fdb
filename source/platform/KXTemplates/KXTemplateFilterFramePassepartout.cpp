/*
 * Narrows the shared rules to passe-partouts whose price class is listed in the parameter; an
 * empty list accepts none.
 */
#include "KXTemplateFilterFramePassepartout.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterFramePassepartout::KXTemplateFilterFramePassepartout(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 256) {}

bool KXTemplateFilterFramePassepartout::acceptsKind(const KXConfiguredTemplate& configured) const
{
    return configured.isPassepartout() &&
           parameter().frameConstructionPriceClasses().contains(configured.priceClass());
}
