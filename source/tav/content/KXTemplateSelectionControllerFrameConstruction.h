#pragma once

#include "KXTemplateSelectionController.h"

class KXContentFilterParameter;
class KXModel;

// The panes of the parts a frame construction takes (glasses,
// passe-partouts): what fits the construction of the visible pages; a page
// whose frame changes refreshes the list.
class KXTemplateSelectionControllerFrameConstruction : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    explicit KXTemplateSelectionControllerFrameConstruction(const KXJigType& theJigType);
    // Every page of the product refreshes the list once when its frame
    // changes, however often the product is connected.
    void connectModel(KXModel* theModel);

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
    virtual KXContentFilterAbstract* createPartFilter(const KXContentFilterParameter& theParameter) const = 0;
};
