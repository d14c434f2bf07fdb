/*
 * Narrows the shared rules to frames whose own orientation is accepted by the one in the
 * parameter.
 */
#include "KXTemplateFilterFrame.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterFrame::KXTemplateFilterFrame(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 128) {}

bool KXTemplateFilterFrame::acceptsKind(const KXConfiguredTemplate& configured) const
{
    return configured.isFrame() && parameter().orientation().fits(configured.unconfiguredTemplate().orientation());
}
