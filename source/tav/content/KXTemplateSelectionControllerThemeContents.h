#pragma once

#include "KXTemplateSelectionController.h"

// The theme-contents pane: calendars are filtered by their template group
// (the thematic chooser hidden), everything else by thematic categories;
// the style sheets offered are those of the chosen template group.
class KXTemplateSelectionControllerThemeContents : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerThemeContents();
    double preferedIconRatio() const override;
    void activateLastDownloaded() override;
    KXThematicCategorySet availableCssSheets() const override;
    KXThematicCategory defaultCssSheetCategory() const override;
    // The calendar design selection resets the sheet before it opens.
    void setDefaultCssSheet();

public slots:
    void setPageType(int newPageType) override;
    void setArticle(const KXArticle& theArticle) override;
    void updateAllNow() override;

protected:
    bool filterByCategoryTypeEnabled(int theType) const override;
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
};
