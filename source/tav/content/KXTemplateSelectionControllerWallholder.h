/*
 * Declares a selection controller that differs from its base in the constructor and in the two
 * factory methods that supply its content filters.
 */
#pragma once

#include "KXTemplateSelectionController.h"

// The wallholders pane.
class KXTemplateSelectionControllerWallholder : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerWallholder();

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
};
