/*
 * Sets up the shared style pane for book templates, with their own list model, jig type and
 * registry keywords.
 */
#include "KXDesignStyleSelectionControllerBookTemplates.h"

#include "KXDesignStyleListModelBookTemplates.h"
#include "KXDesignStyleRegistry.h"

KXDesignStyleSelectionControllerBookTemplates::KXDesignStyleSelectionControllerBookTemplates(bool checkBasicDesigns)
    : KXDesignStyleSelectionControllerAbstract(new KXDesignStyleListModelBookTemplates(), 4096)
{
    // The base constructor receives the model first, so the flag can only be passed on here, in
    // the body.
    model()->setCheckBasicDesigns(checkBasicDesigns);
}

QString KXDesignStyleSelectionControllerBookTemplates::initialSearchText() const
{
    return tr("Name oder Objektnummer");
}

KXThematicCategorySet KXDesignStyleSelectionControllerBookTemplates::availableCategoriesInternal() const
{
    return KXDesignStyleRegistry::instance()->keywordsBookTemplates();
}
