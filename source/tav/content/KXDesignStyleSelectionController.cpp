/*
 * Fills the shared style pane with a plain design-style list and offers the style registry's
 * keywords as its categories.
 */
#include "KXDesignStyleSelectionController.h"

#include "KXDesignStyleListModel.h"
#include "KXDesignStyleRegistry.h"

// The new list model is handed straight to the base, which takes it over.
KXDesignStyleSelectionController::KXDesignStyleSelectionController()
    : KXDesignStyleSelectionControllerAbstract(new KXDesignStyleListModel(), 2048)
{
}

QString KXDesignStyleSelectionController::initialSearchText() const
{
    return tr("Name oder Objektnummer");
}

KXThematicCategorySet KXDesignStyleSelectionController::availableCategoriesInternal() const
{
    return KXDesignStyleRegistry::instance()->keywords();
}
