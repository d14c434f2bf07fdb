#pragma once

#include "KXUnconfiguredTemplate.h"

class KXPage;

// Makes a layout template of what lies on a page: every area of the
// page, in z order, with its kind, place and turn. The building rules
// select nothing more here; the callers pass 2851 or 39.
class KXTemplateBuilder
{
public:
    static KXUnconfiguredTemplate buildLayoutTemplate(const KXPage* page, int buildingRules, int rotation);
};
