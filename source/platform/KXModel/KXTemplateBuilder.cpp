#include "KXTemplateBuilder.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXUnconfiguredTemplate KXTemplateBuilder::buildLayoutTemplate(const KXPage* page, int buildingRules, int rotation)
{
    Q_UNUSED(buildingRules)
    KXUnconfiguredTemplate layout;
    if (!page)
        return layout;
    layout.setName(page->layoutTemplate().isValid() ? page->layoutTemplate().id() : QStringLiteral("Layout"));
    for (const KXAreaAbstract* area : page->areas())
        layout.addAreaDefinition(KXTemplateAreaDefinition(area->areaType(), area->rect(), area->angle() + rotation));
    return layout;
}
