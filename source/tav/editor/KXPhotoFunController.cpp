/*
 * Runs the photo editor: one controller that holds the edited product, builds the sub-controllers
 * and the canvas, and connects them by signals. The constructor makes the fixed wiring,
 * setupInstance() adds what depends on the application controller, and setModel() exchanges the
 * product with its connections. prepareModus() then sets the editor up for the product, and
 * photoFunModelChanged passes it on to navigation and page numbering. With no product held,
 * model() yields a null product, so most methods work without a check of their own. Many of the
 * remaining methods only forward to the canvas, a sub-controller or the held product's undo
 * controller.
 */
#include "KXPhotoFunController.h"

#include "KXSelectVbkFileDialog.h"

#include "KXActionStateController.h"
#include "KXAreaCreationController.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaPositionController.h"
#include "KXAreaSettingController.h"
#include "KXBackgroundController.h"
#include "KXCalendarEventRegistry.h"
#include "KXCalendarOwnEntries.h"
#include "KXModelCalendar.h"
#include "KXCutAndPasteController.h"
#include "KXAutoBookController.h"
#include "KXAutoLayoutController.h"
#include "KXDragAndDropController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDialogController.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXGraphicsPagesView.h"
#include "KXModelNull.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"
#include "KXWidgetNamingManager.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPageNumberingController.h"
#include "KXTemplateController.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXLogger.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleList.h"
#include "KXMainWindow.h"
#include "KXPhotoFunPosition.h"
#include "KXTemplateListMimeData.h"
#include "KXMenuFactory.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXPage.h"
#include "KXSaveInBackground.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXContentController.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXSpotColorPriceOverlay.h"
#include "KXActionTrampolinTAV.h"
#include "KXScene.h"
#include "KXCrashDetector.h"
#include "KXFontSettings.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoSafeContainer.h"
#include "KXGraphicsItemCache.h"
#include "KXModelSettings.h"
#include "KXOrderDisplayController.h"
#include "KXProactiveHelpController.h"
#include "KXSpotColorAction.h"
#include "KXTextFormatConfig.h"
#include "KXTextFormatController.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QTimer>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QGraphicsScene>

// The null model and the canvas come first, in the initialiser list, because the body hands the
// canvas to sub-controllers and asks the null model for its folder. The sub-controllers get this
// as parent. Their order counts where one is used right after: each wiring helper called further
// down needs the controllers it connects to exist.
KXPhotoFunController::KXPhotoFunController()
    : KXController(nullptr, "KXPhotoFunController"), myNullModel(new KXModelNull(this)),
      myGraphicsPagesView(new KXGraphicsPagesView()), mySpotColorPriceOverlay(new KXSpotColorPriceOverlay())
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    // The sub-controllers, each with its share of the editor's work.
    myActionStateController = new KXActionStateController(this);
    myAreaPositionController = new KXAreaPositionController(this);
    setGraphicsView(canvas);
    myBackgroundController = new KXBackgroundController(this);
    myPageController = new KXPageController(this);
    myDialogController = new KXDialogController(this);
    myAreaCreationController = new KXAreaCreationController(this);
    myDragAndDropController = new KXDragAndDropController(canvas, this);
    myCutAndPasteController = new KXCutAndPasteController(this);
    myAreaSettingController = new KXAreaSettingController(this);
    myAutoBookController = new KXAutoBookController(this);
    // The action states follow the assistant first, before its own screens.
    myAutoBookController->addAutoBookStateListener(myActionStateController);
    myAutoLayoutController = new KXAutoLayoutController(this);
    myTemplateController = new KXTemplateController(this);
    myPageNumberingController = new KXPageNumberingController(this);
    myPageNavigation = new KXPageNavigationController(nullptr, this);
    // The casts give the three pointers one common type, which a braced list in a range loop
    // needs. Until the first setModel() call these three work on the null product.
    for (KXPhotoFunSubController* sub : {static_cast<KXPhotoFunSubController*>(myActionStateController),
                                         static_cast<KXPhotoFunSubController*>(myBackgroundController),
                                         static_cast<KXPhotoFunSubController*>(myDialogController)})
        sub->setModel(myNullModel);

    // A crash while no product is open leaves the null product's folder.
    KXCrashDetector::instance()->setSafeContainer(myNullModel->safeContainer()->temporaryDir());
    // photoFunModelChanged is sent by setupEditor(), so this path reaches the navigation when the
    // editor is prepared; setModel() also hands it the product directly. Page numbering hears of
    // the product by the signal next to this one.
    connect(this, &KXPhotoFunController::photoFunModelChanged, myPageNavigation,
            &KXPageNavigationController::setModel);
    connect(this, &KXPhotoFunController::photoFunModelChanged, myPageNumberingController,
            &KXPageNumberingController::setModel);
    setObjectName(QStringLiteral("KXPhotoFunControllerInstance"));
    // ---- saving, the cart and conversion
    createZoomTimeLine();
    createTiltTimeLine();
    // Single shot, and starting a running QTimer begins its interval anew, so requests close
    // together end in one save: started at 0 ms and again at 200 ms, it fires once at 500 ms.
    myProductSavingDelay = new QTimer(this);
    myProductSavingDelay->setInterval(300);
    myProductSavingDelay->setSingleShot(true);
    // The retry writes the file only: the registry and the dirty mark
    // belong to the save that asked for it.
    connect(myProductSavingDelay, &QTimer::timeout, this, [this] {
        // The product may have gone during the 300 ms of waiting; without this check the save
        // would run with only the null product in place.
        if (hasProduct())
            savePhotoFunProductWhenFileExists();
    });
    observeFotoEditor();
    // A shown advice goes when the photo editor opens or closes, and when
    // the assistant is asked for a new proposal from the editor.
    KXProactiveHelpController* help = KXProactiveHelpController::instance();
    connect(KXFotoEditorInterface::instance(), &KXFotoEditorInterface::leavingFotoEditor, help,
            &KXProactiveHelpController::hideTourTip);
    connect(KXFotoEditorInterface::instance(), &KXFotoEditorInterface::enteringFotoEditor, help,
            &KXProactiveHelpController::hideTourTip);
    connect(myAutoBookController, &KXAutoBookController::invokedFromEditorNewProposal, help,
            &KXProactiveHelpController::hideTourTip);
    // The order display is a shared object that can outlive one wiring; Qt::UniqueConnection makes
    // a repeated connect of the same pair do nothing, so one request does not start editCopy
    // twice.
    connect(KXOrderDisplayController::instance(), &KXOrderDisplayController::pleaseEditCopy, this,
            &KXPhotoFunController::editCopy, Qt::UniqueConnection);
    KXWidgetNamingManager::markWithATypeName(canvas, 7);
    connect(myAreaCreationController, &KXAreaCreationController::priceMayHaveChanged, this,
            &KXPhotoFunController::priceMayHaveChanged);
    // QWidget::setFocus is overloaded, with and without a focus reason; qOverload<>() picks the
    // one without arguments.
    connect(myAreaCreationController, &KXAreaCreationController::focusToTheEditor, canvas,
            qOverload<>(&QWidget::setFocus));
    connect(myPageNavigation, &KXPageNavigationController::selectAreas, this, &KXPhotoFunController::selectAreas);
    // Three controllers can change which templates the book uses. The direct connections let the
    // template controller bring itself up to date before the sender goes on with its next
    // statement.
    connect(myDragAndDropController, &KXDragAndDropController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    connect(myBackgroundController, &KXBackgroundController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    connect(myDialogController, &KXDialogController::templatesInBookChanged, myTemplateController,
            &KXTemplateController::templatesInBookChanged, Qt::DirectConnection);
    // The action's check mark follows the canvas's own report of the mode, not the click that
    // asked for it. Passing this as context ends the connection together with the controller.
    connect(canvas, &KXGraphicsPagesView::createTextAreaModeChanged, this,
            [](bool on) { KXActionRegistry::instance()->checkAction(27, on); });
    connect(myPageNavigation, &KXPageNavigationController::droppingFotos, this,
            &KXPhotoFunController::handleDropOnStoryboard);
    // Cliparts, masks, layouts and styles dragged onto a page.
    canvas->setAcceptedDropFormats({KXDecorationRegistry::mimeType(), KXDesignStyleList::mimeType(),
                                    KXTemplateListMimeData::mimeType(),
                                    QStringLiteral("text/tav.bookTemplatesDesignElementId"),
                                    QStringLiteral("text/tav.bookTemplatesDoublePageIndex")});
    // Qt calls directly connected slots in the order of their connection, so the action states
    // take in a new selection before onSelectedAreasChanged() updates the content watcher.
    connect(canvas, &KXGraphicsPagesView::selectedAreasChanged, myActionStateController,
            &KXActionStateController::handleSelectedAreasChanged);
    connect(canvas, &KXGraphicsPagesView::selectedAreasChanged, this, &KXPhotoFunController::onSelectedAreasChanged);
    wireWithSelectionControllers();
    connectStyleSelectionControllers();
    // The cliparts pane starts with every primary category; the masks pane
    // goes back to all of them on every entry into the editor.
    KXContentControllerRegistry::instance()->clipartSelectionController()->setPrimaryCategoryToAll();
    // Needs the navigation, template and action state controllers made above, as it connects all
    // three.
    connectActionStateController();
    connectAutoBookController();
    observeDockWidgetManager();
    // ---- own calendar entries: the registry works on the edited product's
    // entries; a change of them is drawn on the next turn of the event loop.
    // The calendariums draw the calendar's holidays and weeks as well.
    connect(this, &KXPhotoFunController::modelChanged, KXCalendarEventRegistry::instance(), [this](KXModel* product) {
        // modelChanged also comes with null when the product is closed; qobject_cast then gives
        // null and nothing is connected, as for a product that is no calendar. setModel() with the
        // product already held sends the signal again, and the unique connection keeps that from
        // repainting twice per change. No disconnect is needed: Qt drops the connection when the
        // calendar is deleted.
        if (auto* calendar = qobject_cast<KXModelCalendar*>(product))
            connect(calendar, &KXModelCalendar::contentConfigChanged, this, &KXPhotoFunController::repaintEverything,
                    Qt::UniqueConnection);
    });
    connect(KXCalendarEventRegistry::instance(), &KXCalendarEventRegistry::eventsChanged, this,
            &KXPhotoFunController::repaintEverything, Qt::QueuedConnection);
    // The canvas does not turn pages itself: it asks the navigation for the previous or next scene
    // by the two signals connected below, the navigation changes its current scene, and this
    // connection brings that scene back to the canvas. Other ways of changing the scene thus reach
    // the canvas along the same path.
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, canvas,
            &KXGraphicsPagesView::setPageBundle);
    connect(canvas, &KXGraphicsPagesView::previousPageRequested, myPageNavigation,
            &KXPageNavigationController::gotoPreviousScene);
    connect(canvas, &KXGraphicsPagesView::nextPageRequested, myPageNavigation,
            &KXPageNavigationController::gotoNextScene);
    // The canvas's delete request takes the same way as removeCurrentlySelected(), so the check
    // for a running assistant holds for both.
    connect(canvas, &KXGraphicsPagesView::deleteRequested, this, &KXPhotoFunController::clearOrDeleteAreas);
    connect(canvas, &KXGraphicsPagesView::photoAreaSelectedByUser, this,
            &KXPhotoFunController::handleProactiveHelpForDecorations);
    connect(KXEditorSettings::instance(), &KXEditorSettings::enableGoldenSection, canvas,
            &KXGraphicsPagesView::setShowGoldenSection);

    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, docks,
            &KXDockWidgetManager::handleSceneChanged);
    connect(myDialogController, &KXDialogController::startFotoBookTemplateSelection, this,
            &KXPhotoFunController::startFotoBookTemplateSelectionDialog);
    connect(myDialogController, &KXDialogController::startFotoBookAssistant, this,
            &KXPhotoFunController::startAssistantFromSplitPage);
    // run is called as a plain function; this serves only as the context object that ends the
    // connection with the controller.
    connect(myDialogController, &KXDialogController::vbkAssistantRequested, this, &KXSelectVbkFileDialog::run);

    // The queued relay copies the location, so its type must be known by name.
    qRegisterMetaType<KXStoryboardLocation>("KXStoryboardLocation");
    connect(KXEditorSettings::instance(), &KXEditorSettings::storyBoardLocationChanged, this,
            &KXPhotoFunController::storyBoardViewChanged, Qt::QueuedConnection);

    // The details dock follows the shown double page; the selection reaches
    // it through the action states, which switch its page first.
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, details,
            &KXDetailsDockWidgetManager::changeSceneTo);
}

// Gives null when the canvas widget is gone or is of another type, so callers that may run late,
// such as slots during shutdown, test the result before using it.
KXGraphicsPagesView* KXPhotoFunController::graphicsPagesView() const
{
    return qobject_cast<KXGraphicsPagesView*>(myGraphicsPagesView.data());
}

// Falls back to the null product, so the result can be used without a null check. Whether a real
// product is open must be asked with hasProduct(), as this result does not tell.
KXModel* KXPhotoFunController::model() const
{
    return myModel ? myModel.data() : myNullModel;
}

// Looks at the held pointer itself and not at model(), which gives an object even when nothing is
// open. The pointer clears itself when the product is deleted elsewhere, and this then turns
// false.
bool KXPhotoFunController::hasProduct() const
{
    return !myModel.isNull();
}

// Null when the canvas is gone as well as when the canvas reports no active area; callers can't
// tell the two apart.
KXAreaAbstract* KXPhotoFunController::activeArea() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activeArea() : nullptr;
}

KXPage* KXPhotoFunController::activePage() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activePage() : nullptr;
}

KXAreaAbstractList KXPhotoFunController::selectedAreas() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->selectedAreas() : KXAreaAbstractList();
}

QList<KXPage*> KXPhotoFunController::visiblePages() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->visiblePages() : QList<KXPage*>();
}

// Looked up anew for the product held at the moment of the call. After setModel() the same call
// therefore leads to another undo stack, so the result should not be kept across a change of
// product.
KXUndoController* KXPhotoFunController::currentUndoController() const
{
    return KXUndoControllerManager::controller(model());
}

void KXPhotoFunController::undo()
{
    currentUndoController()->undo();
}

void KXPhotoFunController::redo()
{
    currentUndoController()->redo();
}

void KXPhotoFunController::clearUndoStack()
{
    currentUndoController()->clearUndoStack();
}

void KXPhotoFunController::selectAreas(const KXAreaAbstractList& theAreas)
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAreas(theAreas);
}

// The view draws in its viewport, so that is the widget to update. update() only schedules the
// painting, and several calls before the next paint event are merged into one; handleModelReset()
// uses repaint() where the drawing has to happen at once.
void KXPhotoFunController::updateGraphicsPagesView()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->viewport()->update();
}

void KXPhotoFunController::onSelectedAreasChanged(const KXAreaAbstractList& theAreas)
{
    updateAreaContentWatcher(theAreas);
}

// To be called once, after construction: it uses the two time lines the constructor made, and as
// its connections are not unique, a second call would run each slot twice per signal.
void KXPhotoFunController::setupInstance()
{
    // Here and not in the constructor: the application controller may ask
    // for the editor while it is built itself.
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXPhotoFunController::initEditor);
    // Connects to the same mode change as above, but later, so initEditor() has run by the time
    // hideTakeATour() is called.
    observeApplicationController();
    // The spine close-up's animations, made with the controller.
    connect(myZoomTimeLine, &QTimeLine::frameChanged, this, &KXPhotoFunController::onZoomFactorChange);
    connect(myZoomTimeLine, &QTimeLine::finished, this, &KXPhotoFunController::onZoomFinish);
    connect(myTiltTimeLine, &QTimeLine::frameChanged, this, &KXPhotoFunController::onTiltChange);
    connect(myTiltTimeLine, &QTimeLine::finished, this, &KXPhotoFunController::onTiltFinish);
}

void KXPhotoFunController::clipboardContentChanged(QClipboard::Mode mode)
{
    // The selection and find buffers of X11 are no source for pasting.
    if (mode != QClipboard::Clipboard)
        return;
    // Asked again on each change of the clipboard, so the action's state matches what
    // clipboardHasPasteableContent() finds now.
    KXActionRegistry::instance()->setActionEnabled(4, clipboardHasPasteableContent());
    // New content is pasted where it was copied from again.
    myCutAndPasteController->resetPagesToInsertationTimesMap();
}

void KXPhotoFunController::removeCurrentlySelected()
{
    clearOrDeleteAreas();
}

// The one place where deleting is decided; the canvas and removeCurrentlySelected() both end here.
// A new way to delete should call this method too, or it would change pages while the assistant is
// working on them.
void KXPhotoFunController::clearOrDeleteAreas()
{
    // While the assistant runs, the pages are its own: the photos selected
    // in its photo screen go instead.
    if (isAssistantRunning()) {
        myAutoBookController->removeSelectedFotos();
        return;
    }
    myAreaCreationController->clearOrDeleteAreas();
}

void KXPhotoFunController::clipboardCut()
{
    myCutAndPasteController->clipboardCut();
}

void KXPhotoFunController::clipboardCopy()
{
    myCutAndPasteController->clipboardCopy();
}

void KXPhotoFunController::clipboardPaste()
{
    myCutAndPasteController->clipboardPaste();
}

// Feeds the action states with all they depend on: the shown scene, the templates in the book,
// undo and redo, the article and the selection panes. Their results go back out as this
// controller's own signals. Called once by the constructor, since a second call would double the
// connections.
void KXPhotoFunController::connectActionStateController()
{
    KXActionStateController* states = myActionStateController;
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, states,
            &KXActionStateController::handleSelectedPageBundleChanged);
    connect(myTemplateController, &KXTemplateController::templatesInBookChanged, states,
            &KXActionStateController::handleTemplatesChanged);
    connect(this, &KXPhotoFunController::canUndoChanged, states, &KXActionStateController::canUndoChanged);
    connect(this, &KXPhotoFunController::canRedoChanged, states, &KXActionStateController::canRedoChanged);
    // The signal is already the end of a queued connection from the editor settings, so a changed
    // storyboard location is posted twice before the action states see it. They run after the
    // direct listeners of this signal.
    connect(this, &KXPhotoFunController::storyBoardViewChanged, states, &KXActionStateController::onStoryBoardViewChange,
            Qt::QueuedConnection);
    connect(this, &KXPhotoFunController::articleChanged, states, &KXActionStateController::handleArticleChanged);
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    states->observeClipartSelectionController(panes->selectionController("clipartSelectionController"));
    states->observeMaskController(panes->selectionController("passepartoutSelectionController"));
    states->observeDesignStyleController(panes->selectionController("designStyleSelectionController"));
    states->observeBookTemplateController(panes->selectionController("bookTemplatesSelectionController"));
    // Signal connected to signal: listeners need to know only the base class KXController and not
    // the action state controller behind it.
    connect(states, &KXActionStateController::actionStatesChanged, this, &KXController::actionStatesChanged);
    connect(states, &KXActionStateController::qualityChanged, this, &KXController::qualityChanged);
    // A new text format (a text tool, a selected text) changes which text
    // actions apply. Queued: the tool that changed it finishes first, so the
    // switches show the texts as they have become, not half-way.
    connect(KXTextFormatController::instance()->textFormatConfig(), &KXTextFormatConfig::currentTextFormatChanged, this,
            &KXPhotoFunController::updateTextRelatedActions, Qt::QueuedConnection);
    // The canvas is looked up on each call instead of being captured, so a request that comes
    // after the canvas has gone does nothing.
    connect(KXActionTrampolinTAV::instance(), &KXActionTrampolinTAV::leaveCreateTextAreaMode, this, [this] {
        if (KXGraphicsPagesView* canvas = graphicsPagesView())
            canvas->toggleCreateTextAreaMode(false);
    });
}

// True for text, for the editor's own template format or for photos, tested in this order. Any
// text is enough, also text copied in another program. Without clipboard data the answer is false.
bool KXPhotoFunController::clipboardHasPasteableContent()
{
    const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mimeData)
        return false;
    if (mimeData->hasText())
        return true;
    if (mimeData->hasFormat(QStringLiteral("clipboard/template")))
        return true;
    return KXFotoList::containsFotos(mimeData);
}

// Remembers the latest batch for selectLastAddedAreas(). A new batch replaces the earlier one and
// is not added to it: after a batch of three areas and then one of a single area, only that single
// area is kept.
void KXPhotoFunController::onAreasAddedNotified(const KXAreaAbstractList& theAreasList)
{
    // isSharedWith() compares the underlying buffers, not the contents. Only a list that is
    // already the remembered one is skipped; an equal list with a buffer of its own is still taken
    // over.
    if (!myLastAddedAreas.isSharedWith(theAreasList))
        myLastAddedAreas = theAreasList;
}

void KXPhotoFunController::selectLastAddedAreas()
{
    if (myLastAddedAreas.isEmpty())
        return;
    selectAreas(myLastAddedAreas);
    // Emptied once used, so a second call leaves the selection the user has made since then alone.
    myLastAddedAreas.clear();
}

// Called to enter the editor. setupEditor() comes before the panes, as the storyboard's state is
// read from the product; it also runs updateLeftSideTabs(false) through handleModelReset(), which
// the call with true then follows.
void KXPhotoFunController::prepareModus()
{
    KXController::prepareModus();
    setupEditor();
    updateLeftSideTabs(true);
    KXStoryboardDockWidgetManager* storyboard = KXStoryboardDockWidgetManager::instance();
    storyboard->setVisible(true);
    // A storyboard is of use from two scenes on: a product with one scene gives 1 > 1, false, and
    // hides it. The dock widget around it stays visible, as it also carries the widget for leaving
    // the editor.
    storyboard->setStoryboardVisible(model()->scenes().size() > 1, model()->useTwoStoryBoards());
    storyboard->setLeaveEditorWidgetVisible(true);
}

// Commands still waiting in this list belong to the controller and have to be deleted by hand;
// objects that have it as QObject parent are deleted by Qt afterwards.
KXPhotoFunController::~KXPhotoFunController()
{
    qDeleteAll(myPendingSpineTextCommands);
}

// Makes the given product the edited one and takes ownership of it; null closes the product and
// leaves the null product in its place. The order matters: the old product is disconnected while
// it is still held, then the pointer changes, then the sub-controllers get the new product, and
// only after that is the new product wired and announced. Calling it with the product already held
// renews the wiring but keeps the product, its temporary files and its project object.
void KXPhotoFunController::setModel(KXModel* product)
{
    KXModel* old = myModel;
    if (old) {
        connectOrDisconnect(old, this, false);
        // The copies of a product that goes are freed; the product held
        // again keeps them, as its areas show them.
        if (old != product)
            old->safeContainer()->cleanUpTemporaryFolder();
    }
    // deleteLater() leaves the old product alive until control is back in the event loop. The
    // sub-controllers below can still let go of it, and a slot of the old product that led to this
    // call can still return.
    if (old && old != product)
        old->deleteLater();
    myModel = product;
    if (product) {
        // As a child of the controller the product is deleted with it at the latest.
        product->setParent(this);
        // The project object is renewed only for another product, so pointers obtained from
        // project() stay valid when the same product is set again.
        if (old != product)
            myProject = std::make_unique<KXProject>(product);
    } else {
        myProject.reset();
    }
    // From here on model() is the new product, or the null product if null was given; the
    // sub-controllers therefore receive an object in both cases.
    areaPositionController()->setModel(model());
    actionStateController()->setModel(model());
    backgroundController()->setModel(model());
    dialogController()->setModel(model());
    // The frame parts' lists follow the frames of the product's pages.
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    panes->framePassepartoutSelectionController()->connectModel(model());
    panes->frameGlassesSelectionController()->connectModel(model());
    // Has to follow the change of myModel, because the undo controller is looked up by the product
    // held now.
    KXUndoController* undo = currentUndoController();
    undo->setInstanceForTav();
    // Takes the argument itself and not model(): with no product open it is told null instead of
    // the null product. The modelChanged signal below does the same.
    KXCalendarOwnEntries::makeActive(product);
    KXCrashDetector::instance()->setSafeContainer(model()->safeContainer()->temporaryDir());
    // The navigation lets go of the old product at once: it is deleted
    // here, not kept until the editor is set up for the new one.
    myPageNavigation->setModel(model());
    // Reads the scene from the navigation, so it must come after the navigation has received the
    // product; before that it would put a page of the old product back on the canvas.
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setPageBundle(currentScene());
    emit spotColorChanged(model()->spotColor());
    // New products offer to copy the title to the spine.
    if (QAction* titleToSpine = KXActionRegistry::instance()->action(520))
        titleToSpine->setChecked(true);
    // Wired before the clean-up, so what the product signals while its safe regions are cleaned
    // reaches the controller.
    connectOrDisconnect(model(), this, true);
    if (product && KXModelSettings::instance()->cleanupModelOnLoad())
        product->cleanupSafeRegions();
    emit modelChanged(product);
    // Comes last, when the undo controller's signals are already connected to this controller and
    // the listeners of modelChanged know the new product.
    undo->checkState();
}

// Wires a product without making it the held one. The undo signals are still those of the product
// the given controller holds, as they are looked up through that controller.
void KXPhotoFunController::wireModelToController(KXModel* model, KXPhotoFunController* controller) const
{
    connectOrDisconnect(model, controller, true);
}

// The counterpart of wireModelToController(). One call is enough even after repeated wiring, since
// a Qt disconnect removes all equal connections at once.
void KXPhotoFunController::unwireModelAndController(KXModel* model, KXPhotoFunController* controller) const
{
    connectOrDisconnect(model, controller, false);
}

// The form for signals and slots known as QMetaMethod, used here to pass a signal on as a signal.
// The connection type matters only when connecting. A missing object or an invalid method is
// passed over silently, so a wrong method shows up only as a signal that does not arrive.
void KXPhotoFunController::connectOrDisconnect(const QObject* sender, const QMetaMethod& signal,
                                               const QObject* receiver, const QMetaMethod& method, bool doConnect,
                                               Qt::ConnectionType type) const
{
    if (!sender || !receiver || !signal.isValid() || !method.isValid())
        return;
    if (doConnect)
        QObject::connect(sender, signal, receiver, method, type);
    else
        QObject::disconnect(sender, signal, receiver, method);
}

namespace {
// The same connection made or removed, checked by the compiler.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void connectOrDisconnectSlot(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot, bool doConnect)
{
    // Either end may be missing, and then there is nothing to connect. The slot has to be a named
    // member function: a lambda could not be named a second time to disconnect it.
    if (!sender || !receiver)
        return;
    if (doConnect)
        QObject::connect(sender, signal, receiver, slot);
    else
        QObject::disconnect(sender, signal, receiver, slot);
}
}

// Areas and pages of the product do not handle drops themselves; the product sends them on as
// signals and the drag and drop controller does the work. A new kind of drop is added here, and so
// is both connected and disconnected.
void KXPhotoFunController::connectDrops(KXModel* product, KXDragAndDropController* drops, bool doConnect)
{
    // The handlers for photo lists are overloaded, so qOverload names the parameter types that fit
    // the signal.
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleFotoListDropEventOnArea, drops,
                            qOverload<KXAreaAbstract*, const KXFotoList&>(
                                &KXDragAndDropController::handleFotoListDropEventOnArea),
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleFotoListDropEventOnPage, drops,
                            qOverload<const KXPhotoFunPosition&, const KXFotoList&>(
                                &KXDragAndDropController::handleFotoListDropEventOnPage),
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleTemplateListDropEventOnPage, drops,
                            &KXDragAndDropController::handleTemplateListDropEventOnPage, doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleClipartDropEventOnPage, drops,
                            &KXDragAndDropController::handleClipartDropEventOnPage, doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleMaskDropEventOnArea, drops,
                            &KXDragAndDropController::handleMaskDropEventOnImageArea, doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseDropMimeData, drops, &KXDragAndDropController::dropMimeData,
                            doConnect);
}

void KXPhotoFunController::connectOrDisconnect(KXModel* product, KXPageNavigationController* navigation,
                                               bool doConnect) const
{
    connectOrDisconnectSlot(product, &KXModel::modelReset, navigation,
                            &KXPageNavigationController::emitLayoutAndBackgroundPageTypeChanged, doConnect);
}

// One list serves both directions, which keeps connecting and disconnecting in step. A connection
// added elsewhere would stay on the old product after a change, until that product is deleted.
// Without a product or controller nothing happens.
void KXPhotoFunController::connectOrDisconnect(KXModel* product, KXPhotoFunController* controller,
                                               bool doConnect) const
{
    if (!product || !controller)
        return;
    // The main window is asked for only if it exists. Should it appear between connecting and
    // disconnecting, the disconnect finds no connection and does nothing.
    if (KXMainWindow::exists())
        connectOrDisconnectSlot(product, &KXModel::windowTitleChanged, KXMainWindow::instance(),
                                &KXMainWindow::updateWindowTitle, doConnect);
    connectOrDisconnectSlot(product, &KXModel::modelReset, controller, &KXPhotoFunController::handleModelReset,
                            doConnect);
    // The product's signal is passed on as the controller's own. Listeners connect once to the
    // controller and need not follow a change of product.
    connectOrDisconnect(product, QMetaMethod::fromSignal(&KXModel::priceMayHaveChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::priceMayHaveChanged), doConnect);
    connectOrDisconnect(product, QMetaMethod::fromSignal(&KXModel::checkDesignElementFittingToStyle), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::checkDesignElementFittingToStyle), doConnect);
    connectOrDisconnect(product, controller->pageNavigationController(), doConnect);
    // Runs the other way round: the logger is the sender and the product the receiver, so the
    // product is told of each new log line while it is wired.
    connectOrDisconnectSlot(KXLogger::instance(), &KXLogger::newLoggedLine, product, &KXModel::somethingHappened,
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::modelIsDirty, controller, &KXPhotoFunController::setModelDirty,
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseHandleRecommendedSpotColorsChanged, controller,
                            &KXPhotoFunController::spotColorsChangeRequested, doConnect);
    connectOrDisconnectSlot(product, &KXModel::convertionCompatibilityNotified, controller,
                            &KXPhotoFunController::notifyConvertionCompatibility, doConnect);
    connectOrDisconnectSlot(product, &KXModel::contextMenuRequested, controller,
                            &KXPhotoFunController::showContextMenu, doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseZoomSpineText, controller, &KXPhotoFunController::zoomSpineText,
                            doConnect);
    connectOrDisconnectSlot(product, &KXModel::customColorConfigRequested, controller->dialogController(),
                            &KXDialogController::showCustomColorConfig, doConnect);
    connectOrDisconnectSlot(product, &KXModel::editContentRequested, controller->dialogController(),
                            &KXDialogController::showEditActions, doConnect);
    connectOrDisconnectSlot(product, &KXModel::menuForDragDropEventRequestet, controller,
                            &KXPhotoFunController::showMenuForDragDropEvent, doConnect);
    connectOrDisconnectSlot(product, &KXModel::notifyNewAreasAdded, controller,
                            &KXPhotoFunController::onAreasAddedNotified, doConnect);
    connectDrops(product, controller->dragAndDropController(), doConnect);
    connectOrDisconnectSlot(product, &KXModel::pleaseCreateArea, controller->areaCreationController(),
                            &KXAreaCreationController::newArea, doConnect);
    // The receiver is the shared text format configuration, not this controller. Disconnecting
    // matters here, as an old product would otherwise go on setting the format until it is
    // deleted.
    connectOrDisconnectSlot(product, &KXModel::textFormatChanged, KXTextFormatConfig::instance(),
                            &KXTextFormatConfig::configure, doConnect);
    connectOrDisconnectSlot(product, &KXModel::applyingStyleAboutToStart, controller,
                            &KXPhotoFunController::onApplyingStyleAboutToStart, doConnect);
    connectOrDisconnectSlot(product, &KXModel::fireAreaActionPerformed, controller,
                            &KXPhotoFunController::onAreaActionPerformed, doConnect);
    // The undo controller of the product held now: on disconnecting that is
    // still the old product.
    KXUndoController* undo = controller->currentUndoController();
    connectOrDisconnect(undo, QMetaMethod::fromSignal(&KXUndoController::canRedoChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::canRedoChanged), doConnect);
    connectOrDisconnect(undo, QMetaMethod::fromSignal(&KXUndoController::canUndoChanged), controller,
                        QMetaMethod::fromSignal(&KXPhotoFunController::canUndoChanged), doConnect);
    // Again towards the product: it learns from the assistant's signal whether the assistant is
    // running.
    connectOrDisconnectSlot(controller->autoBookController(), &KXAutoBookController::assistantRunning, product,
                            &KXModel::setAssistantRunningState, doConnect);
}

// Brings the editor to the state of the current product: first price, article and drawing, then
// calendar, zoom and action states, and at last photoFunModelChanged for the navigation and page
// numbering. Works on model(), so it also runs with the null product.
void KXPhotoFunController::setupEditor()
{
    handleModelReset();
    setupCalendarModel();
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setZoomFactor(98);
    actionStateController()->handleModelChanged();
    setupSpotColor();
    emit photoFunModelChanged(model());
    // Follows the steps above because setting up may itself mark the product as changed; a product
    // just opened should not count as edited.
    setModelDirty(false);
    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
}

// Runs when the product reports a reset and as the first step of setupEditor(). Article and price
// are announced first, then the drawing is renewed if the current scene has pages or other items
// to show.
void KXPhotoFunController::handleModelReset()
{
    emit articleChanged(article());
    emit priceMayHaveChanged();
    if (KXSpotColorAction* spotColor = spotColorAction())
        spotColor->setSpotColor(model()->spotColor().name());
    KXScene* scene = myPageNavigation->currentScene();
    if (scene && !scene->isEmpty()) {
        // The cache must be emptied before the repaint, or the items would be drawn again from
        // their old pictures.
        KXGraphicsItemCache::instance()->clearCache();
        if (KXGraphicsPagesView* canvas = graphicsPagesView()) {
            // A null rectangle stands for the whole scene, and AllLayers includes the cached
            // background. repaint() then draws at once and does not wait for the next paint event.
            canvas->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
            canvas->viewport()->repaint();
        }
    }
    updateLeftSideTabs(false);
}

// Listens to each change of the program mode but acts only on entering the editor. Clearing the
// undo stack means that steps made before, for example in the assistant, can't be undone from the
// editor.
void KXPhotoFunController::initEditor(KXProgramModeID theProgramMode)
{
    if (theProgramMode != KXProgramModeEditor)
        return;
    currentUndoController()->clearUndoStack();
    // New texts start at the size that suits the product.
    KXTextFormat format = KXFontSettings::instance()->format();
    // The font is a copy, so the new size takes effect only when it is put back with setFont();
    // the other properties of the format are kept.
    QFont font = format.font();
    font.setPointSize(article().suitableFontSizeInPoints());
    format.setFont(font);
    KXTextFormatController::instance()->setCurrentTextFormat(format);
    KXContentControllerRegistry::instance()->passepartoutSelectionController()->setPrimaryCategoryToAll();
}

// Resets the product and then empties its pages through commands. The pages are gathered after the
// reset, so they are those of the scenes the product has by then.
void KXPhotoFunController::resetModel()
{
    KXModel* product = model();
    product->reset();
    QList<KXPage*> pages;
    for (KXScene* scene : product->scenes())
        pages << scene->pages();
    // One command removes the areas of all pages, followed by one command per page for its
    // content: two scenes with two pages each give 1 + 4 = 5 commands, run together by execute().
    KXMacroListOfCommands macro(product);
    macro.add(new KXUndoCommandPageRemoveArea(product, pages, 0x7F7F, 4, true));
    for (KXPage* page : pages)
        macro.add(new KXMacroRemoveContent(page, 0x7D, true, 23));
    macro.execute();
    // Comes after execute(), since the commands change the product and may mark it dirty through
    // the modelIsDirty connection.
    setModelDirty(false);
}

// The two values are not treated alike. False clears the mark in every program mode and returns at
// once. True sets the mark only in the editor, so changes made in another mode leave it as it was,
// yet the background saving is told to update its state in both cases.
void KXPhotoFunController::setModelDirty(bool dirty)
{
    if (!dirty) {
        myDirty = false;
        if (KXMainWindow::exists())
            KXMainWindow::instance()->setWindowModified(false);
        return;
    }
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor) {
        myDirty = true;
        if (KXMainWindow::exists())
            KXMainWindow::instance()->setWindowModified(true);
    }
    KXSaveInBackground::instance()->updateState();
}

void KXPhotoFunController::setModelHasBenAbandoned(bool abandoned)
{
    model()->setHasBeenAbandoned(abandoned);
}

KXContentControllerRegistry* KXPhotoFunController::controllerRegistry() const
{
    return KXContentControllerRegistry::instance();
}

// Goes through the project, which exists only while setModel() holds a product. The result is null
// otherwise, and callers must check it.
KXFotoSafeContainer* KXPhotoFunController::safeContainer() const
{
    KXProject* held = project();
    return held && held->model() ? held->model()->safeContainer() : nullptr;
}

bool KXPhotoFunController::selectedAreaIsSpineArea() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas && canvas->selectedAreaIsSpineArea();
}

bool KXPhotoFunController::isAssistantQuitUserConfirmed() const
{
    return myAutoBookController->isQuitUserConfirmed();
}

KXScene* KXPhotoFunController::currentScene() const
{
    return myPageNavigation->currentScene();
}

// The controller keeps ownership. The pointer is valid until setModel() closes the product or
// takes another one.
KXProject* KXPhotoFunController::project() const
{
    return myProject.get();
}

// Without the check model() would give the null product's container, and callers could not tell
// that nothing is open.
KXFotoSafeContainer* KXPhotoFunController::currentSafeContainer() const
{
    return hasProduct() ? model()->safeContainer() : nullptr;
}

// The signal is sent even when there is no canvas, so listeners should read selectedAreas()
// instead of assuming a selection.
void KXPhotoFunController::selectAllAreas()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAllAreas();
    emit allAreasSelected();
}

// Puts the details dock back to the remembered visibility, then treats the present selection as if
// it had just changed, so that the actions are worked out anew for it.
void KXPhotoFunController::restoreUIStatesForSelectedObjects()
{
    KXDetailsDockWidgetManager::instance()->setVisible(myDetailsDockVisible);
    myActionStateController->handleSelectedAreasChanged(selectedAreas());
}

// Finds a child by its Qt object name, and only among the direct children, so an equally named
// object deeper in the tree is not returned. Null if no child has that name.
QObject* KXPhotoFunController::subController(const char* name) const
{
    return findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

bool KXPhotoFunController::isAssistantRunning() const
{
    return myAutoBookController->isAssistantRunning();
}

// undoStateChanged is sent after the check and also when the check changed nothing, so listeners
// should expect repeated signals.
void KXPhotoFunController::checkUndoState()
{
    currentUndoController()->checkState();
    emit undoStateChanged();
}

void KXPhotoFunController::showPriceList()
{
    myDialogController->showPriceList();
}

// ---- wiring made once when the controller is built, and the actions

void KXPhotoFunController::wireWithSelectionControllers()
{
    // The layouts and theme contents switch the calendar's template group.
    for (KXContentController* pane : KXContentControllerRegistry::instance()->selectionControllerList()) {
        // The pane is recognised by its class; qobject_cast gives null for all others, which then
        // get no slot name.
        const bool switchesGroup = qobject_cast<KXTemplateSelectionControllerLayouts*>(pane)
                                   || qobject_cast<KXTemplateSelectionControllerThemeContents*>(pane);
        // The leading 1 is what Qt's SLOT() macro puts before a slot's signature. The name is
        // looked up at run time, so after renaming the slot this text must be changed by hand; the
        // compiler does not notice a mismatch.
        pane->wireController(this, switchesGroup ? "1selectDifferentTemplateCategoryGroupForCalendar()" : nullptr);
    }
}

void KXPhotoFunController::observeDockWidgetManager()
{
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    connect(docks, &KXDockWidgetManager::tabRaised, this, &KXPhotoFunController::onTabRaise);
    connect(docks, &KXDockWidgetManager::tabRaisedOnDlpClosed, this, &KXPhotoFunController::onTabRaiseOnDlpClosed);
}

// Called from setupInstance() and not from the constructor, as it too needs the application
// controller.
void KXPhotoFunController::observeApplicationController()
{
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXPhotoFunController::hideTakeATour);
}

// The menus are built for the area active at the time of the call; with no active area the factory
// is given null.
QList<QMenu*> KXPhotoFunController::createAdditionalContextMenus(QWidget* parent) const
{
    return KXMenuFactory::instance()->createAdditionalContextMenus(parent, activeArea());
}

// Reads the selection when it runs. As the text format signal arrives queued, that is the
// selection after the tool has finished, which may differ from the one at the time of the signal.
void KXPhotoFunController::updateTextRelatedActions()
{
    myActionStateController->updateTextRelatedActions(selectedAreas());
}

// The registry may have no action for a number, so check the result before use, as setModel()
// does.
QAction* KXPhotoFunController::action(int actionType) const
{
    return KXActionRegistry::instance()->action(actionType);
}
