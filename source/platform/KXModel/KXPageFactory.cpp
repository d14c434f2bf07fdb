/*
 * Clears a page for a new design by overwriting each layer's template with a default one and then
 * removing contentless areas, for its own model's pages alone.
 */
#include "KXPageFactory.h"

#include "KXAreaAbstract.h"
#include "KXModel.h"
#include "KXPage.h"

void KXPageFactory::initPage(KXPage* page, int) const
{
    if (!page || !myModel || page->model() != myModel)
        return;
    const QList<int> layers = page->currentTemplates().keys();
    for (const int layer : layers)
        page->setCurrentTemplate(KXConfiguredTemplate(), layer);
    for (KXAreaAbstract* area : page->areas()) {
        if (!area->hasContent())
            page->removeArea(area);
    }
}
