/*
 * Builds the editor's widgets and wires them to the editor controller and the assistant.
 * buildCentralWidget installs the main widget, whose parts are created one after the other:
 * canvas, bottom tools, storyboard, the assistant's central widget and its overlay. The widgets
 * hold little logic here; signals carry page, zoom and model changes between them and the shared
 * controllers. The order matters for the assistant: its screen registers as a listener while the
 * parts are built, the main widget follows, and only then is the assistant run.
 */
#include "KXPhotoFunFactory.h"

#include "KXDragAndDropController.h"

#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookEditorOverlay.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookScreenImagesController.h"
#include "KXDecorationRegistry.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXFloatingWidget.h"
#include "KXItemTransportWidget.h"
#include "KXProductPreviewWidget.h"
#include "KXActionRegistry.h"
#include "KXAutoBookController.h"
#include "KXBottomToolBar.h"
#include "KXEditorMainWidget.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXLeaveEditorWidget.h"
#include "KXProductPropertiesDialogController.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXNavBar.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXScene.h"
#include "KXSceneCounterText.h"
#include "KXSceneListView.h"
#include "KXWholeDoublePageZoom.h"
#include "KXWidgetNamingManager.h"
#include "KXDesignStyleList.h"
#include "KXDropTargetPainter.h"
#include "KXGridSettings.h"
#include "KXTemplateRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace {
// Set at the end of loadDecoStuff and not reset here; decoStuffLoaded reads it.
bool theDecoStuffLoaded = false;
// The sum 33554432 + 4096 + 2048 + 1024 + 2, that is bits 25, 12, 11, 10 and 1.
const int CANVAS_RENDER_RULES = 33561602;

// The action of the type, when the program declares one.
QAction* actionOf(int type)
{
    // Callers test the result for null, so an action that is not declared is simply left out of
    // the bar or canvas.
    return KXActionRegistry::instance()->declaredAction(type);
}
}

// The base class gets the same controller that controller() returns, so both sides of the mode
// work on one object.
KXPhotoFunFactory::KXPhotoFunFactory() : KXModeFactory(KXPhotoFunController::instance()) {}

KXPhotoFunController* KXPhotoFunFactory::controller() const
{
    return KXPhotoFunController::instance();
}

KXAutoBookController* KXPhotoFunFactory::autoBookController() const
{
    return controller()->autoBookController();
}

void KXPhotoFunFactory::createMode()
{
    createModeWith(KXProgramModeEditor, new KXPhotoFunFactory());
}

QWidget* KXPhotoFunFactory::buildCentralWidget()
{
    QWidget* widget = installCentralWidget(KXProgramModeEditor, createWidget());
    // An action's shortcut works only once the action belongs to a widget, so it is added to the
    // main window. Without a main window this step is skipped, and the central widget is built all
    // the same.
    if (KXMainWindow::exists())
        if (QAction* remove = actionOf(28))
            KXMainWindow::instance()->addAction(remove);
    // Comes after the widgets are installed; nothing in their construction here may rely on
    // decorations or templates being loaded.
    loadDecoStuff();
    return widget;
}

QWidget* KXPhotoFunFactory::createWidget()
{
    return createMainWidget(mainEditorStack());
}

KXEditorMainWidget* KXPhotoFunFactory::createMainWidget(QWidget* parent)
{
    // Created first, because it is the parent of the parts that follow.
    auto* main = new KXEditorMainWidget(parent);
    auto* grid = new QGridLayout(main);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    main->setMainDisplay(createGraphicsDisplay(main));
    main->setBottomTools(createBottomTools(main));
    // Not editable, so this storyboard neither starts drags nor takes drops.
    main->setSuperStoryboard(createStoryBoard(main, false, "StoryBoardSecondPageListView"));
    // Also creates the assistant's screen, which registers itself as a state listener on the way.
    // It has to stay before addAutoBookStateListener below, or the listeners end up in the wrong
    // order.
    main->setAutoBookCentralWidget(createAutoBookCentralWidget(main));
    main->setAutoBookEditorOverlay(createAutoBookEditorOverlay(main));
    // Run once the parts are handed over; later changes of the model, the storyboard view or the
    // layout call it again through the connections below.
    main->updateLayout();
    for (int group : {34, 7, 3, 4, 5})
        KXActionRegistry::instance()->createInvisibleActions(group, main);
    KXPhotoFunController* editor = controller();
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, main, &KXEditorMainWidget::updateLayout);
    QObject::connect(editor, &KXPhotoFunController::storyBoardViewChanged, main, &KXEditorMainWidget::updateLayout);
    QObject::connect(editor, &KXPhotoFunController::updateEditorLayout, main, &KXEditorMainWidget::updateLayout);
    autoBookController()->addAutoBookStateListener(main);
    // Started last, when its listeners are registered and createAutoBookCentralWidget has given it
    // its central widget.
    autoBookController()->run();
    return main;
}

QWidget* KXPhotoFunFactory::createGraphicsDisplay(QWidget* parent)
{
    // The canvas belongs to the editor controller; it only moves in here.
    KXGraphicsPagesView* canvas = controller()->graphicsPagesView();
    // The controller hands out the canvas it already has, so the settings below change that shared
    // object and not a fresh one.
    canvas->setParent(parent);
    canvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    canvas->setMinimumSize(100, 100);
    canvas->setInteractive(true);
    // The arrow keys nudge the selected areas while the canvas has the focus,
    // and stay with the lists and fields elsewhere.
    for (int type : {127, 128, 129, 130}) {
        if (QAction* nudge = actionOf(type)) {
            // With this context the shortcut answers only while a widget holding the action has
            // the focus, which is why the action must also be added to the canvas.
            nudge->setShortcutContext(Qt::WidgetShortcut);
            canvas->addAction(nudge);
        }
    }
    QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, canvas,
                     &KXGraphicsPagesView::onAssistantRunning);
    QObject::connect(controller(), &KXPhotoFunController::bookTemplatesOrStylesTabActive, canvas,
                     &KXGraphicsPagesView::onBookTemplatesOrStylesTabActive);
    // scale() multiplies into the present transform and does not replace it: preparing the same
    // canvas twice would leave it at 0.25 * 0.25 = 0.0625.
    canvas->scale(0.25, 0.25);
    // Bits 1, 10, 11, 12 and 25: what the editor's canvas draws.
    canvas->setRenderRules(CANVAS_RENDER_RULES);
    canvas->setSnapping(KXGridSettings::instance()->snapping());
    return canvas;
}

QWidget* KXPhotoFunFactory::createBottomTools(QWidget* parent)
{
    auto* bar = new KXBottomToolBar(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides keep the navigation bar centred.
    row->addStretch(1);
    // The navigation bar gets this bar as its parent and later folds its labels by this bar's
    // width, so nothing else should share the row without adapting foldLabelsWithin.
    row->addWidget(createNavBar(bar));
    row->addStretch(1);
    return bar;
}

KXNavBar* KXPhotoFunFactory::createNavBar(QWidget* parent) const
{
    auto* bar = new KXNavBar(parent, KXNavBar::buttonsZoomOnly());
    bar->addChangePageLabel();
    bar->addAction(nullptr);
    // The arrows show only their icons; the toggles between them and
    // beside fold to theirs on a small screen, so the bar keeps one row.
    for (int type : {34, 37, 33}) {
        // 34 steps back and 33 forward, the same two actions that the assistant's one-step scroll
        // triggers. 37 sits between them and is the only one of the three that folds.
        if (QAction* action = actionOf(type)) {
            if (type == 37)
                bar->addFoldingAction(action);
            else
                bar->addAction(action);
        }
    }
    bar->addAction(nullptr);
    for (int type : {165, 323, 501})
        if (QAction* action = actionOf(type))
            bar->addFoldingAction(action);
    bar->showOnlyWhileEnabled(actionOf(165));
    KXPhotoFunController* editor = controller();
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    // This one object serves the button and the automatic fits below. The unique connection keeps
    // a second bar from doubling the fit on a new model, should it be given the same object again.
    KXWholeDoublePageZoom* fitting = KXWholeDoublePageZoom::of(editor, canvas);
    auto* whole = new QAction(QObject::tr("Ganze Doppelseite"), bar);
    whole->setObjectName(QStringLiteral("wholeDoublePageAction"));
    whole->setToolTip(QObject::tr("Zeigt die ganze Doppelseite im Arbeitsbereich"));
    // Where the bar has no room for its text it shows the icon, so that the
    // bar keeps one row whatever the docks beside the canvas take.
    whole->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_whole_double_page")));
    // The button fits the page whenever it is pressed, while the two connections below go through
    // fitWhenTooLarge.
    QObject::connect(whole, &QAction::triggered, fitting, &KXWholeDoublePageZoom::showWholeDoublePage);
    // A product opens at the editor's zoom, or smaller where its double page
    // would not fit a small window's canvas.
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, fitting,
                     &KXWholeDoublePageZoom::fitWhenTooLarge, Qt::UniqueConnection);
    // The book the assistant has built comes into the editor's canvas the
    // same way: once the canvas is back, its double page must fit.
    QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, fitting,
                     [fitting](bool running) {
                         // Only the assistant's end counts. The connection is queued, so the fit
                         // runs from the event loop, after the directly connected receivers of the
                         // same signal have finished with it.
                         if (!running)
                             fitting->fitWhenTooLarge();
                     },
                     Qt::QueuedConnection);
    bar->addFoldingAction(whole);
    bar->configureZoom(KXIntRange(50, 405), 100, 5);
    // The bottom tools hold the bar alone: their width is its room.
    bar->foldLabelsWithin(parent);

    // Through the editor, so that the selection stays in view.
    QObject::connect(bar, &KXNavBar::zoomChanged, editor, &KXPhotoFunController::setEditorZoomFactor);
    // Closes the circle: the bar's zoom goes through setEditorZoomFactor to the canvas, and what
    // the canvas reports comes back to the bar. A zoom set elsewhere, such as the spine close-up,
    // is thus shown here too.
    QObject::connect(canvas, &KXGraphicsPagesView::zoomChanged, bar, &KXNavBar::setZoom);
    QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, bar, &KXNavBar::onAssistantRunning);
    KXPageNavigationController* navigation = editor->pageNavigationController();
    // The bar is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(navigation, &KXPageNavigationController::currentSceneChanged, bar, [bar, editor](KXScene* scene) {
        const KXModel* product = editor->model();
        // Without a product the text is empty, which clears the label of the last one.
        const QString text = product ? KXSceneCounterText::text(*product, scene) : QString();
        // The last count has the most digits; the first scene may be named
        // ("Einband"). Only these: a product may have thousands of scenes.
        QStringList counts{text};
        if (product && !product->scenes().isEmpty()) {
            counts << KXSceneCounterText::text(*product, product->scenes().first())
                   << KXSceneCounterText::text(*product, product->scenes().last());
        }
        // The room is reserved for the current, the first and the last text before the new one is
        // set, so that the label need not change its width while the user leafs through the pages.
        bar->reserveChangePageWidthFor(counts);
        bar->setChangePageText(text);
    });
    return bar;
}

KXSceneListView* KXPhotoFunFactory::createStoryBoard(QWidget* parent, bool editable, const char* name) const
{
    // One builder serves several storyboards, which differ in their name and in whether they are
    // editable. The connections up to the editable test are made for both kinds.
    auto* view = new KXSceneListView(editable, QString::fromLatin1(name), parent);
    KXDropTargetPainter::instance()->addListener(view->viewport(), {KXDesignStyleList::mimeType()});
    view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    KXPhotoFunController* editor = controller();
    // Appended pages scroll the list to its end, while a change of the current index only brings
    // that item into view.
    QObject::connect(editor->pageController(), &KXPageController::pageChunkAppended, view,
                     &KXSceneListView::scrollToEnd);
    QObject::connect(editor->pageNavigationController(), &KXPageNavigationController::indexChanged, view,
                     &KXSceneListView::ensureCurrentItemVisible);
    QObject::connect(editor, &KXPhotoFunController::storyBoardIconZoomChanged, view,
                     &KXSceneListView::onIconZoomChange);
    QObject::connect(editor, &KXPhotoFunController::resetStoryBoardZoomFactor, view, &KXSceneListView::setIconZoom);
    // Leads to the switch from the full storyboard to the bottom one; with another location the
    // double click changes nothing.
    QObject::connect(view, &QAbstractItemView::doubleClicked, editor,
                     &KXPhotoFunController::onStoryBoardIconDoubleClicked);
    // Only an editable storyboard follows the view changes, the templates tab and the assistant.
    // The assistant's own storyboard is not editable and therefore connects assistantRunning
    // itself.
    if (editable) {
        QObject::connect(editor, &KXPhotoFunController::storyBoardViewChanged, view,
                         &KXSceneListView::onStoryBoardViewChange);
        QObject::connect(editor, &KXPhotoFunController::bookTemplatesOrStylesTabActive, view,
                         &KXSceneListView::onBookTemplatesOrStylesTabActive);
        QObject::connect(autoBookController(), &KXAutoBookController::assistantRunning, view,
                         &KXSceneListView::onAssistantRunning);
    }
    // Dragging and dropping go together with editable, and the drop signals are connected only
    // where a drop can arrive.
    view->setAcceptDrops(editable);
    view->setDragEnabled(editable);
    if (editable)
        connectStoryBoardDrops(view);
    // 2 marks the editable kind and 3 the other. createAutoBookCentralWidget marks its storyboard
    // once more, with 26, after this call.
    KXWidgetNamingManager::markWithATypeName(view, editable ? 2 : 3);
    return view;
}

void KXPhotoFunFactory::connectStoryBoardDrops(KXSceneListView* storyboard)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // The two kinds of drop part here: a design style goes to the editor controller, a template
    // page to its drag and drop controller.
    QObject::connect(storyboard, &KXSceneListView::designStyleDropped, editor,
                     &KXPhotoFunController::onDesignStyleDroppedOnStoryBoard);
    QObject::connect(storyboard, &KXSceneListView::bookTemplatePageDropped, editor->dragAndDropController(),
                     &KXDragAndDropController::handleBookTemplatePageDropEventOnStoryBoard);
}

KXLeaveEditorWidget* KXPhotoFunFactory::createLeaveEditorWidget(QWidget* parent)
{
    auto* widget = new KXLeaveEditorWidget(parent);
    KXPhotoFunController* editor = controller();
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, widget, &KXLeaveEditorWidget::setModel);
    // The properties controller is a single shared object. The widget starts its dialog, and its
    // modelChanged then refreshes both this widget and the editor's canvas.
    KXProductPropertiesDialogController* properties = KXProductPropertiesDialogController::instance();
    QObject::connect(widget, &KXLeaveEditorWidget::changeProductButtonClicked, properties,
                     &KXProductPropertiesDialogController::run);
    QObject::connect(editor, &KXPhotoFunController::storyBoardViewChanged, widget,
                     &KXLeaveEditorWidget::configureStoryBoardViewChange);
    QObject::connect(properties, &KXProductPropertiesDialogController::modelChanged, widget,
                     &KXLeaveEditorWidget::updateModel);
    QObject::connect(properties, &KXProductPropertiesDialogController::modelChanged, editor,
                     &KXPhotoFunController::updateGraphicsPagesView);
    // A possible price change takes the same path as a changed product, so the widget needs no
    // separate price update.
    QObject::connect(editor, &KXPhotoFunController::priceMayHaveChanged, widget, &KXLeaveEditorWidget::updateModel);
    KXWidgetNamingManager::markWithATypeName(widget, 6);
    return widget;
}

void KXPhotoFunFactory::loadDecoStuff()
{
    KXDecorationRegistry* decorations = KXDecorationRegistry::instance();
    // The registry is initialised first, then the decorations that were read are taken over, and
    // the templates are loaded after them, for the null article and not for a particular product.
    decorations->init();
    decorations->consumeReadDecorations();
    KXTemplateRegistry::instance()->loadTemplates(KXArticle::null());
    // Set last, so that decoStuffLoaded cannot answer true before the calls above have returned.
    theDecoStuffLoaded = true;
}

bool KXPhotoFunFactory::decoStuffLoaded()
{
    return theDecoStuffLoaded;
}

KXAutoBookCentralWidget* KXPhotoFunFactory::createAutoBookCentralWidget(QWidget* parent)
{
    // Builds preview, storyboard and photo dock first, because the central widget takes all three
    // in its constructor, and then connects them with each other.
    KXPhotoFunController* editor = controller();
    KXAutoBookController* assistant = autoBookController();
    KXPageNavigationController* navigation = editor->pageNavigationController();

    auto* preview = new KXProductPreviewWidget(parent);
    preview->setProperty("cssstyle", QStringLiteral("KXAssistant_KXProductPreviewWidget"));
    QObject::connect(editor, &KXPhotoFunController::photoFunModelChanged, preview, &KXProductPreviewWidget::onModelChanged);
    // Queued, so the preview takes up the new scene only after the code that changed the page has
    // returned to the event loop.
    QObject::connect(navigation, &KXPageNavigationController::currentSceneChanged, preview,
                     &KXProductPreviewWidget::onSceneChanged, Qt::QueuedConnection);
    // A style activated in the preview takes the same way as one dropped on the assistant's
    // overlay.
    QObject::connect(preview, &KXProductPreviewWidget::styleActivated, assistant,
                     &KXAutoBookController::onDesignStyleDropped);

    KXSceneListView* storyboard = createStoryBoard(parent, false, "KXStoryBoardForAssistant");
    storyboard->setProperty("cssstyle", QStringLiteral("KXStoryBoardForAssistant"));
    // Filled from the navigation controller's permanent storyboard data. This comes before
    // selectionModel() is asked for below, since a view without a model has no selection model.
    storyboard->init(navigation->permanentStoryBoardData());
    storyboard->configureHorizontal();
    storyboard->setMaximumHeight(110);
    KXWidgetNamingManager::markWithATypeName(storyboard, 26);

    KXDockWidget* dock = createAutoBookScreenImages(parent);
    auto* central = new KXAutoBookCentralWidget(dock, preview, storyboard, parent);
    // Starts hidden, so it does not cover the editor while the parts are put together.
    central->hide();

    // Scrolling triggers the step actions of the navigation bar instead of moving the list
    // directly, so both ways of turning a page share one path.
    QObject::connect(central, &KXAutoBookCentralWidget::requestStoryBordOneStepScroll, central, [](bool forward) {
        if (QAction* step = actionOf(forward ? 33 : 34))
            step->activate(QAction::Trigger);
    });
    QObject::connect(central, &KXAutoBookCentralWidget::requestCoverFrontBackToggle, preview,
                     &KXProductPreviewWidget::onCoverFrontBackToggleRequested);
    // The string sent along is not used; the price list opens the same way whatever it holds.
    QObject::connect(central, &KXAutoBookCentralWidget::requestShowPriceListInfo, editor,
                     [editor](const QString&) { editor->showPriceList(); });
    QObject::connect(preview, &KXProductPreviewWidget::productRectSizeChanged, central,
                     &KXAutoBookCentralWidget::onProductRectSizeChanged, Qt::QueuedConnection);
    QObject::connect(storyboard, &KXSceneListView::itemSizeHintNotified, central,
                     &KXAutoBookCentralWidget::onItemSizeHintNotified);
    // The selection model can be null, hence the test. Row 0 is the first page, and an invalid
    // index has row -1, so <= 0 reports "first page" for both.
    if (QItemSelectionModel* selection = storyboard->selectionModel())
        QObject::connect(selection, &QItemSelectionModel::currentChanged, central,
                         [central](const QModelIndex& current) { central->onPageChanged(current.row() <= 0); });
    QObject::connect(assistant, &KXAutoBookController::assistantRunning, storyboard, &KXSceneListView::onAssistantRunning);
    // Acts only when the map is wanted and the list has a model. It then selects row 1, the second
    // entry, and scrolls to it; when the map is given up, the current page stays.
    QObject::connect(assistant, &KXAutoBookController::userWantsGeoMapInFotoBook, storyboard, [storyboard](bool wanted) {
        if (!wanted || !storyboard->model())
            return;
        storyboard->setCurrentIndex(storyboard->model()->index(1, 0));
        storyboard->ensureCurrentItemVisible();
    });
    // Handed over before the small print is updated, and before createMainWidget runs the
    // assistant.
    assistant->setCentralWidget(central);
    assistant->updateSmallPrintedText();
    return central;
}

KXDockWidget* KXPhotoFunFactory::createAutoBookScreenImages(QWidget* parent)
{
    auto* dock = new KXDockWidget(QStringLiteral("   ") + QCoreApplication::translate("KXPhotoFunFactory", "Auswahl für Ihr BRIX FOTOBUCH"),
                                  parent);
    dock->setObjectName(QStringLiteral("smartPhotoSelectionDockWidget"));
    dock->setProperty("cssstyle", QStringLiteral("AutoPhotoSelectionWidgetContainer"));
    // Closable is the only feature given, so the user can neither move the dock nor detach it.
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    dock->setContextMenuPolicy(Qt::PreventContextMenu);
    dock->hide();
    auto* screen = new KXAutoBookScreenImages(parent);
    // The dock takes the screen over as its child, so the screen is deleted together with the
    // dock, whatever parent it was created with.
    dock->setWidget(screen);
    new KXAutoBookScreenImagesController(screen);

    KXAutoBookController* assistant = autoBookController();
    assistant->setScreenImages(screen);
    // Listeners in the order the assistant expects: the action states (the
    // editor's), this screen, the main widget, the assistant itself. The
    // screen may go before the assistant: then it is told nothing more.
    assistant->addAutoBookStateListener(screen);
    // Converted to the listener type while the screen is whole. destroyed is sent from QObject's
    // destructor, when the derived part is already gone; the pointer then only identifies the
    // entry to remove.
    KXAutoBookStateListenerAbstract* listener = screen;
    QObject::connect(screen, &QObject::destroyed, assistant,
                     [assistant, listener] { assistant->removeAutoBookStateListener(listener); });
    QObject::connect(dock, &KXDockWidget::dockWidgetClosed, assistant, &KXAutoBookController::screenImagesViewClosed);
    // The left dock also expands when the editor raises its first tab; the
    // assistant's photo choice belongs on screen only while it runs.
    QObject::connect(assistant, &KXAutoBookController::fotoSourceDockExpanded, dock, [dock, assistant] {
        // Asked at the moment of the signal, since the dock can expand with or without the
        // assistant.
        if (assistant->isAssistantRunning())
            dock->show();
    });
    QObject::connect(assistant, &KXAutoBookController::usedVideosCountChanged, screen,
                     &KXAutoBookScreenImages::setVideoCount);
    // The lambda ignores the running flag, so the filter is set back both when the assistant
    // starts and when it ends, and again below when the count of used photos is updated.
    QObject::connect(assistant, &KXAutoBookController::assistantRunning, screen, [screen] { screen->restoreFilterTo(127); });
    QObject::connect(assistant, &KXAutoBookController::usedFotosCountUpdatedOrIncreased, screen,
                     [screen] { screen->restoreFilterTo(127); });
    QObject::connect(screen, &KXAutoBookScreenImages::requestVideoAdvertisingDialog, controller(),
                     &KXPhotoFunController::onRequestVideoAdvertisingDialog);
    QObject::connect(screen, &KXAutoBookScreenImages::triedToAddZeroFotoList, assistant,
                     &KXAutoBookController::onTriedToAddZeroFotoList);
    // The floating "Zur Auswahl hinzufügen" button brings the photos chosen
    // in the photo browser onto this screen.
    QObject::connect(KXItemTransportWidget::smartFotoSelection(nullptr, nullptr, nullptr),
                     &KXItemTransportWidget::transported, screen, [screen](const QStringList& paths) {
                         // The paths become one list that is added in a single call. Their order
                         // is kept, and repeated paths are passed on as they come.
                         KXFotoList fotos;
                         for (const QString& path : paths)
                             fotos << KXFoto(path);
                         screen->addFotos(fotos);
                     });
    // Called after the transport is connected to the screen, so a click on the button already
    // finds its receiver.
    createItemTransformFloatingWidget(dock);
    return dock;
}

void KXPhotoFunFactory::createItemTransformFloatingWidget(QWidget* parent)
{
    // Without a main window the button is created with a null window and has only its parent, the
    // dock.
    QMainWindow* window = KXMainWindow::exists() ? KXMainWindow::instance() : nullptr;
    auto* button = new KXFloatingWidget(parent, window);
    // Watches the dock of type 1, which is a different one from the dock passed in as parent.
    button->watch(KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::DockWidgetType(1)));
    button->setProperty("cssstyle", QStringLiteral("KXAutoBookAddToBook"));
    button->setToolTip(QCoreApplication::translate("KXPhotoFunFactory", "Zur Auswahl hinzufügen"));
    button->setButtonSize(QSize(66, 58));
    // The skin has no picture for it: an arrow into the selection, not an
    // empty square over the assistant's screen.
    button->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_add_to_selection")));
    button->setIconSize(QSize(32, 32));
    // Hidden at first; fotosTabFotosVisibilityChanged at the end of this method is what shows it.
    button->hide();
    // This must be the same object that createAutoBookScreenImages connected to the screen. With
    // another one a click would still start a transport, but the photos would not reach the
    // selection.
    KXItemTransportWidget* transport = KXItemTransportWidget::smartFotoSelection(nullptr, nullptr, nullptr);
    QObject::connect(button, &QToolButton::clicked, transport, &KXItemTransportWidget::pleaseDoTransport);
    // Enabling and showing are separate: canDoTransport decides whether the button can be pressed,
    // the photos tab whether it is seen.
    QObject::connect(transport, &KXItemTransportWidget::canDoTransport, button, &QWidget::setEnabled);
    QObject::connect(autoBookController(), &KXAutoBookController::fotosTabFotosVisibilityChanged, button,
                     &QWidget::setVisible);
}

KXAutoBookEditorOverlay* KXPhotoFunFactory::createAutoBookEditorOverlay(QWidget* parent)
{
    auto* overlay = new KXAutoBookEditorOverlay(parent);
    // The overlay decides nothing itself; a dropped style goes straight to the assistant, as one
    // activated in the preview does.
    QObject::connect(overlay, &KXAutoBookEditorOverlay::designStyleDropped, autoBookController(),
                     &KXAutoBookController::onDesignStyleDropped);
    return overlay;
}
