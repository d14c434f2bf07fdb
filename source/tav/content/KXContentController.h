#pragma once

#include "KXArticle.h"
#include "KXCategorization.h"
#include "KXConfiguredTemplate.h"
#include "KXDesignElementIDSet.h"
#include "KXDesignStyle.h"
#include "KXDlpType.h"
#include "KXJigKey.h"
#include "KXJigType.h"
#include "KXSearchSuggestionItem.h"
#include "KXSpotColor.h"
#include "KXTemplateContext.h"
#include "KXThematicCategory.h"

#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

class KXContentFilterAbstract;
class KXContentFilterParameter;
class KXContentListModel;
class KXDlpDesignElementModel;
class KXListView;
class KXPhotoFunController;
class KXScene;
class KXUndoController;
class QModelIndex;
class QWidget;

// Base of the left dock's content panes: one kind of design element (its
// jig type) in a filtered list model. It follows the editor (article, page
// type, double page, photo-area count, spot colour, assistant), turns the
// chosen categories, the double page's style and the keyword's finds into
// the list's filter, debounced, and asks the download portal off the GUI
// thread whether more designs of its kind can be had.
class KXContentController : public QObject
{
    Q_OBJECT

public:
    // A design element of the pane as the action rules see it; a value, so
    // nobody owns it.
    struct Jig
    {
        QString id;
        bool favourite = false;
        bool designStyle = false;
        KXJigKey key() const { return KXJigKey(KXDesignElementID(id)); }
    };

    // Takes the list model.
    KXContentController(KXContentListModel* theModel, const KXJigType& theJigType);
    ~KXContentController() override;

    KXContentListModel* model() const { return myModel; }
    KXJigType jigType() const { return myJigType; }
    int pageType() const;
    KXArticle article() const;
    KXCategorization selectedCategorization() const;
    KXTemplateContext templateContext() const;
    int numberOfImageAreas() const { return myNumberOfImageAreas; }
    QString keyword() const;

    virtual void wireController(KXPhotoFunController* theController, const char* theSlot);
    virtual Jig currentJig() const { return mySelectedJigs.value(0); }
    virtual QList<Jig> selectedJigs() const { return mySelectedJigs; }
    bool hasCurrentJig() const { return !selectedJigs().isEmpty(); }
    virtual double preferedIconRatio() const { return 1.0; }
    virtual QString initialSearchText() const;
    virtual void activateLastDownloaded() {}

    KXThematicCategorySet selectedCategories() const;
    QList<KXJigKey> selectedJigKeys() const;
    KXThematicCategorySet availableCategories() const;
    KXThematicCategorySet availableSpotColorCategories() const;
    KXThematicCategorySet prohibitedSpotColors() const;
    bool isSpotColorAllowedHere() const;
    KXDlpType downloadType() const;
    KXDesignStyle styleOfCurrentScene() const;
    KXContentFilterParameter createFilterParameter(const KXCategorization& theCategorization) const;
    void updateFilter();
    // Runs on the thread pool: reads nothing of the GUI, only the values
    // the GUI thread computed for it.
    bool isSomethingInDownloadPortal(const KXArticle& theArticle, KXDlpType theType) const;
    bool isSomethingInDownloadPortal() const { return isSomethingInDownloadPortal(article(), downloadType()); }
    // Answers the previous setting.
    bool setUpdateAllImmediately(bool theImmediately);
    bool updatesImmediately() const { return myUpdateAllImmediately; }
    bool isUpdatePending() const { return myUpdateTimer.isActive(); }
    void connectLastListElementPositionListener(KXListView* theView) const;
    void remmeberLastDownloadedTemplate(const KXConfiguredTemplate& theTemplate) { myLastDownloadedTemplate = theTemplate; }
    KXConfiguredTemplate lastDownloadedTemplate() const { return myLastDownloadedTemplate; }

    // A view of the pane (its tab's page in the left dock). A pane whose
    // views are all hidden does not look at its offer when a macro ends:
    // it marks itself stale and looks when one of them is shown. A pane
    // without views counts as shown.
    void addView(QWidget* theView);
    bool isShown() const;
    bool isStale() const { return myStale; }

    // The recycle bin is the category under which the pane shows it.
    virtual bool weAreShowingTheRecycleBin() const;
    void showRecycleBin(bool on);
    // The selection of the pane's view; the first element is the current one.
    void select(const QList<Jig>& jigs, const KXConfiguredTemplate& current = KXConfiguredTemplate());
    // Another category shows other elements: nothing stays selected.
    void changeCategory();

public slots:
    void handleDownloadMore();
    void putSelectedJigToRecycleBin();
    void restoreSelectedJigFromRecycleBin();
    void markCurrentJigFavourite();
    void unmarkCurrentJigFavourite();
    void clearRecycleBin();
    void emitUserChangedCategory(const QString& theCategory);
    virtual void setArticle(const KXArticle& theArticle);
    virtual void setPageType(int thePageType);
    virtual void adjustToNewScene(KXScene* theScene);
    virtual void setNumberOfImageAreas(int theNumber);
    virtual void setNumberOfImageAreasDirectly(int theNumber);
    virtual void setCategorySelectedByUser(const KXThematicCategory& theCategory) = 0;
    virtual void setSelectedCategories(const KXThematicCategorySet& theCategories);
    virtual void setPrimaryCategories(const KXThematicCategorySet& theCategories);
    virtual void setSelectedSpotColorCategories(const KXThematicCategorySet& theCategories);
    virtual void setSelectedTemplateCategoryGroup(const KXThematicCategorySet& theCategories);
    virtual void setSelectedCategorization(int theType, const KXThematicCategorySet& theCategories);
    virtual void setSelectedCategorization(const KXCategorization& theCategorization);
    virtual void activateItem(const QModelIndex& theIndex);
    virtual void onActivateInfoItem(const QModelIndex& theIndex);
    void checkDownloadPortalDone();
    void searchForKeyWord(const QString& theKeyword);
    void onSpotColorChanged(const KXSpotColor& theSpotColor);

signals:
    void downloadMore(QWidget* theParent, KXArticle theArticle, KXDlpType theAddOnDownloadType,
                      KXThematicCategory theCategory, KXCategorization theCategorization, bool theShowCloseButtonOnly);
    void enableDownloadMore(bool theEnabled);
    void showDownloadMore(bool theVisibleFlag);
    void checkDownloadPortalHasElementsToDownload();
    void categoryChanged(KXThematicCategory theCategory);
    void primaryCategoryChanged(KXThematicCategory theCategory);
    void availableCategoriesChanged(KXThematicCategorySet theCategorySet);
    void pleaseCheckActions();
    void userChangedCategory(KXThematicCategory theCategory);
    void showChangeDesignButton(bool);
    void changeToNumberOfImageAreas(int theNumberOfImageAreas);
    void preferedIconSizeChanged(QSize theIconSize);
    void setCssSheetSelectorInvisible(bool enabled);
    void forceThematicCategoryComboBoxInvisible(bool);
    void availableSpotColorCategoriesChanged(KXThematicCategorySet theAvailableSpotColorCategories);
    void forceSpotColorCategoryComboBoxInvisible(bool);
    void onDlpDialogFinished();
    void spotColorChanged(KXSpotColor theSpotColor, bool forceUpdate);
    void offerSuggestions(QList<KXSearchSuggestionItem> theSuggestions);
    void resetSearchKeyword();
    void keywordChanged(const QString& keyword);
    void somethingSelected(bool any);
    void selectedChanged(const KXConfiguredTemplate& current);

protected slots:
    virtual void updateAllNow();
    virtual void updateCategoriesNow();
    void updateCategories();
    void updateSpotColorCategories();
    void updateAll();
    void onAssistantIsRunningChanged(bool theValue);
    void onCheckDownloadPortalHasElementsToDownload();
    bool articleHasDownloadMoreDesigns(const KXArticle& theArticle) const;
    // A page of the shown double page took another style. Inside a macro
    // (a whole book restyled at once) the pane looks at its offer once,
    // after the macro, instead of once per page.
    virtual void adjustToChangedCurrentScene();
    virtual void onKeywordSuggestionFound(const KXDesignElementIDSet& theElementIDs);

protected:
    bool eventFilter(QObject* theWatched, QEvent* theEvent) override;
    virtual KXThematicCategorySet availableCategoriesInternal() const = 0;
    virtual KXThematicCategorySet availableSpotColorCategoriesInternal() const { return {}; }
    virtual bool filterByCategoryTypeEnabled(int theType) const { return theType == 1; }
    // The list model takes the filter.
    virtual KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                                  const KXDesignElementIDSet& theIDs) const = 0;
    virtual KXDesignElementIDSet designElementIDsOfStyleContent(const KXDesignStyle& theStyle) const;
    QSize preferedIconSize() const;
    KXScene* currentScene() const;
    // The selection of the pane's own view, announced by the caller.
    void storeSelection(const QList<Jig>& jigs) { mySelectedJigs = jigs; }

private:
    void tryToFindSuggestionsForKeyword(const QString& theKeyword);
    void adjustAfterMacro();

    // Set while a refresh waits for the open macro to end, with the undo
    // controller whose macro it waits for.
    QMetaObject::Connection myAdjustAfterMacro;
    QPointer<KXUndoController> myMacroUndo;
    QList<QPointer<QWidget>> myViews;
    // The offer changed while no view showed it.
    bool myStale = false;

    KXContentListModel* myModel;
    KXJigType myJigType;
    // Only compared and replaced; a double page that is gone reads as none.
    QPointer<KXScene> myCurrentScene;
    int myNumberOfImageAreas = 2;
    QTimer myUpdateTimer;
    QMutex myUpdateMutex;
    bool myUpdateAllImmediately = false;
    QFutureWatcher<bool> myDownloadPortalWatcher;
    // Checks still running on the pool, waited for before the pane goes.
    QList<QFuture<bool>> myPortalChecks;
    KXConfiguredTemplate myLastDownloadedTemplate;
    KXDesignElementIDSet myKeywordSuggestionIDs;
    KXDlpDesignElementModel* myDlpDesignElementModel;
    bool mySpotColorCategoriesUpdated = false;
    QList<Jig> mySelectedJigs;
};
