#pragma once

#include "KXAreaAbstractList.h"
#include "KXArticleClass.h"
#include "KXAutoBookStateListenerAbstract.h"
#include "KXConfiguredTemplate.h"
#include "KXContentController.h"
#include "KXFoto.h"
#include "KXIconSetListener.h"
#include "KXPhotoFunSubController.h"
#include "KXProgramModeID.h"
#include "KXQualityScale.h"

#include <QPointer>
#include <QTimer>

#include <initializer_list>

class KXActionRegistry;
class KXAreaAbstract;
class KXFotoExplorerWidget;
class KXModel;
class KXPage;
class KXScene;
class KXSpotColorAction;

// Keeps the visible, enabled, checked and text states of the program's
// actions in step with the editor: program mode, assistant, storyboard, the
// observed double page, the selected areas and the left dock's selections.
// Template and content changes come in bursts; their work is merged by a
// 200 ms single-shot timer, everything else runs at once.
class KXActionStateController : public KXPhotoFunSubController,
                                public KXAutoBookStateListenerAbstract,
                                public KXIconSetListener
{
    Q_OBJECT

public:
    explicit KXActionStateController(QObject* parent = nullptr);
    // The single-shot timer of the deferred template work (for tests).
    const QTimer* debounceTimer() const { return &myDebounceTimer; }
    ~KXActionStateController() override;

    void setModel(KXModel* model) override;

    void setFotoExplorerWidget(KXFotoExplorerWidget* widget);
    KXFotoExplorerWidget* fotoExplorerWidget() const { return myExplorerWidget; }
    // Observes the double page without any reconfiguration.
    void watch(KXScene* scene) { observeScene(scene); }
    KXScene* scene() const { return myScene; }
    KXActionRegistry* actionRegistry() const { return myRegistry; }
    // Saving makes sense only for a valid product without a running assistant.
    void checkSaveFunction() const;

    // Registry operations; a hidden action is always disabled.
    void setActionEnabled(int type, bool enabled) const;
    void setActionVisible(int type, bool visible) const;
    void setGroupEnabled(int group, bool enabled) const;
    void configureAction(int type, bool visible, bool enabled) const;
    void setActionChecked(int type, bool on) const;
    void triggerActionIfNecessary(int type, bool wantedState) const;
    void renameToolTip(int type, const QString& text) const;
    QString describePutToAllXXX(const QString& what, const QString& where) const;
    QString describeCurrentScene() const;

    // Queries of the rules; the assistant runs outside the invoked-from state 0.
    bool isAssistantRunning() const;
    bool weAreInTheEditor() const;
    bool isNotInLargeStoryboardMode() const;
    bool isFullEditorActive() const;
    bool isCurrentArticleClass(const KXArticleClass& articleClass) const;
    bool workingOnLeftToRightProduct() const;
    bool workingOnTopToBottomProduct() const;
    bool workingOnOnePageProduct() const;
    bool isLeftPageUsableAndUnlocked() const;
    bool isRightPageUsableAndUnlocked() const;
    int countUsableAndUnlockedPages() const;
    int countScenes() const;
    int countPages() const;
    bool useTwoStoryBoards() const;
    bool isBackgroundFixed() const;
    bool canCreate(int areaType) const;
    static bool isNormalPage(const KXPage* page);
    bool modelIsOkay() const;
    KXFotoList selectedFotos() const;
    bool weAreOnSpecialCover() const;
    bool showFrames() const;

    // Rules for the selected areas and the observed double page.
    void configureAreaLayoutActions();
    // Red eyes, frameless layout, spine logo and the diagnostic outputs.
    void configureEditorAreaOperationActions(const KXAreaAbstractList& areas) const;
    void updatePositionRelatedActionsForAreaList(const KXAreaAbstractList& list);
    void updateContentRelatedActionsForAreaList(const KXAreaAbstractList& list);
    bool allSelectedAreasCould(int ability) const;
    void configureDecorationActions(const KXAreaAbstractList& list);
    void configureCurrentImageToBackgroundActions(const KXAreaAbstractList& theSelectedAreas);
    void configureMapActions(const KXAreaAbstractList& theSelectedAreas);
    // A new legacy map as background (207 to 209) and the selected legacy
    // map moved into the background (210 to 212).
    void configureLocrMapBackgroundActions(const KXAreaAbstractList& theSelectedAreas);
    void configureAddMapMenuActions() const;
    void configureNewAreaActions();
    void configureAutoLayoutActions();
    void configureAddAndDeletePagesActions() const;
    void updateDuplicateText(KXScene* scene) const;
    void configureDuplicatePageActions() const;

    // Rules for the photos selected in the left dock.
    void configureCurrentLeftSideFindActions(const KXFotoList& photos);
    void configureCurrentLeftSideFotoToBackgroundActions(const KXFotoList& photos);
    void configureCurrentLeftSideFotoToCollageActions(const KXFotoList& photos);

    void switchOffActionInAssistant(int type) const;
    KXSpotColorAction* spotColorAction() const;
    void configureAvailableSpotColors() const;
    // Spot colour switched on for the current element.
    void pleaseHandleSpotColorOnCurrentElementTriggered(bool on);
    // The photo browser sorts by date while an assistant runs.
    void updateSortingOptionsForAssistant();
    void configureCurrentLeftSideFotoSortingActions() const;
    // The icon set changed.
    void updateIcon() override;

    // Rules for the template panes of the left dock.
    void configureCurrentLeftSideBackgroundToBackgroundActions(const KXConfiguredTemplate& theTemplate);
    void updateLayoutActions(const KXConfiguredTemplate& theTemplate);
    void updateContentActions(const KXConfiguredTemplate& theTemplate);
    // The three template rules with the panes' current templates.
    void configureTemplatePaneActions();
    bool checkIsAgendaMonthPage(const KXScene* doublePage, bool agendaModel) const;
    static bool thereAreFavourites(const QList<KXContentController::Jig>& jigs);
    static bool thereAreNonFavourites(const QList<KXContentController::Jig>& jigs);
    // The element panes whose selections the rules follow.
    void observeClipartSelectionController(KXContentController* pane);
    void observeMaskController(KXContentController* pane);
    void observeDesignStyleController(KXContentController* pane);
    void observeBookTemplateController(KXContentController* pane);

signals:
    void qualityChanged(KXQualityScale theQualityValue);
    void actionStatesChanged();
    void geoMapFunctionsAvailable(bool on);

public slots:
    void handleSelectedAreasChanged(const KXAreaAbstractList& theSelectedAreas);
    void handleDropEvent(const KXFotoList& theFotoList, KXAreaAbstract* theTargetArea, bool theListIsFromOutside);
    void handleSelectedPageBundleChanged(KXScene* theCurrentScene);
    void canRedoChanged(bool canRedo);
    void canUndoChanged(bool canUndo);
    void handleAreasContentChanged(KXPage* thePage, const KXAreaAbstractList& theAreasChanged);
    void handleAreasPositionsChanged(KXPage* thePage);
    void handlePageBundleContentChanged(KXScene* theScene);
    void handleLeftSideFotoSelectionChanged(const KXFotoList& theImageList);
    void handleLeftSideBackgroundSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate);
    void handleLeftSideLayoutSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate);
    void handleLeftSideContentSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate);
    void backgroundCategoryChanged();
    void layoutCategoryChanged();
    void contentCategoryChanged();
    void configureLeftSideClipartActions();
    void configureLeftSideMaskActions();
    void handleLeftSideDesignStyleV2SelectionChanged();
    void handleLeftSideBookTemplatesSelectionChanged();
    void updateTextRelatedActions(const KXAreaAbstractList& theSelectedAreas);
    void handleProgramModeChanged(KXProgramModeID newMode);
    void updateSpotColorActions();
    bool spotColorApplicable() const;
    void showSpotColorPopUp();
    void handleTemplatesChanged();
    void handleTemplatesChangedNow();
    void handleModelChanged();
    void handleFrameChanged(bool hasFrame);
    void handleArticleChanged(const KXArticle& pc);
    void updateOnlineProjectAction();
    void updateOnlineProjectActions(bool isEditor);
    void onStoryBoardViewChange();
    void disableEditorSpecficMenus();
    void enableEditorSpecficMenus();
    void adjustToAssistantRunning();
    // The assistant started or ended: the first of the state machine's listeners.
    void applyInvokedFromState() override;

private:
    // Rows of the rule tables. A table is applied row by row in its order, so
    // the actions change, and signal it, in the sequence the rows give.
    struct ActionRule
    {
        int type;
        bool visible;
        bool enabled;
    };
    struct ActionSwitch
    {
        int type;
        bool on;
    };
    // The pages a "put on all pages" action names in its text.
    enum class PutToAllPages { OfCurrentScene, All, Upper, Left, Lower, Right };
    struct PutToAllText
    {
        int type;
        PutToAllPages pages;
    };
    void configureActions(std::initializer_list<ActionRule> table) const;
    void enableActions(std::initializer_list<ActionSwitch> table) const;
    void showActions(std::initializer_list<ActionSwitch> table) const;
    void renamePutToAllActions(const QString& what, std::initializer_list<PutToAllText> table) const;

    void armDebounce();
    // The product's pages' area signals, made (true) or removed (false).
    void connectModel(KXModel* model, bool doConnect);
    // The double page whose area changes the rules follow: only its pages'
    // changes of content are listened to.
    void observeScene(KXScene* scene);
    void connectShownPages(bool doConnect);
    void configureProgramModeActions(KXProgramModeID mode) const;
    void configurePageChunkActions() const;
    void observePane(KXContentController* pane, void (KXActionStateController::*rule)());
    void configureDecorationPaneActions(const KXContentController* pane, int base, bool withCurrent);

    KXActionRegistry* myRegistry;
    QPointer<KXFotoExplorerWidget> myExplorerWidget;
    QPointer<KXScene> myScene;
    QTimer myDebounceTimer;
    QPointer<KXContentController> myClipartPane;
    QPointer<KXContentController> myMaskPane;
    QPointer<KXContentController> myDesignStylePane;
    QPointer<KXContentController> myBookTemplatePane;
};
