// The book assistant's controller: its construction, the wiring of its models and widgets, and the
// queries. Its other parts are beside it: Navigation, Choices, BookBuilding and PriceAndAdvice.

#include "KXAutoBookController.h"

#include "KXApplicationController.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookRankingController.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookSettings.h"
#include "KXAutoBookStateController.h"
#include "KXCSSSkinManager.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXFotoSafeContainer.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXPhotoAnalysisCache.h"
#include "KXPhotoFunController.h"

#include <QStateMachine>
#include <QTimer>

namespace {
const int PRICE_DELAY_MS = 500;
const int ADVICE_DELAY_MS = 100;
using InvokedFrom = KXAutoBookInvokedFromState::State;
}

// By these bounds alone, 40 photos would take between 5 pages (8 on each) and 40 pages (1 on
// each).
const KXRealRange KXAutoBookController::myFotosPerPageRange(1.0, 8.0);

KXAutoBookController::KXAutoBookController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoBookController"));
    createFotiliModel();
    // It gets no parent, so the destructor has to delete it; the two timers below are children of
    // the controller and go with it.
    myStateController = new KXAutoBookStateController();
    myUpdatePriceTimer = new QTimer(this);
    myUpdatePriceTimer->setObjectName(QStringLiteral("priceDelay"));
    // Starting a QTimer that is already running begins its interval anew, so a burst of starts
    // within 500 ms ends in one price update. The advice timer works alike with 100 ms.
    myUpdatePriceTimer->setSingleShot(true);
    myUpdatePriceTimer->setInterval(PRICE_DELAY_MS);
    connect(myUpdatePriceTimer, &QTimer::timeout, this, &KXAutoBookController::updateBookPriceNow);
    myAdviceDelayTimer = new QTimer(this);
    myAdviceDelayTimer->setObjectName(QStringLiteral("adviceDelay"));
    myAdviceDelayTimer->setSingleShot(true);
    myAdviceDelayTimer->setInterval(ADVICE_DELAY_MS);
    connect(myAdviceDelayTimer, &QTimer::timeout, this, &KXAutoBookController::notifyUserWithProactiveHelpAdvice);
    setupControllerConnections();
}

// Each call makes a timer of its own, so a later call does not replace one still waiting. If the
// controller is destroyed first, the child timer goes too and the slot is not called.
void KXAutoBookController::callAfter(int milliseconds, void (KXAutoBookController::*slot)())
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, slot);
    // The timer must not be deleted while its own signal is still being delivered, so it is left
    // to the event loop.
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(milliseconds);
}

// The ranking controller was handed the book model, so it goes before the model does. It is still
// null when run() was never called, which delete accepts.
KXAutoBookController::~KXAutoBookController()
{
    delete myRankingController;
    delete myStateController;
    delete myFotiliModel;
}

// Makes the assistant's own book model and listens to both the book and its photo list. Where one
// signal has two slots here, Qt calls them in the order of their connection, so swapping lines
// changes which reaction comes first.
void KXAutoBookController::createFotiliModel()
{
    myFotiliModel = new KXFotiliModel(KXArticle(), 0);
    KXFotiliModel* book = myFotiliModel;
    KXFotiliFotoListModel* fotos = book->fotoListModel();
    connect(fotos, &KXFotiliFotoListModel::modelHasContent, this, &KXAutoBookController::onFotoListModelHasContent);
    // A new ranking is handled first and the book marked for rebuilding after that; for
    // countImagesChanged below the order is the other way round.
    connect(fotos, &KXFotiliFotoListModel::rankingNumbersChanged, this, &KXAutoBookController::onRankedFotosChanged);
    connect(fotos, &KXFotiliFotoListModel::rankingNumbersChanged, this, &KXAutoBookController::markToRebuildBook);
    connect(book, &KXFotiliModel::fotoCountChanged, this, &KXAutoBookController::onModelFotoCountChange);
    connect(book, &KXFotiliModel::pageCountChanged, this, &KXAutoBookController::onModelPageCountChange);
    connect(book, &KXFotiliModel::addLocrMapChanged, this, &KXAutoBookController::onModelAddLocrMapChange);
    connect(book, &KXFotiliModel::bookTitleChanged, this, &KXAutoBookController::onModelBookTitleChange);
    // The signal is passed on under the same name to the controller's own listeners before the map
    // option is decided.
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
    // The connection above reports later changes of the setting, so its present value has to be
    // handed over once by hand.
    fotos->setAutoSortOption(settings->sortOption());
}

void KXAutoBookController::setupControllerConnections()
{
    // The controller listens to its own signal, so emitting styleChoosen also runs the handling
    // for leaving the photo tab.
    connect(this, &KXAutoBookController::styleChoosen, this, &KXAutoBookController::onFotoTabLeaved);
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXAutoBookController::onProgramModeChange);
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXAutoBookController::updateSmallPrintedText);
}

// Call this once for each bar: the connections are not unique, so the same bar given twice would
// run its slots twice for one click.
void KXAutoBookController::setSuperNavigationBar(KXAutoBookNavigationBar* bar)
{
    myNavigationBar = bar;
    connect(bar, &KXAutoBookNavigationBar::prevClicked, this, &KXAutoBookController::onPrevClick);
    connect(bar, &KXAutoBookNavigationBar::nextClicked, this, &KXAutoBookController::onNextClick);
    connect(bar, &KXAutoBookNavigationBar::editProposalButtonClicked, this, &KXAutoBookController::editProposal);
}

// Can be called again with a new screen. Connections that have the old screen as sender or
// receiver vanish with it, but those between the controller and longer-lived objects stay, which
// is why they are made with Qt::UniqueConnection. The screen must not be null, since it is used at
// once.
void KXAutoBookController::setScreenImages(KXAutoBookScreenImages* screen)
{
    myScreenImages = screen;
    KXFotiliFotoListModel* fotos = myFotiliModel->fotoListModel();
    screen->setFotoListModel(fotos);
    connect(screen, &KXAutoBookScreenImages::fotosToBeAdded, this, &KXAutoBookController::onAddFotos);
    connect(screen, &KXAutoBookScreenImages::fotosToBeRemoved, this, &KXAutoBookController::onRemoveFotos);
    connect(screen, &KXAutoBookScreenImages::minimumStarsChanged, this,
            &KXAutoBookController::onUserMinimumStarsChange);
    // The receiver is the screen itself, so a new screen needs this connection afresh and no
    // duplicate arises from the old one.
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
    // The controller's signal goes straight to the screen, so whoever emits it need not know
    // whether a screen is set.
    connect(this, &KXAutoBookController::safeContainerChanged, screen, &KXAutoBookScreenImages::onSafeContainerChanged);
}

void KXAutoBookController::setCentralWidget(KXAutoBookCentralWidget* widget)
{
    myCentralWidget = widget;
    connect(widget, &KXAutoBookCentralWidget::bookTitleChanged, this, &KXAutoBookController::onUserBookTitleChange);
    connect(widget, &KXAutoBookCentralWidget::designStyleDroppedOnWorkInstruction, this,
            &KXAutoBookController::onDesignStyleDropped);
    // The same slot also serves the button of the navigation bar, so both buttons start the
    // editing in one way.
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
    // The controller joins here and not in its constructor, so listeners added before run() are
    // registered ahead of it.
    addAutoBookStateListener(this);
    // This has to come before the state controller's run() below, which receives the ranking
    // controller as an argument.
    createRankingController();
    // Queued, so the price update runs from the event loop after the emitting code has returned,
    // not in the middle of it.
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::priceMayHaveChanged, this,
            &KXAutoBookController::updateBookPrice, Qt::QueuedConnection);
    myStateController->run(this, myRankingController);
}

namespace {

// The ranking sees the photos through their analysis; videos have none.
QVector<KXPhotoAnalysis> analysedFacts(const KXFotoList& fotos, bool complete)
{
    QStringList paths;
    for (const KXFoto& foto : fotos) {
        if (!foto.isVideo())
            paths << foto.path();
    }
    // The loop below relies on getting one analysis for each path, in the order of the paths.
    const QVector<KXPhotoAnalysis> analyses = KXPhotoAnalysisCache::instance()->analysesOf(paths, complete);
    QVector<KXPhotoAnalysis> facts;
    facts.reserve(fotos.size());
    // Counts photos alone, while the loop runs over videos too. For photo A, video V and photo B
    // the paths are A and B, and the facts become analysis 0, an empty analysis and analysis 1.
    int next = 0;
    for (const KXFoto& foto : fotos) {
        KXPhotoAnalysis one = foto.isVideo() ? KXPhotoAnalysis() : analyses.at(next++);
        // Set for videos as well, so that an empty analysis can still be matched to its file. The
        // result keeps the length and order of the given list.
        one.id = foto.path();
        facts << one;
    }
    return facts;
}

}

// Builds the ranking and ties it to its sources and to the controller. The ranking reports its
// wishes for photo and page counts as signals, and the slots of this controller take them up.
void KXAutoBookController::createRankingController()
{
    myRankingController = new KXAutoBookRankingController(
        myFotiliModel, myFotosPerPageRange, KXPhotoFunController::instance()->currentSafeContainer(), this);
    KXAutoBookRankingController* ranking = myRankingController;
    // A free function without state of its own, so the ranking can call it whenever it needs facts
    // without depending on the controller's lifetime.
    ranking->setFactsSource(&analysedFacts);
    // Face-aware positioning places the photos by the faces the analysis found.
    KXOperationMoveContentToOptimumPositions::setSubjectSource([](const KXFoto& foto) {
        // value(0) gives an empty analysis when the cache returns an empty list, where at(0) would
        // read out of range. The lambda captures nothing, so it stays valid after this controller
        // is gone.
        const KXPhotoAnalysis analysis = KXPhotoAnalysisCache::instance()->analysesOf({foto.path()}, false).value(0);
        return KXOperationMoveContentToOptimumPositions::Subject{QSizeF(analysis.width, analysis.height),
                                                                 analysis.faces};
    });
    // Analyses that arrive later reach the ranking this way, so it can take up facts that were not
    // there when it first asked.
    connect(KXPhotoAnalysisCache::instance(), &KXPhotoAnalysisCache::analysed, ranking,
            &KXAutoBookRankingController::onFactsChanged);
    connect(ranking, &KXAutoBookRankingController::changeFotoCountTo, this, &KXAutoBookController::onFotoCountChanged);
    connect(ranking, &KXAutoBookRankingController::changePageCountTo, this, &KXAutoBookController::onPageCountChanged);
    connect(ranking, &KXAutoBookRankingController::changeFotoCountAsManuallyRankedItemsChanged, this,
            &KXAutoBookController::onFotoCountChangeAsManuallyRankedItemsChanged);
    // The screen's signals are tied to the ranking at this point, which is why setScreenImages()
    // must come before run(). Without a screen the ranking still works, just without these user
    // inputs.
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

// Asks the state machine first, by the signal that belongs to the request, and then checks whether
// the invoked-from region really followed. The value is set by hand where it did not.
void KXAutoBookController::setRunning(bool running)
{
    // Stopping does not clear this flag; isAssistantRunning() turns false then because the state
    // is back at NotStarted.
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
    // Reached when state and request disagree: a start is wanted while NotStarted still holds
    // (true and true), or a stop while it does not (false and false). A start that the machine has
    // already carried out compares true with false and has returned above.
    const InvokedFrom::Value value = running ? InvokedFrom::EditorNewProposal : InvokedFrom::NotStarted;
    myStateController->setInvokedFromState(value);
    // Before run() the controller is not among the listeners, so it has to take the value itself,
    // or isState() would go on answering from the old one.
    if (!myStateController->listeners().contains(this))
        setState(value);
}

// ---- queries

KXAutoBookNavigationBar* KXAutoBookController::superNavigationBar() const
{
    // Null before the setter was called and again once the bar is destroyed, since the member is a
    // QPointer; callers must check. The same holds for the two getters that follow.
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

// Both conditions are needed: the editor must be active and the state machine must have left
// NotStarted.
bool KXAutoBookController::isAssistantRunning() const
{
    return myEditorActive && !isState(InvokedFrom::NotStarted);
}

void KXAutoBookController::removeSelectedFotos()
{
    // The selection belongs to the screen, so without one there is nothing to remove and the call
    // does nothing.
    if (myScreenImages)
        myScreenImages->removeSelectedFotos();
}

// Asks the application-wide controller each time instead of keeping a copy here that would have to
// be kept in step.
int KXAutoBookController::lastRaisedTab() const
{
    return KXPhotoFunController::instance()->lastRaisedTabType();
}
