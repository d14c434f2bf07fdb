#pragma once

#include "KXArticle.h"
#include "KXAutoBookStateListenerAbstract.h"
#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXFacePreference.h"
#include "KXFoto.h"
#include "KXFotoSafeContainer.h"
#include "KXGeoPositionRect.h"
#include "KXOptimumPositionProcedure.h"
#include "KXOsmMapStyle.h"
#include "KXPageCountOrganization.h"
#include "KXProactiveHelpAdviceEnum.h"
#include "KXProgramModeID.h"
#include "KXRange.h"
#include "KXSpotColor.h"
#include "KXTabWidgetType.h"

#include <QObject>
#include <QPointer>
#include <QString>

class KXAutoBookCentralWidget;
class KXAutoBookNavigationBar;
class KXAutoBookProposalConfig;
class KXAutoBookRankingController;
class KXAutoBookScreenImages;
class KXAutoBookStateController;
class KXFotiliModel;
class KXProgressDialogController;
class QTimer;
class QUndoCommand;

// The photo-book assistant of the editor. It leads the user through four
// left-dock tabs (6 photos, 11 design styles, 20 page count, 21 maps),
// keeps its own book model in step with the user's choices and has that
// model turn the chosen photos into a whole book of the edited product.
// Whether it runs is the invoked-from region of its state machine, which
// it follows as the last registered listener, while the editor is the
// current program mode.
class KXAutoBookController : public QObject, public KXAutoBookStateListenerAbstract
{
    Q_OBJECT

public:
    explicit KXAutoBookController(QObject* parent = nullptr);
    ~KXAutoBookController() override;

    // How many photos the ranking may plan on one page.
    static const KXRealRange myFotosPerPageRange;

    // ---- set-up, in this order; run() must come after setScreenImages
    void setSuperNavigationBar(KXAutoBookNavigationBar* bar);
    void setScreenImages(KXAutoBookScreenImages* screen);
    void setCentralWidget(KXAutoBookCentralWidget* widget);
    void addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    // A listener going away before the assistant takes itself off.
    void removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    void run();

    // ---- queries and commands for other components
    bool isAssistantRunning() const;
    bool isQuitUserConfirmed() const { return myQuitUserConfirmed; }
    void setQuitUserConfirmed(bool confirmed) { myQuitUserConfirmed = confirmed; }
    KXSpotColor preselectedSpotColor() const { return myPreselectedSpotColor; }
    void setPreselectedSpotColor(const KXSpotColor& color) { myPreselectedSpotColor = color; }
    void removeSelectedFotos();
    void logLeaving(const QString& reason, bool flag) const;
    // Starts the assistant for the edited product and the article; false
    // when the user declines or saving first fails, and nothing changed.
    bool initProduct(const KXArticle& article, int usedPages, const KXDesignElementID& style);
    // The unattended proposal: photos of the configured folders, the style, the editor.
    void createProposal(const KXAutoBookProposalConfig& config);
    void buildBook(QUndoCommand* command, bool reposition);
    void resetBook() const;
    QString bookPrice(int pages) const;
    QString videoAddOnPrice() const;
    int estimateVideoCount() const;
    // Puts the assistant into (or out of) a run from the editor without the
    // user's start, telling every listener: for tests and tools that need
    // the editor in the assistant's hands.
    void setRunning(bool running);

    KXFotiliModel* fotiliModel() const { return myFotiliModel; }
    KXAutoBookStateController* stateController() const { return myStateController; }
    KXAutoBookRankingController* rankingController() const { return myRankingController; }
    KXAutoBookNavigationBar* superNavigationBar() const;
    KXAutoBookCentralWidget* centralWidget() const;
    KXAutoBookScreenImages* screenImages() const;
    bool isRebuildPending() const { return myRebuildPending; }
    bool isBuildingBook() const { return myBuildingBook; }
    bool mapsTabVisited() const { return myMapsTabVisited; }

    void applyInvokedFromState() override;

public slots:
    // ---- frame
    void onNextClick();
    void onPrevClick();
    void onSelectStyleClick();
    void onTabRaise(const KXTabWidgetType& tab);
    void updateSuperNavigationBar();
    void onTabClosed();
    void onTabVisibilityChange(bool visible);
    void onFotoTabLeaved();
    void markToRebuildBook();
    void onProgramModeChange(KXProgramModeID mode);
    void onCancelClick();
    void onPleaseQuitAssistant();
    void editProposal();
    void onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor& spotColor);

    // ---- choices
    void onFotoListModelHasContent(bool hasContent);
    void onDesignStyleChange(const KXDesignStyle& style);
    void onFotoSelectionChange(const KXFotoList& selected);
    void updateFotosTaggedStatus();
    void onAddFotos(const KXFotoList& fotos);
    void onRemoveFotos(const KXFotoList& fotos);
    void onFotoCountChanged(int count);
    void onFotoCountChangeAsManuallyRankedItemsChanged(int count);
    void onUserFotoCountApply(int count);
    void onModelFotoCountChange(int count);
    void onRankedFotosChanged();
    void onModelPageCountChange(int count);
    void onPageCountChanged(int count);
    void onUserPageCountApply(int count);
    void onUserMinimumStarsChange(int stars);
    void onModelMinimumStarsChange(int stars);
    void onCountImagesChange(int previous, int current);
    void onUserBookTitleChange(const QString& title);
    void onModelBookTitleChange(const QString& title);
    void onUserAddLocrMapChange(bool on);
    void onOsmStyleSelected(const KXOsmMapStyle& style);
    void OnGeoPositionOverrideSelected(const KXGeoPositionRect& rect);
    void onUseGeoDataFromPhotos(bool on);
    void onModelAddLocrMapChange(bool on);
    void onInsertVideoStrips(bool on);
    void onUseQrCodes(bool on);
    void onCheckVideos(const KXFotoList& fotos);
    void onThereAreVideosNonSuitableForTransfer(const KXFotoList& fotos);
    void userSetFaceDetectionTo(KXFacePreference preference);
    void onFaceAwarePositioningChange(bool on);

    // ---- price and advice
    void updateBookPrice();
    void updateBookPriceNow();
    void onUserIsChangingPageCount(int pages);
    void updateSmallPrintedText();
    void onTriedToAddZeroFotoList() const;

signals:
    void noFotosSelected();
    void someFotosSelected();
    void allFotosSelected();
    void noFotosTagged();
    void someFotosTagged();
    void allFotosTagged();
    void invokedFromSplitPage();
    void invokedFromEditorNewProposal();
    void invokedFromEditorAddFotos();
    void cancelClicked() const;
    void nextClicked();
    void resetStates();
    void assistantLeft() const;
    void assistantLeftForWelcomePage() const;
    void styleChoosen();
    void styleSelected();
    void noStyleSelected();
    void styleChanged(KXDesignElementID theStyle) const;
    void defaultStyleApplied(KXDesignElementID);
    void fotoListShowsFotos();
    void fotoListShowsNoFotos();
    void changeScreenFromFotoListToChooseStyle();
    void changeScreenFromChooseStyleToFotoList();
    void changeScreenFromFotoListToStylePreview();
    void changeScreenFromStylePreviewToFotoList();
    void fotosTabFotosVisibilityChanged(bool theVal) const;
    void aboutToStartAssistant();
    void aboutToLeaveAssistant();
    void assistantRunning(bool theIsRunning);
    void pleaseCollapseStoryBoard();
    void screenImagesViewClosed();
    void fotoSourceDockExpanded();
    void usedVideosCountChanged(int theVideoCount, int theVideosTagged, int theInvolved,
                                QString theHumanReadablePriceForVideo);
    void pleaseRaiseTab(KXTabWidgetType theTabWidgetType);
    void pleaseAnimateSpotColor(int theDuration);
    void lastNextClicked();
    void activateLandMapsOption(bool theDoActivate);
    void modelHasGeoPositions(bool theHasGeoPositions);
    void userWantsGeoMapInFotoBook(bool theUserWantsMap);
    void assistantTabFotosActive(bool theActive);
    void usedFotosCountChanged(int theCount);
    void usedFotosCountUpdatedOrIncreased(int theCount, int theDiff);
    void pageCountChangedInModelNotify(int thePageCount, bool theUserDid);
    void bookPriceHumanReadbleHasCahnged(QString thePrice);
    void pageCountOrganizationChanged(KXPageCountOrganization thePageCountOrganization);
    void safeContainerChanged(KXFotoSafeContainer*);

private:
    // ---- frame
    void createFotiliModel();
    void setupControllerConnections();
    void createRankingController();
    // The photo list model's answer whether its photos have positions decides the map option.
    void decideLandMapsOption(bool hasGeoPositions);
    void hideNavigationBar() const;
    void log(const QString& key, int value) const;
    void logAction(const QString& action) const;
    int lastRaisedTab() const;
    // Calls the slot once after the delay, through a timer among the
    // controller's children as the price and advice timers are, so that
    // one sees whether a delayed call is still to come.
    void callAfter(int milliseconds, void (KXAutoBookController::*slot)());

    // ---- choices
    KXFotoList taggedFotos() const;
    int taggedFotoCountWithoutVideos() const;
    // The photo screen's video and photo counts, after the photos or the ranking changed.
    void showMediaCountsOnScreen();
    // The page count that suits the tagged photos, on the screen and the page-count tab.
    void showOptimumPageCount();

    // ---- book building and proposals
    bool startAssistentConfirmed() const;
    KXProgressDialogController* startBuildBookProgress() const;
    void closeProgress(KXProgressDialogController* progress) const;
    // Waits for the analyses of the photos under their progress; false when the user cancelled.
    bool waitForAnalyses() const;
    void prepareExpensiveThings(KXProgressDialogController* progress) const;
    KXOptimumPositionProcedure createAllowedPositioningProcedures() const;
    void repositionFotos();
    QString createAutoTitle(const KXFotoList& fotos) const;
    void updateBookTitleInBookModel();
    void setDesignStyle(const KXDesignStyle& style, const KXSpotColor& spotColor);
    void setDesignStyleForWhiteLabel();
    void applyDefaultStyleToMVD();
    void updateLandMap();
    void execute(QUndoCommand* command);

    // ---- price and advice
    void updateCentralWidgetView() const;
    void triggerAdvice();
    void notifyUserWithProactiveHelpAdvice();
    void playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceEnum advice, int count, int other);
    void playProactiveAdvice(KXProactiveHelpAdviceEnum advice, const QString& text) const;

    KXFotiliModel* myFotiliModel = nullptr;
    KXAutoBookStateController* myStateController = nullptr;
    KXAutoBookRankingController* myRankingController = nullptr;
    bool myEditorActive = false;
    bool myRebuildPending = false;
    bool myCountFromRanking = false;
    bool myFacePositioningChanged = false;
    bool myQuitUserConfirmed = false;
    bool myUserChangedPageCount = false;
    bool myUserChangedFacePreferences = false;
    bool myMapsTabVisited = false;
    bool myBuildingBook = false;
    int myDeferredPageCount = 0;
    int myLastPhotoCount = 0;
    int myLastTaggedPhotoCount = 0;
    int myLastVideoCount = 0;
    int myLastTaggedVideoCount = 0;
    int myLastEstimatedVideoCount = 0;
    // Not owned; guarded, since the editor's widgets may go before the controller.
    QPointer<KXAutoBookCentralWidget> myCentralWidget;
    QPointer<KXAutoBookNavigationBar> myNavigationBar;
    QPointer<KXAutoBookScreenImages> myScreenImages;
    QTimer* myUpdatePriceTimer = nullptr;
    QTimer* myAdviceDelayTimer = nullptr;
    KXSpotColor myPreselectedSpotColor;
};
