#pragma once

#include "KXTemplateSelectionController.h"

// The variant-templates pane: the templates for the page number of the
// current double page.
class KXTemplateSelectionControllerVariantTemplates : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerVariantTemplates();

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
};
