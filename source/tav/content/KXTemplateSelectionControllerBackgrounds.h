#pragma once

#include "KXMultiColorConfig.h"
#include "KXTemplateSelectionController.h"

// The backgrounds pane: its list follows the colours chosen for
// multi-colour backgrounds, and the colour chooser works only while the
// multi-colour category alone is chosen.
class KXTemplateSelectionControllerBackgrounds : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerBackgrounds();
    double preferedIconRatio() const override;
    bool multipleColorBachgroundsAvailable() const;
    KXMultiColorConfig colorConfig() const { return myColorConfig; }

signals:
    void enableColorSelection(bool theStatus);
    void colorConfigChanged(const KXMultiColorConfig& config);

public slots:
    void setArticle(const KXArticle& newArticle) override;
    void setPageType(int thePageType) override;
    void setColorConfig(const KXMultiColorConfig& theConfig);
    void setSelectedCategories(const KXThematicCategorySet& theCategories) override;

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
    void adjustSubFilterTo(const KXConfiguredTemplate& theTemplate) override;

private:
    KXMultiColorConfig myColorConfig{-1, -1, false};
};
