#pragma once

#include "KXContentController.h"
#include "KXUnconfiguredTemplate.h"

#include <QItemSelection>
#include <QList>

class KXTemplateController;
class KXTemplateFilterAbstract;
class KXTemplateListModel;
class KXTemplateListView;
class QItemSelectionModel;

// The content pane of a kind of templates: the selection over its list,
// the current, selected and activated template, the style sheets of theme
// templates, the photo-area counts of layouts, a default template selected
// as soon as the list shows it, the jump to a download, and the placing of
// the current template on pages through the template controller.
class KXTemplateSelectionController : public KXContentController
{
    Q_OBJECT

public:
    explicit KXTemplateSelectionController(const KXJigType& theJigType);
    ~KXTemplateSelectionController() override;

    KXTemplateListModel* model() const;
    QItemSelectionModel* selectionModel() const { return mySelectionModel; }
    KXConfiguredTemplate currentTemplate() const;
    KXTemplateList selectedTemplates() const;
    KXTemplateList getTemplates(const KXTemplateFilterAbstract* theFilter) const;
    QStringList frameConstructionPriceClasses() const;
    KXConfiguredTemplate defaultTemplate() const { return myDefaultTemplate; }
    QString currentCssTitle() const { return myCssTitle; }

    void wireController(KXPhotoFunController* theController, const char* theSlot) override;
    // Puts a view on this pane: its double click activates, its download
    // button asks the portal.
    void connectView(KXTemplateListView* theView);

    void scrollToTemplate(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle);
    void adjustFilterTo(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle,
                        const KXThematicCategory& theCategory);
    void setCurrentCssTitle(const QString& theTitle) { myCssTitle = theTitle; }
    void setSelectedTemplate(const KXUnconfiguredTemplate& theTemplate);
    void jumpToRecentlyDownloadedTemplate();

    virtual KXThematicCategorySet availableCssSheets() const { return {}; }
    virtual QList<int> availableNumberOfImageAreas() const { return {}; }
    virtual KXThematicCategory defaultCssSheetCategory() const { return KXThematicCategory(QString(), QString()); }
    virtual int defaultNumberOfImageAreas() const { return -1; }

signals:
    void currentChanged(const KXConfiguredTemplate& theTemplate);
    void templateSelected(const KXConfiguredTemplate& theTemplate);
    void availableNumberOfImageAreasChanged(QList<int> theNumbers, int theDefault);
    void availableCssSheetsChanged(const KXThematicCategorySet& theSheets, const KXThematicCategory& theDefault);
    void changeToCssSheet(const KXThematicCategory& theSheet);
    void selectDifferentTemplateCategoryGroup();

public slots:
    void activated(const QModelIndex& theIndex);
    void handleCurrentChanged(const QModelIndex& theCurrentIndex, const QModelIndex& thePreviousIndex);
    void handleSelectionChanged(const QItemSelection& theSelected, const QItemSelection& theDeselected);
    void setTemplateOnTopPages();
    void setTemplateOnBottomPages();
    void setTemplateOnLeftPages();
    void setTemplateOnRightPages();
    void setTemplateOnAllPages();
    void setTemplateOnLeftPage();
    void setTemplateOnRightPage();
    void setTemplateOnTopPage();
    void setTemplateOnBottomPage();
    void setTemplateOnBothPages();
    void setDefaultTemplate(const KXConfiguredTemplate& theTemplate);
    virtual void setSelectedCssSheet(const KXThematicCategorySet& theSheets);
    bool updateCssSheetInModel();
    void updateCategoriesNow() override;
    void tryToSelectDefaultTemplate(const KXTemplateList& theAvailableTemplates);
    void setCategorySelectedByUser(const KXThematicCategory& category) override;
    void onTemplateLoaded(const KXConfiguredTemplate& theTemplate);

protected:
    KXThematicCategorySet availableCategoriesInternal() const override;
    virtual void adjustSubFilterTo(const KXConfiguredTemplate&) {}
    // Owned by the caller; null for no restriction.
    virtual KXContentFilterAbstract* createFilterForAvailableCategories() const = 0;
    void makeCurrent(const QModelIndex& theIndex);
    // Where placing actions go; the editor's template controller.
    virtual KXTemplateController* templateController() const;

private:
    void updateSelectionOfBase();

    QItemSelectionModel* mySelectionModel;
    KXConfiguredTemplate myDefaultTemplate;
    QString myCssTitle;
};
