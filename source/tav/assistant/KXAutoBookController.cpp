#include "KXAutoBookController.h"

#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXAreaType.h"
#include "KXArticleList.h"
#include "KXArticlePriceCalculator.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookRankingController.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookSettings.h"
#include "KXAutoBookStateController.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXCSSSkinManager.h"
#include "KXDesignStyleRegistry.h"
#include "KXDialogBase.h"
#include "KXDockWidgetManager.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXFotoAccess.h"
#include "KXFotoBuilder.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSourceNodeInfo.h"
#include "KXLogger.h"
#include "KXMacroBuildBook.h"
#include "KXMacroCreateHeadline.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXNumerousTR.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXOrderDeadlineController.h"
#include "KXOrderingDetails.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPrepareExpensiveThings.h"
#include "KXProactiveHelpTransferContent.h"
#include "KXProgressDialogController.h"
#include "KXRequestEditor.h"
#include "KXTextFormatChange.h"
#include "KXThematicCategory.h"
#include "KXUndoCommandAddFotos.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoCommandRemoveFotos.h"
#include "KXUndoCommandSetAddLocrMap.h"
#include "KXUndoCommandSetBookTitle.h"
#include "KXUndoCommandSetDesignStyle.h"
#include "KXUndoCommandSetFotoCount.h"
#include "KXUndoCommandSetMinimumStars.h"
#include "KXUndoCommandSetPageCount.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QUrl>
#include <QVariant>
#include <QStateMachine>
#include <QTimer>
#include <QUndoCommand>

namespace {
const int FOTOS_TAB = 6;
const int DESIGN_STYLES_TAB = 11;
const int PAGE_COUNT_TAB = 20;
const int MAPS_TAB = 21;
const int PRICE_DELAY_MS = 500;
const int ADVICE_DELAY_MS = 100;
// The photos tab is left for good only when the user stays away a moment.
const int FOTO_TAB_LEFT_DELAY_MS = 300;
const int DEFAULT_STYLE_DELAY_MS = 400;
const int LEFT_DOCK = 1;
// Navigation-bar buttons: 0 back, 1 next.
const int BACK_BUTTON = 0;
const int NEXT_BUTTON = 1;
// Choices of the question before the assistant is cancelled.
const int DISCARD_CHOICE = 0;
const int KEEP_PROPOSAL_CHOICE = 1;
const int QUIT_CHOICE = 2;
using InvokedFrom = KXAutoBookInvokedFromState::State;

bool isLeftDockVisible()
{
    return KXDockWidgetManager::instance()->isDockWidgetVisible(KXDockWidgetManager::DockWidgetType(LEFT_DOCK));
}
}

const KXRealRange KXAutoBookController::myFotosPerPageRange(1.0, 8.0);

KXAutoBookController::KXAutoBookController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoBookController"));
    createFotiliModel();
    myStateController = new KXAutoBookStateController();
    myUpdatePriceTimer = new QTimer(this);
    myUpdatePriceTimer->setSingleShot(true);
    myUpdatePriceTimer->setInterval(PRICE_DELAY_MS);
    connect(myUpdatePriceTimer, &QTimer::timeout, this, &KXAutoBookController::updateBookPriceNow);
    myAdviceDelayTimer = new QTimer(this);
    myAdviceDelayTimer->setSingleShot(true);
    myAdviceDelayTimer->setInterval(ADVICE_DELAY_MS);
    connect(myAdviceDelayTimer, &QTimer::timeout, this, &KXAutoBookController::notifyUserWithProactiveHelpAdvice);
    setupControllerConnections();
}

KXAutoBookController::~KXAutoBookController()
{
    delete myRankingController;
    delete myStateController;
    delete myFotiliModel;
}

void KXAutoBookController::createFotiliModel()
{
    myFotiliModel = new KXFotiliModel(KXArticle(), 0);
    KXFotiliModel* book = myFotiliModel;
    KXFotiliFotoListModel* fotos = book->fotoListModel();
    connect(fotos, &KXFotiliFotoListModel::modelHasContent, this, &KXAutoBookController::onFotoListModelHasContent);
    connect(fotos, &KXFotiliFotoListModel::rankingNumbersChanged, this, &KXAutoBookController::onRankedFotosChanged);
    connect(fotos, &KXFotiliFotoListModel::rankingNumbersChanged, this, &KXAutoBookController::markToRebuildBook);
    connect(book, &KXFotiliModel::fotoCountChanged, this, &KXAutoBookController::onModelFotoCountChange);
    connect(book, &KXFotiliModel::pageCountChanged, this, &KXAutoBookController::onModelPageCountChange);
    connect(book, &KXFotiliModel::addLocrMapChanged, this, &KXAutoBookController::onModelAddLocrMapChange);
    connect(book, &KXFotiliModel::bookTitleChanged, this, &KXAutoBookController::onModelBookTitleChange);
    connect(fotos, &KXFotiliFotoListModel::modelHasGeoPositions, this, &KXAutoBookController::modelHasGeoPositions);
    connect(fotos, &KXFotiliFotoListModel::modelHasGeoPositions, this, &KXAutoBookController::decideLandMapsOption,
            Qt::DirectConnection);
    connect(book, &KXFotiliModel::designStyleChanged, this, &KXAutoBookController::onDesignStyleChange);
    connect(fotos, &KXFotiliFotoListModel::countImagesChanged, this, &KXAutoBookController::markToRebuildBook);
    connect(fotos, &KXFotiliFotoListModel::countImagesChanged, this, &KXAutoBookController::onCountImagesChange);
    connect(fotos, &KXFotiliFotoListModel::manuallyRankedImagesChanged, this,
            &KXAutoBookController::markToRebuildBook);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    connect(settings, &KXAutoBookSettings::sortingChanged, fotos, &KXFotiliFotoListModel::setAutoSortOption);
    fotos->setAutoSortOption(settings->sortOption());
}

void KXAutoBookController::setupControllerConnections()
{
    connect(this, &KXAutoBookController::styleChoosen, this, &KXAutoBookController::onFotoTabLeaved);
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXAutoBookController::onProgramModeChange);
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXAutoBookController::updateSmallPrintedText);
}

void KXAutoBookController::setSuperNavigationBar(KXAutoBookNavigationBar* bar)
{
    myNavigationBar = bar;
    connect(bar, &KXAutoBookNavigationBar::prevClicked, this, &KXAutoBookController::onPrevClick);
    connect(bar, &KXAutoBookNavigationBar::nextClicked, this, &KXAutoBookController::onNextClick);
    connect(bar, &KXAutoBookNavigationBar::editProposalButtonClicked, this, &KXAutoBookController::editProposal);
}

void KXAutoBookController::setScreenImages(KXAutoBookScreenImages* screen)
{
    myScreenImages = screen;
    KXFotiliFotoListModel* fotos = myFotiliModel->fotoListModel();
    screen->setFotoListModel(fotos);
    connect(screen, &KXAutoBookScreenImages::fotosToBeAdded, this, &KXAutoBookController::onAddFotos);
    connect(screen, &KXAutoBookScreenImages::fotosToBeRemoved, this, &KXAutoBookController::onRemoveFotos);
    connect(screen, &KXAutoBookScreenImages::minimumStarsChanged, this,
            &KXAutoBookController::onUserMinimumStarsChange);
    connect(myFotiliModel, &KXFotiliModel::minimumStarsChanged, screen, &KXAutoBookScreenImages::setMinimumStars);
    // Made once, also when the editor builds its widgets anew.
    connect(myFotiliModel, &KXFotiliModel::minimumStarsChanged, this, &KXAutoBookController::onModelMinimumStarsChange,
            Qt::UniqueConnection);
    connect(fotos, &KXFotiliFotoListModel::videosNotSuitableForTransfer, this,
            &KXAutoBookController::onThereAreVideosNonSuitableForTransfer, Qt::UniqueConnection);
    connect(screen, &KXAutoBookScreenImages::insertVideoStrips, this, &KXAutoBookController::onInsertVideoStrips);
    connect(screen, &KXAutoBookScreenImages::useQrCodes, this, &KXAutoBookController::onUseQrCodes);
    connect(screen, &KXAutoBookScreenImages::fotoSelectionChanged, this, &KXAutoBookController::onFotoSelectionChange);
    connect(KXAutoBookSettings::instance(), &KXAutoBookSettings::faceAwarePositioningChanged, this,
            &KXAutoBookController::onFaceAwarePositioningChange, Qt::UniqueConnection);
    connect(screen, &KXAutoBookScreenImages::nextClicked, this, &KXAutoBookController::onNextClick);
    connect(screen, &KXAutoBookScreenImages::faceDetectionSettingChanged, this,
            &KXAutoBookController::userSetFaceDetectionTo);
    connect(this, &KXAutoBookController::safeContainerChanged, screen, &KXAutoBookScreenImages::onSafeContainerChanged);
}

void KXAutoBookController::setCentralWidget(KXAutoBookCentralWidget* widget)
{
    myCentralWidget = widget;
    connect(widget, &KXAutoBookCentralWidget::bookTitleChanged, this, &KXAutoBookController::onUserBookTitleChange);
    connect(widget, &KXAutoBookCentralWidget::designStyleDroppedOnWorkInstruction, this,
            &KXAutoBookController::onDesignStyleDropped);
    connect(widget, &KXAutoBookCentralWidget::editProposalButtonClicked, this, &KXAutoBookController::editProposal);
}

void KXAutoBookController::addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    myStateController->addAutoBookStateListener(listener);
}

void KXAutoBookController::removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    myStateController->removeAutoBookStateListener(listener);
}

void KXAutoBookController::run()
{
    // Once only: a second run would tell this controller every state twice.
    if (myRankingController)
        return;
    addAutoBookStateListener(this);
    createRankingController();
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::priceMayHaveChanged, this,
            &KXAutoBookController::updateBookPrice, Qt::QueuedConnection);
    myStateController->run(this, myRankingController);
}

void KXAutoBookController::createRankingController()
{
    myRankingController = new KXAutoBookRankingController(
        myFotiliModel, myFotosPerPageRange, KXPhotoFunController::instance()->currentSafeContainer(), this);
    KXAutoBookRankingController* ranking = myRankingController;
    connect(ranking, &KXAutoBookRankingController::changeFotoCountTo, this, &KXAutoBookController::onFotoCountChanged);
    connect(ranking, &KXAutoBookRankingController::changePageCountTo, this, &KXAutoBookController::onPageCountChanged);
    connect(ranking, &KXAutoBookRankingController::changeFotoCountAsManuallyRankedItemsChanged, this,
            &KXAutoBookController::onFotoCountChangeAsManuallyRankedItemsChanged);
    if (myScreenImages)
        connect(myScreenImages, &KXAutoBookScreenImages::faceDetectionSettingChanged, ranking,
                &KXAutoBookRankingController::userSetFaceDetectionTo);
    connect(ranking, &KXAutoBookRankingController::rankedFotosChanged, this,
            &KXAutoBookController::onRankedFotosChanged);
    connect(ranking, &KXAutoBookRankingController::rebuildBook, this, &KXAutoBookController::markToRebuildBook);
    if (myScreenImages) {
        connect(myScreenImages, &KXAutoBookScreenImages::userChangedPhotoCount, this,
                &KXAutoBookController::onUserFotoCountApply);
        connect(myScreenImages, &KXAutoBookScreenImages::userRequestsBestPhotoSelection, ranking,
                &KXAutoBookRankingController::applyBestPhotoSelection);
    }
}

void KXAutoBookController::setRunning(bool running)
{
    if (running)
        myEditorActive = true;
    QStateMachine* machine = myStateController->stateMachine();
    if (machine && machine->isRunning()) {
        if (running)
            emit invokedFromEditorNewProposal();
        else
            emit resetStates();
    }
    // Without a running machine, or when it was elsewhere than the listeners
    // were told, they are told the value directly.
    if (running != isState(InvokedFrom::NotStarted))
        return;
    const InvokedFrom::Value value = running ? InvokedFrom::EditorNewProposal : InvokedFrom::NotStarted;
    myStateController->setInvokedFromState(value);
    if (!myStateController->listeners().contains(this))
        setState(value);
}

// ---- queries

KXAutoBookNavigationBar* KXAutoBookController::superNavigationBar() const
{
    return myNavigationBar;
}

KXAutoBookCentralWidget* KXAutoBookController::centralWidget() const
{
    return myCentralWidget;
}

KXAutoBookScreenImages* KXAutoBookController::screenImages() const
{
    return myScreenImages;
}

bool KXAutoBookController::isAssistantRunning() const
{
    return myEditorActive && !isState(InvokedFrom::NotStarted);
}

void KXAutoBookController::removeSelectedFotos()
{
    if (myScreenImages)
        myScreenImages->removeSelectedFotos();
}

int KXAutoBookController::lastRaisedTab() const
{
    return KXPhotoFunController::instance()->lastRaisedTabType();
}

// ---- navigation

void KXAutoBookController::onNextClick()
{
    switch (lastRaisedTab()) {
    case FOTOS_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:designstyles"));
        break;
    case DESIGN_STYLES_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(PAGE_COUNT_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:pagecount"));
        break;
    case PAGE_COUNT_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(MAPS_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:maps"));
        break;
    case MAPS_TAB:
        emit lastNextClicked();
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:exit"));
        break;
    default:
        break;
    }
}

void KXAutoBookController::onPrevClick()
{
    switch (lastRaisedTab()) {
    case DESIGN_STYLES_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(FOTOS_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:fotos"));
        break;
    case PAGE_COUNT_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:designstyles"));
        break;
    case MAPS_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(PAGE_COUNT_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:pagecount"));
        break;
    default:
        break;
    }
}

void KXAutoBookController::onSelectStyleClick()
{
    logAction(QStringLiteral("gotoStyleSelection"));
    emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
    emit styleChoosen();
}

void KXAutoBookController::onTabRaise(const KXTabWidgetType& tab)
{
    if (!myNavigationBar || !myCentralWidget || !myScreenImages)
        return;
    const bool fotosTab = tab.value() == FOTOS_TAB;
    if (tab.value() == MAPS_TAB)
        myMapsTabVisited = true;
    myNavigationBar->updateButtonTexts(tab);
    const bool dockVisible = isLeftDockVisible();
    if (!fotosTab)
        QTimer::singleShot(FOTO_TAB_LEFT_DELAY_MS, this, &KXAutoBookController::onFotoTabLeaved);
    myCentralWidget->showImagesScreen(fotosTab);
    myCentralWidget->showPreviewScreen(fotosTab ? !dockVisible : true);
    if (fotosTab)
        logAction(QStringLiteral("fotoTabRaised"));
    else if (tab.value() == DESIGN_STYLES_TAB)
        logAction(QStringLiteral("styleTabRaised"));
    const bool running = myEditorActive && isAssistantRunning();
    if (running && fotosTab) {
        emit assistantTabFotosActive(true);
        emit fotosTabFotosVisibilityChanged(myCentralWidget->isImagesScreenActive());
    } else {
        emit assistantTabFotosActive(false);
        emit fotosTabFotosVisibilityChanged(false);
    }
    updateSuperNavigationBar();
    myNavigationBar->setVisible(running && !(fotosTab && dockVisible));
}

void KXAutoBookController::updateSuperNavigationBar()
{
    if (!myNavigationBar)
        return;
    const int tab = lastRaisedTab();
    const bool dockVisible = isLeftDockVisible();
    const bool otherTab = dockVisible && tab != FOTOS_TAB;
    myNavigationBar->setButtonVisible(NEXT_BUTTON, otherTab && tab != MAPS_TAB);
    myNavigationBar->setButtonVisible(BACK_BUTTON, otherTab);
    myNavigationBar->updateButtonDesigns(KXTabWidgetType(tab));
}

void KXAutoBookController::onTabClosed()
{
    if (myEditorActive && isAssistantRunning() && myCentralWidget)
        myCentralWidget->showNeutralScreen();
    updateSuperNavigationBar();
}

void KXAutoBookController::onTabVisibilityChange(bool visible)
{
    if (!isAssistantRunning())
        return;
    const bool fotosTab = lastRaisedTab() == FOTOS_TAB;
    if (fotosTab && visible && myCentralWidget)
        myCentralWidget->showPreviewScreen(false);
    updateSuperNavigationBar();
    if (myNavigationBar)
        myNavigationBar->setVisible(!fotosTab);
}

void KXAutoBookController::onFotoTabLeaved()
{
    emit fotosTabFotosVisibilityChanged(false);
    if (myRebuildPending) {
        buildBook(nullptr, true);
    } else if (myFacePositioningChanged) {
        repositionFotos();
        myFacePositioningChanged = false;
    }
    if (myFotiliModel->designStyleV2().isNull() && !taggedFotos().isEmpty())
        QTimer::singleShot(DEFAULT_STYLE_DELAY_MS, this, &KXAutoBookController::applyDefaultStyleToMVD);
}

void KXAutoBookController::markToRebuildBook()
{
    // Nothing to build yet: no style, no chosen photo, still on the photos tab.
    myRebuildPending = !(myFotiliModel->designStyleV2().isNull() && taggedFotos().isEmpty()
                         && lastRaisedTab() == FOTOS_TAB);
}

void KXAutoBookController::hideNavigationBar() const
{
    if (myNavigationBar)
        myNavigationBar->hide();
}

// ---- program mode and the state machine

void KXAutoBookController::onProgramModeChange(KXProgramModeID mode)
{
    const bool editor = mode == KXProgramModeEditor;
    if (editor != myEditorActive) {
        myEditorActive = editor;
        if (editor)
            emit resetStates();
        hideNavigationBar();
        emit assistantRunning(editor ? isAssistantRunning() : false);
    } else if (!(myEditorActive && isAssistantRunning())) {
        hideNavigationBar();
    }
}

void KXAutoBookController::applyInvokedFromState()
{
    bool running = false;
    if (myEditorActive && isAssistantRunning()) {
        logAction(QStringLiteral("startAssistant"));
        emit aboutToStartAssistant();
        if (myFotiliModel->bookTitle().isEmpty() && !myFotiliModel->userHasChangedBookTitle())
            myFotiliModel->setBookTitle(createAutoTitle(myFotiliModel->fotos()), false);
        updateBookPrice();
        running = true;
    }
    hideNavigationBar();
    emit assistantRunning(running);
}

// ---- leaving

void KXAutoBookController::onCancelClick()
{
    const bool nothingChosen =
        myFotiliModel->fotoListModel()->photoAndVideoCount() == 0 && myFotiliModel->designStyleV2().isNull();
    const int choice =
        nothingChosen ? DISCARD_CHOICE : KXRequestEditor::instance()->discardAssistantProposalChoise();
    bool left = true;
    switch (choice) {
    case KEEP_PROPOSAL_CHOICE:
        emit aboutToLeaveAssistant();
        editProposal();
        break;
    case QUIT_CHOICE:
        resetBook();
        myQuitUserConfirmed = true;
        emit aboutToLeaveAssistant();
        emit assistantLeft();
        emit assistantLeftForWelcomePage();
        break;
    case DISCARD_CHOICE:
        resetBook();
        emit aboutToLeaveAssistant();
        emit cancelClicked();
        emit assistantLeft();
        KXOrderDeadlineController::instance()->enterEditor();
        break;
    default:
        left = false;
        break;
    }
    logLeaving(QStringLiteral("cancelAssistant"), left);
}

void KXAutoBookController::onPleaseQuitAssistant()
{
    // Only a running assistant can be quit; the editor asks also on its own way out.
    if (isAssistantRunning())
        onCancelClick();
}

void KXAutoBookController::editProposal()
{
    emit nextClicked();
    logLeaving(QStringLiteral("proposalAccepted"), true);
    // The state machine moves out of its running state synchronously; when
    // it did not, the assistant goes on.
    if (isAssistantRunning())
        return;
    if (KXAppearanceConfig::instance()->isWhiteLabelTAV())
        setDesignStyleForWhiteLabel();
    KXOrderDeadlineController::instance()->enterEditor();
    emit assistantLeft();
}

void KXAutoBookController::onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor& spotColor)
{
    if (KXPhotoFunController::instance()->isAssistantRunning())
        setDesignStyle(style, spotColor);
}

// ---- usage log

void KXAutoBookController::log(const QString& key, int value) const
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA:%1 %2").arg(key).arg(value));
}

void KXAutoBookController::logAction(const QString& action) const
{
    const int fotos = myFotiliModel->fotoListModel()->photoAndVideoCount();
    const int styled = myFotiliModel->designStyleV2().isNull() ? 0 : 1;
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:%1 FOTOSSELECTED:%2 STYLESELECTED:%3")
                                        .arg(action, QString::number(fotos), QString::number(styled)));
}

void KXAutoBookController::logLeaving(const QString& reason, bool flag) const
{
    logAction(QStringLiteral("leaveAssistant REASON:%1 VALUE:%2").arg(reason, QString::number(flag ? 1 : 0)));
}

// ---- choices

KXFotoList KXAutoBookController::taggedFotos() const
{
    return myFotiliModel->fotoListModel()->taggedFotos();
}

int KXAutoBookController::taggedFotoCountWithoutVideos() const
{
    return taggedFotos().filterVideos(false).size();
}

void KXAutoBookController::onFotoListModelHasContent(bool)
{
    if (myScreenImages && myScreenImages->areFotosShown())
        emit fotoListShowsFotos();
    else
        emit fotoListShowsNoFotos();
}

void KXAutoBookController::onDesignStyleChange(const KXDesignStyle& style)
{
    if (style.isNull())
        emit noStyleSelected();
    else
        emit styleSelected();
    emit styleChanged(style.designElementID());
}

void KXAutoBookController::onFotoSelectionChange(const KXFotoList& selected)
{
    const int all = myFotiliModel->fotoListModel()->photoAndVideoCount();
    if (selected.isEmpty())
        emit noFotosSelected();
    else if (selected.size() == all)
        emit allFotosSelected();
    else
        emit someFotosSelected();
}

void KXAutoBookController::updateFotosTaggedStatus()
{
    const int tagged = taggedFotos().size();
    if (tagged == 0)
        emit noFotosTagged();
    else if (tagged == myFotiliModel->fotoListModel()->photoAndVideoCount())
        emit allFotosTagged();
    else
        emit someFotosTagged();
    updateBookPrice();
}

void KXAutoBookController::onAddFotos(const KXFotoList& fotos)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (fotos.isEmpty() || !product)
        return;
    KXMacroListOfCommands macro(product);
    macro.add(new KXUndoCommandAddFotos(myFotiliModel, fotos));
    if (myFotiliModel->bookTitle().isEmpty())
        macro.add(new KXUndoCommandSetBookTitle(myFotiliModel, createAutoTitle(fotos)));
    macro.execute();
    updateBookPrice();
}

void KXAutoBookController::onRemoveFotos(const KXFotoList& fotos)
{
    if (fotos.isEmpty())
        return;
    execute(new KXUndoCommandRemoveFotos(myFotiliModel, fotos));
    updateBookPrice();
}

void KXAutoBookController::onFotoCountChanged(int count)
{
    if (count < 1 && !myFotiliModel->userHasChangedBookTitle())
        myFotiliModel->setBookTitle(QString(), false);
    const int before = myFotiliModel->fotoCount();
    if (count != before)
        myFotiliModel->setFotoCount(count);
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    const int now = myFotiliModel->fotoCount();
    if (now >= before || now == 0)
        emit usedFotosCountUpdatedOrIncreased(now, now - before);
}

void KXAutoBookController::onFotoCountChangeAsManuallyRankedItemsChanged(int count)
{
    myCountFromRanking = true;
    myFotiliModel->setFotoCount(count);
    myCountFromRanking = false;
}

void KXAutoBookController::onUserFotoCountApply(int count)
{
    if (count == myFotiliModel->fotoCount() || !isAssistantRunning())
        return;
    log(QStringLiteral("SFC"), count);
    if (myScreenImages)
        myScreenImages->setEnabled(false);
    QUndoCommand* command = new KXUndoCommandSetFotoCount(myFotiliModel, count);
    if (lastRaisedTab() == FOTOS_TAB)
        execute(command);
    else
        buildBook(command, true);
    myFotiliModel->setPageCount(myFotiliModel->calculateOptimumNumberOfPages(count));
}

void KXAutoBookController::onModelFotoCountChange(int count)
{
    if (!taggedFotos().isEmpty())
        markToRebuildBook();
    if (!myCountFromRanking && myRankingController)
        myRankingController->userSetFotoCountTo(count);
    if (myScreenImages) {
        myScreenImages->setEnabled(true);
        if (myScreenImages->isEnabled())
            triggerAdvice();
    }
    showMediaCountsOnScreen();
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    showOptimumPageCount();
}

void KXAutoBookController::onRankedFotosChanged()
{
    markToRebuildBook();
    showMediaCountsOnScreen();
    updateFotosTaggedStatus();
    myFotiliModel->fotoListModel()->pleaseCheckGeoFotos();
    if (myScreenImages && myScreenImages->isEnabled())
        triggerAdvice();
    showOptimumPageCount();
}

void KXAutoBookController::showMediaCountsOnScreen()
{
    const KXFotoList tagged = taggedFotos();
    const int videos = myFotiliModel->fotos().filterVideos(true).size();
    const KXFotoList taggedVideos = tagged.filterVideos(true);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    if (!taggedVideos.isEmpty())
        settings->setUseQrCodes(true);
    const int unsuitable = settings->useQrCodes() ? taggedVideos.videosNotSuitableForTransfer().size() : 0;
    if (!myScreenImages)
        return;
    myScreenImages->setVideoCount(videos, taggedVideos.size(), estimateVideoCount() - unsuitable, videoAddOnPrice());
    myScreenImages->setFotoCount(tagged.filterVideos(false).size(),
                                 myFotiliModel->fotoListModel()->possibleTargetFotoCountRange());
    myScreenImages->updateNextButton(!myFotiliModel->fotos().isEmpty());
}

void KXAutoBookController::showOptimumPageCount()
{
    const int optimum = myFotiliModel->calculateOptimumNumberOfPages(taggedFotos().size());
    emit pageCountChangedInModelNotify(optimum, false);
    if (!myScreenImages)
        return;
    myScreenImages->setPageCount(optimum);
    myScreenImages->setPageCountTotal(myFotiliModel->pageCountOrganization().maxPages());
}

int KXAutoBookController::estimateVideoCount() const
{
    return KXAutoBookSettings::instance()->useQrCodes() ? myFotiliModel->countSelectedVideos() : 0;
}

void KXAutoBookController::onModelPageCountChange(int count)
{
    if (myScreenImages) {
        myScreenImages->setPageCount(count);
        myScreenImages->setPageCountTotal(myFotiliModel->pageCountOrganization().maxPages());
    }
    if (myRankingController)
        myRankingController->userSetPageCountTo(count);
    updateBookPrice();
    emit pageCountChangedInModelNotify(count, myUserChangedPageCount);
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    myUserChangedPageCount = false;
}

void KXAutoBookController::onPageCountChanged(int count)
{
    myFotiliModel->setPageCount(count);
}

void KXAutoBookController::onUserPageCountApply(int count)
{
    // A build lets events through its progress dialog: a count applied
    // meanwhile waits and is built once afterwards.
    myDeferredPageCount = myBuildingBook ? count : 0;
    if (!myFotiliModel->isPageCountValid(count) || count == myFotiliModel->pageCount() || myBuildingBook)
        return;
    myUserChangedPageCount = true;
    log(QStringLiteral("SCP"), count);
    if (lastRaisedTab() == FOTOS_TAB)
        return;
    buildBook(new KXUndoCommandSetPageCount(myFotiliModel, count), true);
}

void KXAutoBookController::onUserMinimumStarsChange(int stars)
{
    if (stars == myFotiliModel->minimumStars())
        return;
    log(QStringLiteral("SMS"), stars);
    execute(new KXUndoCommandSetMinimumStars(myFotiliModel, stars));
}

void KXAutoBookController::onModelMinimumStarsChange(int)
{
    if (myRankingController)
        myRankingController->userChangedStarFiltering();
}

void KXAutoBookController::onCountImagesChange(int previous, int current)
{
    log(QStringLiteral("CCP"), current - previous);
}

void KXAutoBookController::onUserBookTitleChange(const QString& title)
{
    if (title == myFotiliModel->bookTitle())
        return;
    const bool byUser = !title.isEmpty() && (!taggedFotos().isEmpty() || estimateVideoCount() > 0);
    myFotiliModel->setBookTitle(title, byUser);
    execute(new KXUndoCommandSetBookTitle(myFotiliModel, title));
}

void KXAutoBookController::onModelBookTitleChange(const QString& title)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:booktitlechange VALUE:%1").arg(title));
    if (myCentralWidget)
        myCentralWidget->setBookTitle(title);
    if (!myFotiliModel->userHasChangedBookTitle())
        myFotiliModel->setBookTitle(title, false);
    updateBookTitleInBookModel();
}

void KXAutoBookController::decideLandMapsOption(bool hasGeoPositions)
{
    const bool noneSelected = myFotiliModel->countSelectedFotos() + myFotiliModel->countSelectedVideos() < 1;
    if ((!hasGeoPositions && !myFotiliModel->addMap()) || noneSelected)
        emit activateLandMapsOption(false);
}

void KXAutoBookController::onUserAddLocrMapChange(bool on)
{
    if (on == myFotiliModel->addMap())
        return;
    log(QStringLiteral("SALM"), on ? 1 : 0);
    buildBook(new KXUndoCommandSetAddLocrMap(myFotiliModel, on), true);
    emit userWantsGeoMapInFotoBook(on);
}

void KXAutoBookController::onOsmStyleSelected(const KXOsmMapStyle& style)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:selectMepStyle VALUE:%1").arg(style.name()));
    if (!myFotiliModel->addMap())
        return;
    myFotiliModel->setMapStyle(style);
    updateLandMap();
}

void KXAutoBookController::OnGeoPositionOverrideSelected(const KXGeoPositionRect& rect)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:geoPositionOverrideSelected"));
    myFotiliModel->setGeoPositionOverride(rect);
    updateLandMap();
}

void KXAutoBookController::onUseGeoDataFromPhotos(bool on)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:geoPositionFromPhotos VALUE:%1").arg(on ? 1 : 0));
    if (!isAssistantRunning())
        return;
    myFotiliModel->setUsePhotoDataForGeoMap(on);
    if (lastRaisedTab() != FOTOS_TAB)
        buildBook(nullptr, true);
}

void KXAutoBookController::onModelAddLocrMapChange(bool)
{
    updateBookPrice();
}

void KXAutoBookController::onInsertVideoStrips(bool on)
{
    myFotiliModel->fotoListModel()->autoSwitchVideos(on);
    updateBookPrice();
}

void KXAutoBookController::onUseQrCodes(bool on)
{
    KXAutoBookSettings::instance()->setUseVideos(on);
    updateBookPrice();
    markToRebuildBook();
}

void KXAutoBookController::onCheckVideos(const KXFotoList& fotos)
{
    if (KXAutoBookSettings::instance()->useQrCodes())
        KXRequestEditor::instance()->warnVideosToLongInAssistant(fotos);
}

void KXAutoBookController::onThereAreVideosNonSuitableForTransfer(const KXFotoList& fotos)
{
    KXRequestEditor::instance()->warnVideosToLongInAssistant(fotos);
}

void KXAutoBookController::userSetFaceDetectionTo(KXFacePreference)
{
    if (isAssistantRunning())
        myUserChangedFacePreferences = true;
}

void KXAutoBookController::onFaceAwarePositioningChange(bool)
{
    myFacePositioningChanged = true;
}

// ---- book building, proposals, price and advice

namespace {
// Templates of these layers count as design content of a product's pages.
const int DESIGN_CONTENT_LAYERS = 0x2FF;
const int ASSISTANT_SORT_OPTION = 4;
const int REPOSITIONED_PAGE_TYPES = 0xF03F9;
const int TITLE_PAGE_TYPES = 0xF03E1;
// Text types of the title on the front cover and on the spine.
const int COVER_TITLE_TEXT = 16;
const int SPINE_TITLE_TEXT = 32;
// The one add-on that outlives emptying the product.
const qint64 KEPT_ADD_ON_CLASS = qint64(1) << 36;
// The article test that comes before any price.
const int PRICE_PRODUCT_CHECK = 7;
const int DESIGN_STYLE_JIG = 2048;
const qint64 PHOTO_BOOK_CLASS = 0x1;
const int TAGGED_FOTOS_ADVICE_LIMIT = 79;
const QString PRICE_SUFFIX = QStringLiteral("*");
const qint64 LINK_COLOR_ROLE = 0x100000000LL;
}

bool KXAutoBookController::startAssistentConfirmed() const
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const KXModel* product = editor->model();
    if (!product || product->hasOnlyEmptyPages())
        return true;
    bool saveFirst = true;
    if (!KXRequestEditor::instance()->removeContentFromBook(saveFirst))
        return false;
    return saveFirst ? editor->save() : true;
}

bool KXAutoBookController::initProduct(const KXArticle& article, int, const KXDesignElementID& style)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    // The assistant makes photo books only, and a second start would throw its proposal away.
    if (!product || isAssistantRunning() || !article.hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        return false;
    if (!startAssistentConfirmed())
        return false;
    myPreselectedSpotColor = product->spotColor();
    if (!product->hasOnlyEmptyPages() || product->pages().hasDesignContent(DESIGN_CONTENT_LAYERS))
        resetBook();
    product->setSpotColor(myPreselectedSpotColor);
    emit resetStates();
    myMapsTabVisited = false;

    const KXPageCountOrganization organization = article.pageCountOrganization().adaptedTo(0);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    const int pageCount = settings->lastUsedPageCount() >= 0 ? settings->lastUsedPageCount() : organization.minPages();
    myFotiliModel->setArticle(article);
    myFotiliModel->setOccupiedPagesCount(0);
    myFotiliModel->setPageCount(pageCount);
    myFotiliModel->setBookTitle(QString(), false);
    myFotiliModel->resetUserHasChangedBookTitle();
    myFotiliModel->setGeoPositionOverride(KXGeoPositionRect());
    const bool selected = myFotiliModel->countSelectedFotos() + myFotiliModel->countSelectedVideos() > 0;
    if (!selected || !taggedFotos().containsGeoPositions()) {
        myFotiliModel->setUserWantsMap(false);
        emit activateLandMapsOption(false);
    }
    myFotiliModel->setDesignStyle(KXDesignStyle());
    myFotiliModel->setDesignStyle(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(style));
    product->activateSpotColorOnTextAreas();
    if (style.isValid())
        product->applyDesignElementId(style, QString());
    product->repaintEverything();
    emit pageCountOrganizationChanged(organization);

    myQuitUserConfirmed = false;
    updateBookPrice();
    updateSuperNavigationBar();
    hideNavigationBar();
    settings->setUseQrCodes(false);
    settings->setUseVideos(true);
    settings->setSortOption(KXFotoSortOption(ASSISTANT_SORT_OPTION));
    onModelFotoCountChange(taggedFotos().size());
    emit safeContainerChanged(product->safeContainer());
    product->recordAssistantStart();
    return true;
}

void KXAutoBookController::resetBook() const
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return;
    const KXArticleVariants variant = product->productVariant();
    const KXArticleList kept = product->addOns().filter(KXArticleClass(KEPT_ADD_ON_CLASS), true);
    product->reset();
    // Emptying the pages is the stand-in product's part of its reset.
    KXMacroListOfCommands emptying(product);
    const KXPageList pages = product->pages();
    for (KXPage* page : pages)
        emptying.add(new KXMacroRemoveContent(page, 0x7D, true, 23));
    emptying.add(new KXUndoCommandPageRemoveArea(product, pages, 0x7F7F, 4, true));
    emptying.execute();
    product->setArticle(product->article(), false);
    product->setProductVariant(variant, true, false);
    if (!kept.isEmpty())
        product->addAddOnArticle(kept.first());
}

void KXAutoBookController::buildBook(QUndoCommand* command, bool reposition)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    // Nothing is built for a product the assistant does not hold; the command goes with it.
    if (!isAssistantRunning() || !product) {
        delete command;
        return;
    }
    // The progress dialog lets events through: a build asked for meanwhile waits
    // for this one, and one without a command only when the book still needs it.
    if (myBuildingBook) {
        QTimer::singleShot(0, this, [this, command, reposition] {
            if (command || myRebuildPending)
                buildBook(command, reposition);
        });
        return;
    }
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    myBuildingBook = true;
    KXProgressDialogController* progress = startBuildBookProgress();
    prepareExpensiveThings(progress);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    qDebug() << "face-aware positioning:" << settings->useFaceAwarePositioning();
    qDebug() << "region-of-interest detection:" << settings->enableRegionOfInterestAI();
    const bool styleHasSpotColors = KXSpotColor::containsSpotColor(myFotiliModel->designStyleV2().spotColors());
    myFotiliModel->setSpotColor(styleHasSpotColors ? KXSpotColor() : myPreselectedSpotColor);

    KXMacroListOfCommands macro(product);
    if (command)
        macro.add(command);
    macro.adopt(new KXMacroBuildBook(myFotiliModel, product, myRankingController, progress));
    macro.execute();
    if (reposition)
        repositionFotos();
    settings->setLastUsedFotos(myFotiliModel->fotos());
    settings->setLastUsedPageCount(myFotiliModel->pageCount());
    if (myFotiliModel->bookTitle().isEmpty() && !myFotiliModel->userHasChangedBookTitle())
        execute(new KXUndoCommandSetBookTitle(myFotiliModel, createAutoTitle(myFotiliModel->fotos())));

    const QList<KXSpotColor> styleColors = myFotiliModel->designStyleV2().spotColors();
    if (styleColors.isEmpty()) {
        product->setSpotColor(myPreselectedSpotColor);
    } else if (myPreselectedSpotColor.isValid()) {
        const KXContentController* styles = KXContentControllerRegistry::instance()->controller(KXJigType(DESIGN_STYLE_JIG));
        if (styles && styles->selectedCategories().contains(KXThematicCategory::fitsToSpotColor()))
            product->setSpotColor(myPreselectedSpotColor);
    }
    if (styleColors.isEmpty())
        product->activateSpotColorOnTextAreas();

    closeProgress(progress);
    QApplication::restoreOverrideCursor();
    myRebuildPending = false;
    myBuildingBook = false;
    if (myDeferredPageCount != 0)
        onUserPageCountApply(myDeferredPageCount);
}

KXProgressDialogController* KXAutoBookController::startBuildBookProgress() const
{
    auto* progress = new KXProgressDialogController();
    progress->openProgress(tr("Fotobuch wird vorbereitet"), KXPhotoFunController::instance()->model()->pageCount());
    progress->removeCancelAndCloseButtons();
    return progress;
}

void KXAutoBookController::closeProgress(KXProgressDialogController* progress) const
{
    progress->closeProgress(0);
    delete progress;
}

void KXAutoBookController::prepareExpensiveThings(KXProgressDialogController* progress) const
{
    KXPrepareExpensiveThings::instance()->prepareInAssistant(
        taggedFotos(), myFotiliModel->fotoListModel()->manualPositiveList(),
        KXPhotoFunController::instance()->model()->safeContainer(), createAllowedPositioningProcedures(), progress);
}

KXOptimumPositionProcedure KXAutoBookController::createAllowedPositioningProcedures() const
{
    const KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    KXOptimumPositionProcedure procedures = KXOptimumPositionCentre;
    if (settings->useFaceAwarePositioning()) {
        procedures = procedures | KXOptimumPositionFaces;
        if (settings->enableRegionOfInterestAI())
            procedures = procedures | KXOptimumPositionRegionOfInterest;
    }
    return procedures;
}

void KXAutoBookController::repositionFotos()
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return;
    const KXAreaAbstractList areas =
        product->pages().filter(REPOSITIONED_PAGE_TYPES, true).areas(KXAreaTypePhoto);
    if (!areas.isEmpty())
        KXOperationMoveContentToOptimumPositions(areas, createAllowedPositioningProcedures()).moveToOptimumPositions();
}

QString KXAutoBookController::createAutoTitle(const KXFotoList& fotos) const
{
    KXFotoBuilder* builder = KXFotoBuilder::instance();
    const KXFotoSourceNode node = builder->sourceNodeOfFotoList(fotos);
    KXFotoList named = fotos;
    // A photo below the common folder names the book by its original's folder.
    if (node.isValid()) {
        const QString folder = node.url().toString();
        for (const KXFoto& foto : fotos) {
            if (QUrl::fromLocalFile(foto.path()).toString().contains(folder)) {
                named = KXFotoList{KXFotoAccess::source(foto, KXFotoRelationshipRoot)};
                break;
            }
        }
    }
    return builder->createAutoTitle(named);
}

void KXAutoBookController::updateBookTitleInBookModel()
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product || !myFotiliModel)
        return;
    QList<KXPage*> pages{product->frontCoverPage(TITLE_PAGE_TYPES)};
    if (product->hasSpine())
        pages << product->spinePage(TITLE_PAGE_TYPES);
    for (KXPage* page : qAsConst(pages)) {
        if (!page)
            continue;
        const int textType = page->pageType() == 1 ? COVER_TITLE_TEXT : SPINE_TITLE_TEXT;
        const KXTextFormatChange format = KXTextFormatChange::createHeadlineChange(
            myFotiliModel->designStyleV2(), product->pageCount(), product->article(), textType);
        KXMacroCreateHeadline headline(page, myFotiliModel->bookTitle(), format, false, true);
        if (headline.wouldChangePage())
            headline.execute();
    }
}

void KXAutoBookController::setDesignStyle(const KXDesignStyle& style, const KXSpotColor& spotColor)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:setdesignstyle DESIGNELEMENTID:%2 TYPE:%3 VALUE:%1")
                                        .arg(style.visibleName(), style.designElementID().toString(),
                                             style.isBookTemplate() ? QStringLiteral("book") : QStringLiteral("style")));
    myFotiliModel->setSpotColor(spotColor.isValid() ? spotColor : myPreselectedSpotColor);
    buildBook(new KXUndoCommandSetDesignStyle(myFotiliModel, style), true);
}

void KXAutoBookController::setDesignStyleForWhiteLabel()
{
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(
        KXDesignElementID(KXAppearanceConfig::instance()->whiteLabelStyleDesignElementId()));
    if (style.isValid())
        setDesignStyle(style, KXSpotColor());
}

void KXAutoBookController::applyDefaultStyleToMVD()
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    const KXPage* first = product ? product->pages().value(0) : nullptr;
    if (!first ||
        first->designStyleID() == KXDesignElementID(KXAppearanceConfig::instance()->whiteLabelStyleDesignElementId()))
        return;
    if (taggedFotos().isEmpty() && myRankingController)
        myRankingController->userSetFotoCountTo(myFotiliModel->fotos().size());
    setDesignStyleForWhiteLabel();
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    emit defaultStyleApplied(myFotiliModel->designStyleV2().designElementID());
}

void KXAutoBookController::updateLandMap()
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product || !myFotiliModel->addMap())
        return;
    myFotiliModel->doUpdateLandMapOnly();
    KXMacroListOfCommands macro(product);
    macro.adopt(new KXMacroBuildBook(myFotiliModel, product, myRankingController, nullptr));
    macro.execute();
}

void KXAutoBookController::execute(QUndoCommand* command)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(product);
    macro.add(command);
    macro.execute();
}

void KXAutoBookController::createProposal(const KXAutoBookProposalConfig& config)
{
    const QList<QDir> folders = config.photoSourcePaths();
    for (const QDir& folder : folders)
        onAddFotos(KXFotoSourceNodeInfo(KXFotoSourceNode(folder)).containedPhotos());
    onSelectStyleClick();
    onDesignStyleDropped(config.designStyle(), KXSpotColor());
    editProposal();
    if (!folders.isEmpty())
        KXContentControllerRegistry::fotoSelectionController()->selectNode(KXFotoSourceNode(folders.last()));
}

void KXAutoBookController::updateBookPrice()
{
    if (!myUpdatePriceTimer->isActive())
        myUpdatePriceTimer->start();
}

void KXAutoBookController::updateBookPriceNow()
{
    emit bookPriceHumanReadbleHasCahnged(bookPrice(-999));
    updateCentralWidgetView();
}

void KXAutoBookController::onUserIsChangingPageCount(int pages)
{
    emit bookPriceHumanReadbleHasCahnged(bookPrice(pages));
}

QString KXAutoBookController::bookPrice(int pages) const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return QString();
    const KXArticle article = product->article();
    if (!article.isDefined(PRICE_PRODUCT_CHECK))
        return QString();
    if (pages < 1)
        pages = myFotiliModel->pageCount();
    const KXContentStatistic statistic(myFotiliModel->addMap() ? 1 : 0, estimateVideoCount(), QMap<KXPriceClass, int>());
    KXArticlePriceCalculator calculator(article, pages, KXModelAddOnStatistic(statistic));
    calculator.setSpotColorAddOn(product->spotColor());
    return calculator.unitPrice().fullText(true, false, false) + PRICE_SUFFIX;
}

QString KXAutoBookController::videoAddOnPrice() const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    const KXArticle article = product ? product->article() : KXArticle();
    if (!article.isDefined(PRICE_PRODUCT_CHECK))
        return QString();
    const KXArticle video =
        KXArticleList(article.findDependentArticles(KXArticleClass(KXArticlePriceCalculator::VIDEO_ADD_ON_CLASS))).cheapest();
    return video.minPrice(true).fullText(true, false, false);
}

void KXAutoBookController::updateCentralWidgetView() const
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!isAssistantRunning() || !myNavigationBar || !product)
        return;
    myNavigationBar->updateProductNamHumanReadableText(product->article().name());
    myNavigationBar->updateProductPriceText(bookPrice(-999));
}

void KXAutoBookController::updateSmallPrintedText()
{
    const QString style = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                              .arg(KXAppearanceConfig::instance()->color(LINK_COLOR_ROLE).name());
    const QString hint = KXDialogBase::priceListHint(KXOrderingDetails::instance()->canPointOfSale(), style, QString());
    if (myNavigationBar)
        myNavigationBar->updateSmallPrintedText(hint);
}

void KXAutoBookController::triggerAdvice()
{
    if (myAdviceDelayTimer->isActive())
        myAdviceDelayTimer->stop();
    myAdviceDelayTimer->start();
}

void KXAutoBookController::notifyUserWithProactiveHelpAdvice()
{
    // A change of the face preference reorders the ranking; that is no choice to advise on.
    if (myUserChangedFacePreferences) {
        myUserChangedFacePreferences = false;
        return;
    }
    const KXFotoList fotos = myFotiliModel->fotos();
    const KXFotoList tagged = taggedFotos();
    const int photos = fotos.filterVideos(false).size();
    const int taggedPhotos = tagged.filterVideos(false).size();
    const int videos = fotos.filterVideos(true).size();
    const int estimated = estimateVideoCount();
    const QString lineBreak = QStringLiteral("<br>");

    if (videos == myLastVideoCount) {
        if (estimated == myLastEstimatedVideoCount)
            playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceFotoChoiceChanged, photos, taggedPhotos);
        else
            playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceVideoChoiceChanged, videos, estimated);
    } else if (photos == myLastPhotoCount) {
        playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceVideoChoiceChanged, videos, estimated);
    } else {
        const int photoDifference = photos - myLastPhotoCount;
        const int videoDifference = videos - myLastVideoCount;
        QString text;
        if (photoDifference < 0 && videoDifference < 0)
            text = tr("%1 und %2 aus der%3Auswahlliste entfernt.");
        else if (photoDifference > 0 && videoDifference > 0)
            text = tr("%1 und %2 zur%3Auswahlliste hinzugefügt.");
        if (!text.isEmpty())
            playProactiveAdvice(KXProactiveHelpAdviceFotoChoiceChanged,
                                text.arg(tr("%n Foto(s)", "Achtung plural!!!", qAbs(photoDifference)),
                                         tr("%n Video(s) wurde(n)", "Achtung plural!!!", qAbs(videoDifference)),
                                         lineBreak));
    }
    // Compared with the tagged count before, so that the advice comes once when
    // the tagged photos pass the limit, whatever the list holds besides.
    if (photos > 0 && myLastTaggedPhotoCount <= TAGGED_FOTOS_ADVICE_LIMIT && taggedPhotos > TAGGED_FOTOS_ADVICE_LIMIT)
        playProactiveAdvice(KXProactiveHelpAdviceManyFotosTagged, QString());

    myLastPhotoCount = photos;
    myLastVideoCount = videos;
    myLastEstimatedVideoCount = estimated;
    myLastTaggedPhotoCount = taggedPhotos;
    myLastTaggedVideoCount = tagged.filterVideos(true).size();
}

void KXAutoBookController::playProactiveHelpAdviceForMediaChoise(KXProactiveHelpAdviceEnum advice, int count, int other)
{
    const bool forPhotos = advice == KXProactiveHelpAdviceFotoChoiceChanged;
    const int countBefore = forPhotos ? myLastPhotoCount : myLastVideoCount;
    const int otherBefore = forPhotos ? myLastTaggedPhotoCount : myLastEstimatedVideoCount;
    const QString lineBreak = QStringLiteral("<br>");
    const char* plural = "Bitte Pluralform beachten!!!";
    QString text;
    if (count > countBefore) {
        const int n = count - countBefore;
        KXNumerousTR texts;
        if (forPhotos) {
            texts.cwtr(KXNumerousTR::DEFAULT_NUMBER, tr("%n Fotos wurden zur %1Auswahlliste hinzugefügt.", plural, n));
            texts.cwtr(1, tr("%n Foto wurde zur %1Auswahlliste hinzugefügt.", plural, n));
        } else {
            texts.cwtr(KXNumerousTR::DEFAULT_NUMBER, tr("%n Videos wurden zur %1Auswahlliste hinzugefügt.", plural, n));
            texts.cwtr(1, tr("Ein Video wurde zur %1Auswahlliste hinzugefügt.", plural));
        }
        text = texts.tr(n).arg(lineBreak);
    } else if (count < countBefore) {
        const int n = countBefore - count;
        text = forPhotos ? tr("%n Foto(s) wurde(n) aus der %1Auswahlliste entfernt.", plural, n).arg(lineBreak)
                         : tr("%n Video(s) wurde(n) aus der %1Auswahlliste entfernt.", plural, n).arg(lineBreak);
    } else if (other == otherBefore - 1) {
        text = QStringLiteral("0");
    } else if (other == otherBefore + 1) {
        text = QStringLiteral("1");
    } else if (other > otherBefore) {
        const int n = other - otherBefore;
        text = forPhotos ? tr("%n Foto(s) wurde(n) zur%1Auswahl hinzugefügt.", plural, n).arg(lineBreak)
                         : tr("%n Video(s) wurde(n) zur%1Auswahl hinzugefügt.", plural, n).arg(lineBreak);
    } else if (other < otherBefore) {
        text = tr("%n Foto(s) wurde(n) aus der%1Auswahl entfernt.", plural, otherBefore - other).arg(lineBreak);
    } else {
        return;
    }
    playProactiveAdvice(advice, text);
}

void KXAutoBookController::playProactiveAdvice(KXProactiveHelpAdviceEnum advice, const QString& text) const
{
    KXProactiveHelpTransferContent::registerMetaType();
    KXActionRegistry::instance()->callAssistantProactiveHelp(
        QVariant::fromValue(KXProactiveHelpTransferContent(advice, text)));
}

void KXAutoBookController::onTriedToAddZeroFotoList() const
{
    playProactiveAdvice(KXProactiveHelpAdviceZeroFotosAdded, QString());
}

// ---- end of book building, proposals, price and advice
