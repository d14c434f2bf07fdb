/*
 * Fixes the shared template rules to jig type 1024 alone.
 */
#include "KXTemplateFilterWallholder.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterWallholder::KXTemplateFilterWallholder(const KXContentFilterParameter& parameter) : KXTemplateFilterAbstract(parameter, 1024) {}

