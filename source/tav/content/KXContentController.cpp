/*
 * Keeps one content pane in step with the editor and the user: article, page type, scene,
 * categorisation and keyword go into the list model, and a new filter is built from them. Most
 * setters return early on an unchanged value and otherwise call updateAll(), which gathers
 * requests on a timer before updateAllNow() sets the filter, announces the categories and asks for
 * the actions to be checked. Beside this, a pool task asks the download portal whether it has
 * more, and its answer returns as a signal that shows or hides the button. The update guard for
 * categorisations is shared by all panes.
 */
#include "KXContentController.h"

#include "KXBasisSettings.h"
#include "KXContentCommon.h"
#include "KXContentFilterParameter.h"
#include "KXContentListModel.h"
#include "KXDesignStyleRegistry.h"
#include "KXDlpController.h"
#include "KXDlpDesignElementModel.h"
#include "KXEditorSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXJigType.h"
#include "KXListView.h"
#include "KXLogger.h"
#include "KXMainWindowHandle.h"
#include "KXModel.h"
#include "KXModelBaseSettings.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXRecycleBinController.h"
#include "KXScene.h"
#include "KXTemplateFilterAbstract.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"
#include <QUndoStack>
#include <QWidget>

#include <QSemaphore>
#include <algorithm>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const int UPDATE_DELAY_MS = 500;
const int PORTAL_RETRY_MS = 1500;
// Two bits, tested as a mask: a page type with either one counts, as 0x200 & 0x300 is not zero.
const int COVER_PAGE_TYPES = 0x300;
const int CLIPARTS_JIG = 2;
const int THEME_CONTENTS_JIG = 4;
// The bits 0x1000, 0x800 and 4, so the mask takes in THEME_CONTENTS_JIG but not CLIPARTS_JIG.
const int STYLE_JIGS = 0x1804;

using KXContentCommon::oneCategory;

// Its own name: a unity batch may put this source beside another pane's.
KXPhotoFunController* paneEditor()
{
    // Null while there is no editor, so callers test the result before they go on to the model or
    // the scene.
    return KXPhotoFunController::exists() ? KXPhotoFunController::instance() : nullptr;
}
}

KXContentController::KXContentController(KXContentListModel* theModel, const KXJigType& theJigType)
    : myModel(theModel), myJigType(theJigType)
{
    // Single shot, because updateAll() starts it anew for each burst of changes and one run must
    // serve the whole burst.
    myUpdateTimer.setSingleShot(true);
    connect(&myUpdateTimer, &QTimer::timeout, this, &KXContentController::updateAllNow);
    KXDlpController* portal = KXDlpController::instance();
    connect(this, &KXContentController::downloadMore, portal, &KXDlpController::startDownloadMore);
    // The portal's signal is passed on as the pane's own, to which the handler below is connected.
    connect(portal, &KXDlpController::dlpDialogFinished, this, &KXContentController::onDlpDialogFinished);
    // What came from the portal shows in the list (a template pane jumps to
    // it), and the button stays only while the portal has more.
    connect(this, &KXContentController::onDlpDialogFinished, this, [this] {
        updateAll();
        emit checkDownloadPortalHasElementsToDownload();
    });
    // Queued, so that the check starts from the event loop, after the setter that asked for it has
    // finished. In setArticle() the button can thus be hidden first and shown again by the answer.
    connect(this, &KXContentController::checkDownloadPortalHasElementsToDownload, this,
            &KXContentController::onCheckDownloadPortalHasElementsToDownload, Qt::QueuedConnection);
    // The watcher lives in the controller's thread, so the result of the pool task is taken up
    // there.
    connect(&myDownloadPortalWatcher, &QFutureWatcher<bool>::finished, this,
            &KXContentController::checkDownloadPortalDone);
    // Starts without a type or an article; tryToFindSuggestionsForKeyword() supplies both before a
    // search.
    myDlpDesignElementModel = new KXDlpDesignElementModel(this, KXDlpType(), KXArticle::null());
    connect(myDlpDesignElementModel, &KXDlpDesignElementModel::offerSuffegstions, this,
            &KXContentController::offerSuggestions);
    connect(myDlpDesignElementModel, &KXDlpDesignElementModel::designElementIdsForKeywordFound, this,
            &KXContentController::onKeywordSuggestionFound);
}

KXContentController::~KXContentController()
{
    // The pool tasks hold this object's pointer. Waiting for all that are still kept, not just the
    // one the watcher follows, stops a task from running on after the controller is gone.
    for (QFuture<bool>& check : myPortalChecks)
        check.waitForFinished();
    // The controller owns the model it was given; whoever passed it in must not delete it too.
    delete myModel;
}

int KXContentController::pageType() const
{
    return myModel->pageType();
}

KXArticle KXContentController::article() const
{
    return myModel->article();
}

KXCategorization KXContentController::selectedCategorization() const
{
    return myModel->categorization();
}

KXTemplateContext KXContentController::templateContext() const
{
    return myModel->templateContext();
}

QString KXContentController::keyword() const
{
    return myModel->searchKeyword();
}

QString KXContentController::initialSearchText() const
{
    return tr("Objektnummer");
}

// ------------------------------------------------------------------ editor

void KXContentController::wireController(KXPhotoFunController* theController, const char*)
{
    // Without an editor nothing is connected; navigation and canvas are likewise optional, and
    // only their own connections drop out.
    if (!theController)
        return;
    connect(theController, &KXPhotoFunController::articleChanged, this, &KXContentController::setArticle);
    if (KXPageNavigationController* navigation = theController->pageNavigationController()) {
        connect(navigation, &KXPageNavigationController::layoutAndBackgroundPageTypeChanged, this,
                &KXContentController::setPageType);
        connect(navigation, &KXPageNavigationController::currentSceneChanged, this,
                &KXContentController::adjustToNewScene);
    }
    connect(theController, &KXPhotoFunController::checkDesignElementFittingToStyle, this,
            &KXContentController::adjustToChangedCurrentScene);
    if (KXGraphicsPagesView* canvas = theController->graphicsPagesView())
        connect(canvas, &KXGraphicsPagesView::numberOfImageAreasChanged, this,
                &KXContentController::setNumberOfImageAreas);
    connect(theController, &KXPhotoFunController::assistantIsRunning, this,
            &KXContentController::onAssistantIsRunningChanged);
    // Connected before the pane's own slot: on a direct call the model knows the new colour by the
    // time the pane announces it.
    connect(theController, &KXPhotoFunController::spotColorChanged, myModel, &KXContentListModel::onSpotColorChanged);
    connect(theController, &KXPhotoFunController::spotColorChanged, this, &KXContentController::onSpotColorChanged);
}

KXScene* KXContentController::currentScene() const
{
    // A scene is returned only when both editor and model exist, so a caller holding one may use
    // paneEditor()->model() without testing again.
    KXPhotoFunController* photoFun = paneEditor();
    return photoFun && photoFun->model() ? photoFun->currentScene() : nullptr;
}

void KXContentController::setArticle(const KXArticle& theArticle)
{
    // A repeated article stops here, which spares the list a refresh and the portal another check.
    if (myModel->article() == theArticle)
        return;
    myModel->setArticle(theArticle);
    updateAll();
    updateSpotColorCategories();
    emit showChangeDesignButton(theArticle.showChangeDesignButton() && theArticle.hasAssistant());
    emit preferedIconSizeChanged(preferedIconSize());
    emit setCssSheetSelectorInvisible(theArticle.hasArticleClass(KXArticleClass(0x3FD8)));
    // This pane's button goes away at once and comes back only if the check requested below says
    // so.
    if (myJigType == THEME_CONTENTS_JIG)
        emit showDownloadMore(false);
    emit checkDownloadPortalHasElementsToDownload();
}

void KXContentController::setPageType(int thePageType)
{
    if (myModel->pageType() == thePageType)
        return;
    myModel->setPageType(thePageType);
    updateAll();
    updateSpotColorCategories();
    emit preferedIconSizeChanged(preferedIconSize());
    emit checkDownloadPortalHasElementsToDownload();
}

QSize KXContentController::preferedIconSize() const
{
    // The width is fixed and the height follows from the ratio of width to height, cut to whole
    // pixels: a ratio of 1.5 gives 150 x 100. The ratio must not be zero.
    return QSize(150, static_cast<int>(150 / preferedIconRatio()));
}

void KXContentController::adjustToNewScene(KXScene* theScene)
{
    // Both ways out of this method refresh the pane, so a refresh put off while it was hidden is
    // settled here.
    myStale = false;
    // The scene is the one already known: the categories are announced at once, while the filter
    // stays as it is.
    if (theScene == myCurrentScene) {
        updateCategoriesNow();
        return;
    }
    // Stored before the update, so that the next call with this scene takes the short way above.
    myCurrentScene = theScene;
    updateAll();
}

void KXContentController::adjustToChangedCurrentScene()
{
    // A macro that restyles many pages asks once per page: after the first,
    // the refresh at its end covers them, without looking up the editor.
    if (myAdjustAfterMacro && myMacroUndo && myMacroUndo->isRecording())
        return;
    KXPhotoFunController* photoFun = paneEditor();
    KXUndoController* undo = photoFun && photoFun->model() ? photoFun->model()->undoController() : nullptr;
    // While a macro records, the scene is still changing. The refresh is put off to
    // adjustAfterMacro() instead of being run for each step.
    if (undo && undo->isRecording()) {
        // The undo stack moves on when the outermost macro ends.
        if (!myAdjustAfterMacro) {
            // The connection handle doubles as the mark that the pane is waiting: while it is set,
            // no second connection is made and one macro leads to one refresh.
            myAdjustAfterMacro =
                connect(undo->stack(), &QUndoStack::indexChanged, this, &KXContentController::adjustAfterMacro);
            myMacroUndo = undo;
        }
        return;
    }
    adjustToNewScene(currentScene());
}

// Runs when the undo stack's index moves, and ends the wait that adjustToChangedCurrentScene()
// began.
void KXContentController::adjustAfterMacro()
{
    // The controller whose macro the pane waits for, found when it began to.
    if (myMacroUndo && myMacroUndo->isRecording())
        return;
    // Cut and reset before the refresh, so that later index changes do not come here and the next
    // macro can set up a wait of its own.
    disconnect(myAdjustAfterMacro);
    myAdjustAfterMacro = {};
    myMacroUndo = nullptr;
    // Of the dock's panes mostly one is shown: the others look when they are.
    if (!isShown()) {
        myStale = true;
        return;
    }
    adjustToNewScene(currentScene());
}

void KXContentController::addView(QWidget* theView)
{
    if (!theView)
        return;
    // Views destroyed in the meantime have left null pointers behind; they are dropped before the
    // new one is added.
    myViews.removeAll(QPointer<QWidget>());
    myViews << theView;
    // Lets eventFilter() see the view being shown, the moment at which a postponed refresh is made
    // up for.
    theView->installEventFilter(this);
}

// One visible view is enough. With no living view at all the pane counts as shown, because no Show
// event would ever come to make up for a postponed refresh.
bool KXContentController::isShown() const
{
    bool anyView = false;
    for (const QPointer<QWidget>& view : myViews) {
        if (!view)
            continue;
        if (view->isVisible())
            return true;
        anyView = true;
    }
    return !anyView;
}

bool KXContentController::eventFilter(QObject* theWatched, QEvent* theEvent)
{
    // adjustToNewScene() clears the mark, so showing the view again without a new change refreshes
    // nothing. The event itself goes on to the view as usual.
    if (theEvent->type() == QEvent::Show && myStale)
        adjustToNewScene(currentScene());
    return QObject::eventFilter(theWatched, theEvent);
}

void KXContentController::setNumberOfImageAreas(int theNumber)
{
    // The setting holds back only changes that come from the editor;
    // setNumberOfImageAreasDirectly() takes effect regardless of it.
    if (KXEditorSettings::instance()->keepLayoutOnPageChange())
        return;
    setNumberOfImageAreasDirectly(theNumber);
}

void KXContentController::setNumberOfImageAreasDirectly(int theNumber)
{
    if (theNumber == myNumberOfImageAreas)
        return;
    myNumberOfImageAreas = theNumber;
    updateAll();
    emit changeToNumberOfImageAreas(theNumber);
}

void KXContentController::onAssistantIsRunningChanged(bool)
{
    // Runs when the assistant starts and when it stops, and without the timer's delay, so the
    // value passed does not matter.
    updateAllNow();
}

// ------------------------------------------------------------------ categories

KXThematicCategorySet KXContentController::selectedCategories() const
{
    return myModel->categorization().value(1);
}

void KXContentController::setSelectedCategories(const KXThematicCategorySet& theCategories)
{
    setSelectedCategorization(1, theCategories);
}

void KXContentController::setPrimaryCategories(const KXThematicCategorySet& theCategories)
{
    // "All" is stored as an empty set, meaning no restriction under this type, rather than as a
    // category to be matched. Spot colours below are treated the same way.
    setSelectedCategorization(16, theCategories.containsCategoryAll() ? KXThematicCategorySet() : theCategories);
}

void KXContentController::setSelectedSpotColorCategories(const KXThematicCategorySet& theCategories)
{
    setSelectedCategorization(8, theCategories.containsCategoryAll() ? KXThematicCategorySet() : theCategories);
}

void KXContentController::setSelectedTemplateCategoryGroup(const KXThematicCategorySet& theCategories)
{
    setSelectedCategorization(2, theCategories);
}

void KXContentController::setSelectedCategorization(int theType, const KXThematicCategorySet& theCategories)
{
    // Works on a copy so that only the one type is replaced and the choices under the other types
    // stay.
    KXCategorization copy = myModel->categorization();
    copy.insert(theType, theCategories);
    setSelectedCategorization(copy);
}

void KXContentController::setSelectedCategorization(const KXCategorization& theCategorization)
{
    // One permit for every pane of the process: an update that reaches a
    // categorisation again (on any pane) must not update once more.
    static QSemaphore currentlyUpdating(1);
    const KXCategorization current = myModel->categorization();
    if (theCategorization == current)
        return;
    // A type this pane does not filter by is taken out before anything is stored, so it cannot
    // narrow the list unnoticed.
    KXCategorization copy = theCategorization;
    if (!filterByCategoryTypeEnabled(2))
        copy.remove(2);
    if (!filterByCategoryTypeEnabled(1))
        copy.remove(1);
    // Compared again after the removal: if type 2 is switched off and the call differs from the
    // current state only by an entry under 2, nothing has changed and no update is due.
    if (copy == current)
        return;
    // Stored before the permit is asked for: a nested call still leaves its categorisation in the
    // model, and only its update is dropped.
    myModel->setCategorization(copy);
    // Does not wait for the permit. Waiting would lock up the thread, as the holder is a caller
    // further up the same stack.
    if (currentlyUpdating.tryAcquire(1)) {
        updateAll();
        currentlyUpdating.release(1);
    } else {
        qInfo().noquote() << "Update fällt aus wegen Endlosrekursion";
    }
}

void KXContentController::emitUserChangedCategory(const QString& theCategory)
{
    KXLogger::instance()->legacyLog(QStringLiteral("TWES NAME:%1 ACTION:showCategory VALUE:%2")
                                        .arg(KXJigTypeInfo::encode(myJigType), theCategory));
    // Suggestions and keyword belong to the search in the category being left. They are cleared
    // before the signal, so that a listener who filters for the new category does not still meet
    // the old search.
    myKeywordSuggestionIDs.clear();
    myModel->setSearchKeyword(QString());
    emit resetSearchKeyword();
    emit userChangedCategory(KXThematicCategory(theCategory, QString()));
}

KXThematicCategorySet KXContentController::availableCategories() const
{
    KXThematicCategorySet categories = availableCategoriesInternal();
    // Embossing is not offered among the cliparts of a page whose type has one of the cover bits;
    // other panes keep it.
    if ((myModel->pageType() & COVER_PAGE_TYPES) && myJigType == CLIPARTS_JIG)
        categories.subtract(oneCategory(KXThematicCategory::emboss()));
    categories.subtract(prohibitedSpotColors());
    return categories;
}

// An empty set means nothing is forbidden. That is also the answer without a valid article or an
// open product, and when the artwork restrictions are released.
KXThematicCategorySet KXContentController::prohibitedSpotColors() const
{
    if (!myModel->article().isValid() || KXModelBaseSettings::instance()->releaseArtworkRestrictions())
        return KXThematicCategorySet();
    KXPhotoFunController* photoFun = paneEditor();
    KXModel* product = photoFun ? photoFun->model() : nullptr;
    if (!product)
        return KXThematicCategorySet();
    // The last argument is true for panes outside STYLE_JIGS: for cliparts 2 & 0x1804 is 0, which
    // gives true; for theme contents 4 & 0x1804 is 4, which gives false.
    return product->prohibitedSpotColors(KXPageType(myModel->pageType()), (myJigType & STYLE_JIGS) == 0);
}

// Unlike prohibitedSpotColors(), this says no when article or product is lacking, so no spot
// colours are offered before there is something to judge by.
bool KXContentController::isSpotColorAllowedHere() const
{
    if (!myModel->article().isValid())
        return false;
    KXPhotoFunController* photoFun = paneEditor();
    KXModel* product = photoFun ? photoFun->model() : nullptr;
    return product && KXPageType(myModel->pageType()).isSpotColorAllowed(product->allowedSpotColors(true))
           && product->spotColorFeatureAvailable();
}

KXThematicCategorySet KXContentController::availableSpotColorCategories() const
{
    KXThematicCategorySet result;
    if (!isSpotColorAllowedHere())
        return result;
    // The internal list may hold other categories as well. Only spot colours are taken over, and
    // those forbidden on this page type are removed afterwards.
    for (const KXThematicCategory& category : availableSpotColorCategoriesInternal()) {
        if (category.isSpotColorCategory())
            result.insert(category);
    }
    result.subtract(prohibitedSpotColors());
    return result;
}

void KXContentController::updateSpotColorCategories()
{
    if (mySpotColorCategoriesUpdated)
        return;
    mySpotColorCategoriesUpdated = true;
    const KXThematicCategorySet available = availableSpotColorCategories();
    // The box is hidden when there is nothing to choose, and also when the selected categories are
    // spot colours only, where it would ask for the same thing twice.
    const bool offered = !available.isEmpty() && !selectedCategories().containsOnlySpotColorCategories();
    emit availableSpotColorCategoriesChanged(available);
    emit forceSpotColorCategoryComboBoxInvisible(!offered);
    if (offered) {
        if (KXScene* scene = currentScene())
            emit spotColorChanged(paneEditor()->model()->spotColor(), scene->isSpotColorOnly());
    }
}

void KXContentController::onSpotColorChanged(const KXSpotColor& theSpotColor)
{
    KXScene* scene = currentScene();
    // Without a scene the colour is still announced, with the flag for a scene in spot colour only
    // set to false.
    emit spotColorChanged(theSpotColor, scene && scene->isSpotColorOnly());
}

// ------------------------------------------------------------------ updates

bool KXContentController::setUpdateAllImmediately(bool theImmediately)
{
    // The former setting is returned so that a caller can switch for a while and put it back
    // afterwards.
    const bool previous = myUpdateAllImmediately;
    myUpdateAllImmediately = theImmediately;
    // An update still waiting on the timer is run now. The timer is stopped first, or the same
    // update would come a second time.
    if (theImmediately && myUpdateTimer.isActive()) {
        myUpdateTimer.stop();
        updateAllNow();
    }
    return previous;
}

void KXContentController::updateAll()
{
    if (myUpdateAllImmediately) {
        updateAllNow();
        return;
    }
    QMutexLocker lock(&myUpdateMutex);
    // Starting a running timer begins its delay anew: calls at 0, 300 and 600 ms give one update
    // at about 1100 ms, not three.
    myUpdateTimer.start(UPDATE_DELAY_MS);
}

void KXContentController::updateAllNow()
{
    // The filter comes first and the signal for the actions last, so that whoever checks the
    // actions finds the new filter in the model.
    updateFilter();
    updateCategoriesNow();
    emit pleaseCheckActions();
}

void KXContentController::updateCategoriesNow()
{
    emit availableCategoriesChanged(availableCategories());
}

void KXContentController::updateCategories()
{
    updateCategoriesNow();
}

KXDesignStyle KXContentController::styleOfCurrentScene() const
{
    KXScene* scene = currentScene();
    if (!scene)
        return KXDesignStyle();
    // The first page with a design style decides for the whole scene; pages after it are not
    // looked at. Without a scene or a styled page the result is an empty style.
    for (const KXPage* page : scene->pages()) {
        if (page->hasDesignStyle())
            return KXDesignStyleRegistry::instance()->findStyleByDesignElementId(page->designStyleID());
    }
    return KXDesignStyle();
}

KXDesignElementIDSet KXContentController::designElementIDsOfStyleContent(const KXDesignStyle& theStyle) const
{
    return theStyle.requiredDesignElementIDs();
}

void KXContentController::updateFilter()
{
    // The designs the style requires and those suggested for the keyword go to the filter as one
    // set; a design found in both counts once.
    KXDesignElementIDSet ids = designElementIDsOfStyleContent(styleOfCurrentScene());
    ids.unite(myKeywordSuggestionIDs);
    myModel->setFilter(createFilter(myModel->categorization(), ids));
}

KXContentFilterParameter KXContentController::createFilterParameter(const KXCategorization& theCategorization) const
{
    // The categorisation is an argument, while the rest is read from the model. A filter can
    // therefore be built for a categorisation other than the selected one.
    return KXContentFilterParameter(myModel->templateContext(), theCategorization, myModel->searchKeyword(),
                                    myModel->checkBasicDesigns());
}

// ------------------------------------------------------------------ download portal

KXDlpType KXContentController::downloadType() const
{
    KXDlpType type = KXJigTypeInfo::dlpType(myJigType);
    // No portal type belongs to this pane. It is returned before the cover bit is added, since
    // 0x100 alone would no longer read as "none".
    if (type == 0)
        return type;
    KXPhotoFunController* photoFun = paneEditor();
    const QList<KXPage*> visible = photoFun && photoFun->model() ? photoFun->visiblePages() : QList<KXPage*>();
    // Of the visible pages the first decides whether the cover bit is added; with no editor or no
    // visible page it is left out.
    if (!visible.isEmpty() && visible.first()->isType(COVER_PAGE_TYPES))
        type |= 0x100;
    return type;
}

void KXContentController::onCheckDownloadPortalHasElementsToDownload()
{
    // Returns without a signal, so the button keeps the state it has.
    if (articleHasDownloadMoreDesigns(myModel->article()))
        return;
    const KXBasisSettings* basis = KXBasisSettings::instance();
    // In these two modes the button is shown without asking the portal.
    if (basis->hasRunOption(KXProgramOption::MasterMode) || basis->hasRunOption(KXProgramOption::DeveloperMode)) {
        emit showDownloadMore(true);
        return;
    }
    // The pool task gets the article and the type as values: it touches
    // nothing of the GUI thread.
    const KXArticle theArticle = myModel->article();
    const KXDlpType type = downloadType();
    const QFuture<bool> check = QtConcurrent::run(QThreadPool::globalInstance(), [this, theArticle, type] {
        return isSomethingInDownloadPortal(theArticle, type);
    });
    // Finished checks are dropped so that the list does not grow with each article or page change;
    // those still running stay for the destructor to wait for.
    myPortalChecks.erase(std::remove_if(myPortalChecks.begin(), myPortalChecks.end(),
                                        [](const QFuture<bool>& each) { return each.isFinished(); }),
                         myPortalChecks.end());
    myPortalChecks << check;
    // The watcher follows the newest check. An older one still running goes on to its end, but its
    // answer for the former article or page no longer reaches the button.
    if (check != myDownloadPortalWatcher.future())
        myDownloadPortalWatcher.setFuture(check);
}

bool KXContentController::isSomethingInDownloadPortal(const KXArticle& theArticle, KXDlpType theType) const
{
    const KXCheckDlpResult result = KXDlpController::instance()->dlpTypeAvailable(theArticle, theType, false, QString());
    // The portal cannot say yet: the value returned below serves for now, and a new check is asked
    // for after PORTAL_RETRY_MS. That check reads article and type afresh, so it follows any
    // change made meanwhile.
    if (!result.isAvailableKnown()) {
        // The retry is armed in the controller's thread, never in the pool's.
        auto* self = const_cast<KXContentController*>(this);
        // With the controller as context, the queued call and the timer lapse if it is destroyed
        // before they are due.
        QMetaObject::invokeMethod(self, [self] {
            QTimer::singleShot(PORTAL_RETRY_MS, self, [self] { emit self->checkDownloadPortalHasElementsToDownload(); });
        }, Qt::QueuedConnection);
    }
    return result.isAvailable();
}

void KXContentController::checkDownloadPortalDone()
{
    myDownloadPortalWatcher.waitForFinished();
    emit showDownloadMore(myDownloadPortalWatcher.future().result());
}

bool KXContentController::articleHasDownloadMoreDesigns(const KXArticle& theArticle) const
{
    if (!theArticle.isValid() || !theArticle.hasArticleClass(KXArticleClass(6)))
        return false;
    KXCategorization probe;
    // The probe carries over only the choice under type 4, so the categories the user has selected
    // do not affect the answer.
    probe.insert(4, myModel->categorization().value(4));
    // The filter is needed for this one query and belongs to this function, which frees it on each
    // way out.
    std::unique_ptr<KXContentFilterAbstract> filter(createFilter(probe, KXDesignElementIDSet()));
    // A pane whose filter is not one for templates cannot ask the template registry and answers
    // no.
    const auto* templateFilter = dynamic_cast<const KXTemplateFilterAbstract*>(filter.get());
    if (!templateFilter)
        return false;
    const KXTemplateList templates = KXTemplateRegistry::instance()->getTemplates(templateFilter).toConfiguredList();
    // Only the first template is examined, and only after the test for an empty list, as first()
    // needs an element.
    return !templates.isEmpty() && templates.first().has(1024);
}

void KXContentController::handleDownloadMore()
{
    const KXThematicCategorySet selected = selectedCategories();
    // The portal is given a category only when exactly one is selected; with none or several it
    // gets an empty one, and the full categorisation goes along in either case.
    const KXThematicCategory category = selected.size() == 1 ? selected.first() : KXThematicCategory();
    KXPhotoFunController* photoFun = paneEditor();
    // The article open in the editor comes before the one in the pane's model, which serves when
    // no product is open.
    const KXArticle theArticle = photoFun && photoFun->model() ? photoFun->article() : myModel->article();
    emit downloadMore(KXMainWindowHandle::mainWindow(), theArticle, downloadType(), category,
                      myModel->categorization(), true);
}

void KXContentController::connectLastListElementPositionListener(KXListView* theView) const
{
    connect(theView, &KXListView::downloadMoreButtonClicked, this, &KXContentController::handleDownloadMore);
    // Button and mouse tracking are switched together. The view is the context of both
    // connections, so they end with it and the captured pointer is not used afterwards.
    const auto show = [theView](bool on) {
        theView->setShowDownloadMoreButton(on);
        theView->setAttribute(Qt::WA_MouseTracking, on);
    };
    connect(this, &KXContentController::showDownloadMore, theView, show, Qt::DirectConnection);
    connect(this, &KXContentController::enableDownloadMore, theView, show, Qt::DirectConnection);
}

// ------------------------------------------------------------------ keyword search

void KXContentController::searchForKeyWord(const QString& theKeyword)
{
    // The suggestions were found for the previous keyword and would otherwise be merged into the
    // filter for the new one.
    myKeywordSuggestionIDs.clear();
    myModel->setSearchKeyword(theKeyword);
    emit keywordChanged(theKeyword);
    // The list narrows to the keyword at once: the portal's suggestions
    // may add designs later, but a keyword nothing fits must empty the
    // list rather than leave the last one standing.
    updateAll();
    if (theKeyword.isEmpty())
        return;
    // An invalid index stands for the list as a whole: this role asks for the designs matching the
    // keyword, not for the data of a row.
    const KXDesignElementIDSet ids =
        myModel->data(QModelIndex(), KXContentListModel::KEYWORD_MATCHES_ROLE).value<KXDesignElementIDSet>();
    myDlpDesignElementModel->setFilterIDs(ids);
    tryToFindSuggestionsForKeyword(theKeyword);
}

void KXContentController::tryToFindSuggestionsForKeyword(const QString& theKeyword)
{
    // With no matching designs to start from, the portal is not asked for suggestions.
    if (myDlpDesignElementModel->filterIDs().isEmpty())
        return;
    // Type, article and category are set before the keyword. What is found comes back through
    // designElementIdsForKeywordFound to onKeywordSuggestionFound().
    myDlpDesignElementModel->setupModel(KXJigTypeInfo::dlpType(myJigType), myModel->article());
    myDlpDesignElementModel->setCategoryId(KXDlpDesignElementModel::CATEGORY_SEARCH_EVERYTHING);
    myDlpDesignElementModel->setKeyWordForSuggestions(theKeyword);
}

void KXContentController::onKeywordSuggestionFound(const KXDesignElementIDSet& theElementIDs)
{
    myKeywordSuggestionIDs = theElementIDs;
    // An empty answer, or one that comes after the keyword was cleared, causes no refresh.
    // Otherwise only the filter is renewed, at once, since the categories on offer do not depend
    // on the suggestions.
    if (!theElementIDs.isEmpty() && !myModel->searchKeyword().isEmpty())
        updateFilter();
}

// ------------------------------------------------------------------ recycle bin and favourites

QList<KXJigKey> KXContentController::selectedJigKeys() const
{
    QList<KXJigKey> keys;
    for (const Jig& jig : selectedJigs())
        keys << jig.key();
    return keys;
}

void KXContentController::putSelectedJigToRecycleBin()
{
    // The status is changed through the recycle bin's controller by key; the list follows with
    // updateAll(), and so possibly after the timer's delay.
    KXRecycleBinController::instance()->changeStatusOf(selectedJigKeys(), KXJigStatus(4));
    updateAll();
}

void KXContentController::restoreSelectedJigFromRecycleBin()
{
    KXRecycleBinController::instance()->changeStatusOf(selectedJigKeys(), KXJigStatus(1));
    updateAll();
}

void KXContentController::markCurrentJigFavourite()
{
    KXRecycleBinController::instance()->changeStatusOf(selectedJigKeys(), KXJigStatus(2));
    updateAll();
}

void KXContentController::unmarkCurrentJigFavourite()
{
    // Writes the same status as restoring from the recycle bin does, so both lead to the same
    // state.
    KXRecycleBinController::instance()->changeStatusOf(selectedJigKeys(), KXJigStatus(1));
    updateAll();
}

void KXContentController::clearRecycleBin()
{
    KXRecycleBinController::instance()->clearRecycleBin();
    updateAll();
}

bool KXContentController::weAreShowingTheRecycleBin() const
{
    // Also true when the bin is only one of several selected categories.
    return selectedCategories().contains(KXThematicCategory::recycleBin());
}

void KXContentController::showRecycleBin(bool on)
{
    // Leaving the bin selects nothing; the categories chosen before it was opened are not brought
    // back.
    setSelectedCategories(on ? oneCategory(KXThematicCategory::recycleBin()) : KXThematicCategorySet());
    // The selection belonged to the list just left. The actions are checked at once, because the
    // update of the list may still be waiting on the timer.
    mySelectedJigs.clear();
    emit pleaseCheckActions();
}

void KXContentController::select(const QList<Jig>& jigs, const KXConfiguredTemplate& current)
{
    // Stored before the signals, so that a slot asking for selectedJigKeys() already gets the new
    // selection.
    mySelectedJigs = jigs;
    emit somethingSelected(!jigs.isEmpty());
    emit selectedChanged(current);
}

void KXContentController::changeCategory()
{
    mySelectedJigs.clear();
    emit categoryChanged(KXThematicCategory());
}

void KXContentController::activateItem(const QModelIndex&) {}

void KXContentController::onActivateInfoItem(const QModelIndex&) {}
