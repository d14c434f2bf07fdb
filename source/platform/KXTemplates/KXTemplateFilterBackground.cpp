/*
 * Adds the colour rule to the shared template rules; a wish for multi colour is settled first and
 * ignores the chosen configuration.
 */
#include "KXTemplateFilterBackground.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterBackground::KXTemplateFilterBackground(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 1) {}

bool KXTemplateFilterBackground::acceptsKind(const KXConfiguredTemplate& configured) const
{
    const KXContentFilterParameter wanted = parameter();
    if (wanted.multiColor())
        return configured.isMultiColor();
    const KXMultiColorConfig colors = wanted.multiColorConfig();
    if (!configured.isMultiColor() || !colors.isValid() || colors.isAny())
        return true;
    // Equality looks at hue and fading only, so both must match exactly.
    return configured.multiColorConfig() == colors;
}
