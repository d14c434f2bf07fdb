/*
 * Gathers the ids of a page's design elements, its design style before the templates of its
 * layers. The constructor does all the work, and the accessors only read what it left.
 */
#include "KXDesignPropertiesBuilderPages.h"

#include "KXPage.h"

namespace {
const KXJigType DESIGN_STYLE_JIG = 2048;
}

KXDesignPropertiesBuilderPages::KXDesignPropertiesBuilderPages(const KXPage* page)
{
    if (!page)
        return;
    if (page->hasDesignStyle()) {
        KXDesignProperties style(DESIGN_STYLE_JIG);
        style.insertDesignElementID(page->designStyleID());
        myResult.addDesignProperties(style);
    }
    // The page's layers in their order, background first.
    const QMap<int, KXConfiguredTemplate> templates = page->currentTemplates();
    for (const KXConfiguredTemplate& configured : templates) {
        if (!configured.isValid())
            continue;
        KXDesignProperties properties(configured.jigType());
        properties.insertDesignElementID(configured.designElementID());
        myResult.addDesignProperties(properties);
    }
    // A page with no usable id is ok too: its records stay empty and addDesignProperties() drops
    // them.
    myOk = true;
}
