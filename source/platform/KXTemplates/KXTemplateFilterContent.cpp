/*
 * Adds the photo count and the theme content check to the shared rules.
 */
#include "KXTemplateFilterContent.h"

#include "KXConfiguredTemplate.h"
#include "KXTemplateAnalysis.h"

KXTemplateFilterContent::KXTemplateFilterContent(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 4) {}

bool KXTemplateFilterContent::acceptsKind(const KXConfiguredTemplate& configured) const
{
    const int wanted = parameter().numberOfFotoAreas();
    // 0 is a real wish, for contents without photos; only negative values skip the count.
    if (wanted >= 0 && configured.analysis().countFotoAreas() != wanted)
        return false;
    return configured.isSomeTemplateThemeContent();
}
