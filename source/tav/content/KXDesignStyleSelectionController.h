/*
 * Leaves selection, jumping and activation to its base and supplies just the list model, search
 * hint and categories.
 */
#pragma once

#include "KXDesignStyleSelectionControllerAbstract.h"

// The design-styles pane.
class KXDesignStyleSelectionController : public KXDesignStyleSelectionControllerAbstract
{
    Q_OBJECT

public:
    KXDesignStyleSelectionController();
    QString initialSearchText() const override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override;
};
