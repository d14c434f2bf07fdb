#include "KXTemplateFilterContent.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterContent::KXTemplateFilterContent(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 4) {}

bool KXTemplateFilterContent::acceptsKind(const KXConfiguredTemplate& configured) const
{
    return configured.isSomeTemplateThemeContent();
}
