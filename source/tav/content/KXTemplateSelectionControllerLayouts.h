#pragma once

#include "KXTemplateSelectionController.h"

// The layouts pane: filtered by the photo-area count the page asks for,
// following the layout of the page the user moves to.
class KXTemplateSelectionControllerLayouts : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerLayouts();
    double preferedIconRatio() const override;
    QList<int> availableNumberOfImageAreas() const override;

public slots:
    void deleteSelectedUserLayout();
    void adjustToNewScene(KXScene* theScene) override;

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
    KXDesignElementIDSet designElementIDsOfStyleContent(const KXDesignStyle& theStyle) const override;
    void adjustSubFilterTo(const KXConfiguredTemplate& theTemplate) override;

private:
    KXContentFilterAbstract* createLayoutFilter(const KXCategorization& theCategorization,
                                                const KXDesignElementIDSet& theIDs, int theNumberOfFotoAreas) const;
};
