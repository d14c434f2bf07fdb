#pragma once

#include "KXDesignStyleSelectionControllerAbstract.h"

// The book-templates pane; its list checks basic designs as asked.
class KXDesignStyleSelectionControllerBookTemplates : public KXDesignStyleSelectionControllerAbstract
{
    Q_OBJECT

public:
    explicit KXDesignStyleSelectionControllerBookTemplates(bool checkBasicDesigns);
    QString initialSearchText() const override;

protected:
    KXThematicCategorySet availableCategoriesInternal() const override;
};
