/*
 * Builds the main window and what stands in it: menu bar, headline, tool box, left dock with its
 * search field, photo editor, transition page and the program modes. createMainWindow sets the
 * order: the window and its stack first, then the start page, which is entered at once, then the
 * docks and the remaining modes. The docks are described as a list of steps that
 * KXEditorDockBuilder can run later, so the start page need not wait for them. Actions are looked
 * up by number in KXActionRegistry, with 0 standing for a separator in the lists. What the parts
 * share lives in singletons, which the signal connections made here tie together.
 */
#include "KXApplicationFactory.h"

#include "KXActionRegistry.h"
#include "KXActionTrampolinTAV.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXAutoBookController.h"
#include "KXWidgetToolBar.h"
#include "KXAutoBookNavigationBar.h"
#include "KXBasisSettings.h"
#include "KXButtonLabelFolder.h"
#include "KXCSSSkinManager.h"
#include "KXClipartListView.h"
#include "KXDragAndDropController.h"
#include "KXComponentSelectionWidget.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXEditorDockBuilder.h"
#include "KXEditorSettings.h"
#include "KXFloatingWidget.h"
#include "KXFotoEditorFactoryNormal.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoModeController.h"
#include "KXFotoModeFactory.h"
#include "KXGUISettings.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGeneralSettings.h"
#include "KXHeadlineController.h"
#include "KXHelpSystem.h"
#include "KXMainWindow.h"
#include "KXMenu.h"
#include "KXMyAccountDialogController.h"
#include "KXOrderDeadlineController.h"
#include "KXOrderDisplayController.h"
#include "KXOrderDisplayFactory.h"
#include "KXOrderingDetails.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXPixmapButton.h"
#include "KXPlatformIndependent.h"
#include "KXProgramMode.h"
#include "KXProgressMainWidget.h"
#include "KXRecentFilesManager.h"
#include "KXSearchCompleterDelegate.h"
#include "KXSearchCompleterModel.h"
#include "KXSearchFieldWidget.h"
#include "KXSplashScreenController.h"
#include "KXStartPageFactory.h"
#include "KXUnavailableActions.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXToolTip.h"
#include "KXTransitionWidget.h"
#include "KXWidgetNamingManager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Looks texts up under the fixed context name, so translation files have to use the same one.
// Without a matching translation the German source text itself is shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("KXApplicationFactory", text);
}

// Sets a dynamic property that style sheets can select on. Set it before the widget is first
// shown; a later change needs a new polish, as connectToAutoBookController does it.
void setStyleName(QWidget* widget, const char* name)
{
    widget->setProperty("cssstyle", QString::fromLatin1(name));
}

// Number of the registry action whose trigger runs showSearchField.
const int SEARCH_FIELD_ACTION = 1400;
// The tab types for which showSearchField hides the search field.
const int TAB_PHOTOS = 6;
const int TAB_PAGE_COUNT = 20;
const int TAB_MAP_OPTIONS = 21;
const int SMALL_ICON_SIZE = 16;

// The width a tool bar needs to show every visible action's button in one
// row, without its extension arrow.
int widthOfAllButtons(QToolBar* toolBar)
{
    const QMargins margins = toolBar->layout()->contentsMargins();
    int width = margins.left() + margins.right();
    int shown = 0;
    for (QAction* action : toolBar->actions()) {
        // Hidden actions and those without a widget take no room and must not count as a gap
        // either. Separators have a widget and are counted.
        QWidget* widget = toolBar->widgetForAction(action);
        if (!action->isVisible() || !widget)
            continue;
        width += widget->sizeHint().width();
        ++shown;
    }
    // There is one gap fewer than there are widgets: widths of 40, 50 and 60 with margins of 2 + 2
    // and a spacing of 4 give 4 + 150 + 2 * 4 = 162. The max keeps an empty bar from subtracting a
    // gap.
    return width + std::max(0, shown - 1) * toolBar->layout()->spacing();
}
}

// Runs for every factory object, so also for the temporary ones in the dock steps; each time the
// headline controller is given the same map of actions again.
KXApplicationFactory::KXApplicationFactory()
{
    setupHeadlineController();
}

const QList<int>& KXApplicationFactory::widgetIndependentActions()
{
    static const QList<int> actions = {139, 269, 324};
    return actions;
}

KXApplicationController* KXApplicationFactory::applicationController() const
{
    return KXApplicationController::instance();
}

KXAutoBookController* KXApplicationFactory::autoBookController() const
{
    return KXPhotoFunController::instance()->autoBookController();
}

void KXApplicationFactory::updateSplashMessage(const QString& message)
{
    KXSplashScreenController::instance()->setSplashMessage(message);
}

// The order matters. configureMainWidget hands the controller the stack that the later pages go
// into, and scheduleDockWidgets asks for the start page's central widget, so that mode has to
// exist by then. The other modes come after scheduleDockWidgets because that call also creates the
// assistant's navigation bar.
void KXApplicationFactory::createMainWindow()
{
    QMainWindow* window = configureMainWidget();
    KXAppearanceConfig* appearance = KXAppearanceConfig::instance();
    if (appearance->showMenu())
        window->setMenuWidget(createMenuBar(window));
    if (appearance->showHeadline()) {
        auto* toolBar = new QToolBar(window);
        toolBar->setObjectName(QStringLiteral("HeadlineToolBar"));
        // Neither floatable nor movable, so the user cannot drag the headline away from the top of
        // the window.
        toolBar->setFloatable(false);
        toolBar->setMovable(false);
        QWidget* headline = createHeadline(toolBar, QString());
        setStyleName(headline, "headlineBackground");
        toolBar->addWidget(headline);
        window->addToolBar(Qt::TopToolBarArea, toolBar);
        KXDockWidgetManager::instance()->setMainToolbar(toolBar);
    }
    updateSplashMessage(tr("Erzeuge Infoseite"));
    KXStartPageFactory().createMode();
    updateSplashMessage(tr("Konfiguriere Hauptfenster"));
    applicationController()->raiseHomePage();
    scheduleDockWidgets(window);
    addProgramModes();
    addFotoEditor();
    addTransitionWidget();
    // Comes after the menus and modes. The docks may only be scheduled at this point, and their
    // tool bars take the same shared actions from the registry when they are built.
    KXUnavailableActions::apply();
}

QMainWindow* KXApplicationFactory::configureMainWidget()
{
    KXMainWindow* window = KXMainWindow::instance();
    if (window->centralWidget() && window->centralWidget()->layout())
        window->centralWidget()->layout()->setContentsMargins(90, 90, 90, 90);
    auto* stack = new QStackedWidget(window);
    stack->setObjectName(QStringLiteral("CentralStackedWidget"));
    setStyleName(stack, "CentralStackedWidget");
    // The window takes ownership of the stack and disposes of the central widget it had before.
    window->setCentralWidget(stack);
    // The top dock area gets the upper left corner and the left area the lower one. A dock at the
    // top therefore runs across the full width above the left dock, which in turn reaches down to
    // the bottom edge.
    window->setCorner(Qt::TopLeftCorner, Qt::TopDockWidgetArea);
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    // Also keeps away the menu QMainWindow would otherwise offer on a right click, in which docks
    // and tool bars can be switched on and off one by one.
    window->setContextMenuPolicy(Qt::PreventContextMenu);
    // From here on the controller can answer mainEditorStack(), which addFotoEditor and
    // addTransitionWidget rely on.
    applicationController()->setMainWidgets(window, stack);
    KXActionRegistry::instance()->createInvisibleActions(46, window);
    // F1 opens the help in every part of the program, as the help page
    // says: its action sits in no menu bar, so the window carries its
    // shortcut, and any window of the program that is not blocked by a
    // modal one takes it.
    if (QAction* help = KXActionRegistry::instance()->action(1170)) {
        help->setShortcutContext(Qt::ApplicationShortcut);
        window->addAction(help);
    }
    return window;
}

QMenuBar* KXApplicationFactory::createMenuBar(QWidget* parent)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    auto* menuBar = new QMenuBar(parent);
    menuBar->setObjectName(QStringLiteral("MainMenuBar"));
    // The group may begin with a separator, which would open the menu with nothing above it: {0,
    // 5, 6} becomes {5, 6}.
    QList<int> view = registry->group(30);
    if (!view.isEmpty() && view.first() == 0)
        view.removeFirst();
    const QList<QPair<QString, QList<int>>> menus = {
        // 410 beside the cloud's other two: the editor's update of a project
        // the cloud holds has no other way in, and "Datei" is where its
        // storing and opening are.
        {tr("Datei"), {112, 29, 30, 0, 409, 408, 410, 0, 154}},
        {tr("Bearbeiten"), QList<int>{5, 6} + registry->group(25) + QList<int>{0, 73}},
        {tr("Ansicht"), view},
        {tr("Rahmen"), registry->group(31)},
        {tr("Fotos"), registry->group(32) + QList<int>{0, 68}},
        {tr("Texte"), registry->group(33)},
        {tr("Gehe zu"), {38, 39}},
        {tr("Fenster"), createWindowMenuActions()},
    };
    // Collects the entries of the first six menus, "Datei" to "Texte"; "Gehe zu" and "Fenster"
    // stay out. This goes by position, as does the connection below that takes the last menu for
    // the window menu, so a new menu must not shift either boundary unnoticed.
    QList<int> editorOnly;
    for (int index = 0; index < menus.size(); ++index) {
        QMenu* menu = menuBar->addMenu(menus.at(index).first);
        registry->addActionsToMenu(menus.at(index).second, menu);
        if (index < 6)
            editorOnly += menus.at(index).second;
    }
    // The window menu shows and hides the editor's docks.
    QObject::connect(menuBar->actions().constLast()->menu(), &QMenu::aboutToShow, KXEditorDockBuilder::instance(),
                     &KXEditorDockBuilder::ensureBuilt);
    // Two entries of the window menu that do depend on the editor, although their menu was left
    // out above.
    editorOnly << 41 << 37;
    // These stay usable outside the editor. 112 and 154, for example, came in with "Datei".
    // removeAll is needed because a type can have been collected from more than one menu.
    for (int excluded : {112, 154, 156})
        editorOnly.removeAll(excluded);
    KXProgramMode::setMenuActionsWhichAreEnabledOnlyInEditor(editorOnly);
    return menuBar;
}

QList<int> KXApplicationFactory::createWindowMenuActions()
{
    // The fixed entries come first and the conditional ones are appended. The last of them brings
    // its own separator, so no stray line is left at the end when it is missing.
    QList<int> actions = {41, 37, 0, 156, 163, 158, 305, 1135};
    if (KXOrderingDetails::instance()->canModifyAccountData())
        actions << 322;
    if (KXPlatformIndependent::instance()->canStartSecondInstance())
        actions << 334;
    if (KXBasisSettings::instance()->runsInMasterMode())
        actions << 0 << 225;
    return actions;
}

void KXApplicationFactory::setupHeadlineController()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    // The keys are single bits, so a set of headline buttons can be written as one number. Two
    // actions appear under two keys each: 1 and 0x80000 both lead to 38, 4 and 0x100000 both to
    // 39. Nine keys thus share seven actions.
    const QList<QPair<int, int>> items = {{2, 112},   {1, 38},  {0x80000, 38}, {4, 39},  {0x100000, 39},
                                          {32, 1135}, {8, 158}, {16, 156},     {256, 46}};
    QMap<int, QAction*> map;
    for (const auto& item : items)
        map.insert(item.first, registry->action(item.second));
    KXHeadlineController::instance()->init(map);
}

// Gathers the finished menus and the progress display in a config and leaves the building of the
// widget to the headline controller. The options menu is set only where account data can be
// changed; otherwise the config goes without one.
QWidget* KXApplicationFactory::createHeadline(QWidget* parent, const QString& title)
{
    KXHeadlineConfig config;
    config.setRecentFilesMenu(KXRecentFilesManager::instance()->menu());
    config.setPriceListMenu(createPriceListMenu());
    config.setProgressMainWidget(new KXProgressMainWidget(parent));
    // The news beside the help: their own rule shows them in the editor of a book.
    config.setHelpMenu(KXGUIWidgetsConfig::createHelpMenu({1170, 1169}));
    if (KXOrderingDetails::instance()->canModifyAccountData())
        config.setOptionsMenu(createOptionsMenu());
    return KXHeadlineController::instance()->createWidget(config, parent, title);
}

KXMenu* KXApplicationFactory::createPriceListMenu()
{
    auto* menu = new KXMenu();
    // With deadlines to check the list becomes 158, 305, 351, 0, 163, otherwise 158, 305, 0, 163.
    // The extra entry has to be added before the separator to stay in the upper part.
    QList<int> types = {158, 305};
    if (KXOrderDeadlineController::instance()->checkDeadlines())
        types << 351;
    types << 0 << 163;
    KXActionRegistry::instance()->addActionsToMenu(types, menu);
    return menu;
}

KXMenu* KXApplicationFactory::createOptionsMenu()
{
    auto* menu = new KXMenu();
    menu->setObjectName(QStringLiteral("preferencesMenu"));
    KXActionRegistry::instance()->addActionsToMenu({156, 322}, menu);
    KXMyAccountDialogController::instance()->updateMyAccountAction();
    return menu;
}

// Builds the docks at once, where scheduleDockWidgets leaves the same steps to the dock builder.
// Use one or the other for a window, since running both would create each dock twice.
void KXApplicationFactory::addDockWidgets(QMainWindow* window)
{
    prepareDockWidgets(window);
    for (const KXEditorDockBuilder::Step& step : dockWidgetSteps(window))
        step();
}

void KXApplicationFactory::scheduleDockWidgets(QMainWindow* window)
{
    prepareDockWidgets(window);
    KXEditorDockBuilder* builder = KXEditorDockBuilder::instance();
    builder->setSteps(dockWidgetSteps(window));
    // The start page mode must already be registered here, because the result of programMode is
    // used without a test for null.
    builder->buildAfterFirstPaint(applicationController()->programMode(KXProgramModeStartPage)->centralWidget());
}

void KXApplicationFactory::prepareDockWidgets(QMainWindow* window)
{
    // The assistant's bar and the skin's following of the window's size are
    // needed before the docks: the editor's mode is built with the bar, and
    // the window is sized before the start page is painted.
    createAutoBookSuperNavigationBar(window);
    connectSkinAutomation();
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    // Gives the lower right corner to the bottom area, so that a bar or dock down there reaches
    // the right edge of the window.
    window->setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
}

// Each step may run long after this method has returned. The steps therefore hold the window in a
// guarded pointer and do nothing once it is gone, and those that need a factory make a new one
// instead of capturing this one.
QList<KXEditorDockBuilder::Step> KXApplicationFactory::dockWidgetSteps(QMainWindow* window)
{
    const QPointer<QMainWindow> target(window);
    // Notes the floating widgets that exist now, so the first step can tell them from those added
    // while it was waiting. If A exists here and B is created later, only B is told to watch the
    // left dock.
    QList<QPointer<KXFloatingWidget>> floatingBefore;
    for (KXFloatingWidget* floating : window->findChildren<KXFloatingWidget*>())
        floatingBefore << floating;
    return {
        [target, floatingBefore] {
            if (!target)
                return;
            // Returns the container, not the dock inside it. The floating widgets have to follow
            // the inner one, hence the lookup in the manager below.
            KXApplicationFactory().createMainLeftDock(target);
            // The editor's floating buttons made since, before this dock,
            // follow it as they followed the dock built before them.
            KXDockWidget* leftDock = KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::LeftDock);
            for (KXFloatingWidget* floating : target->findChildren<KXFloatingWidget*>()) {
                if (!floatingBefore.contains(floating))
                    floating->watch(leftDock);
            }
        },
        [target] {
            if (!target)
                return;
            KXDockWidget* toolBox = KXApplicationFactory().createToolBoxDockWidget(target);
            KXWidgetNamingManager::markWithATypeName(toolBox, 4);
            target->addDockWidget(Qt::TopDockWidgetArea, toolBox);
            KXDockWidgetManager::instance()->setDockWidget(KXDockWidgetManager::ToolBox, toolBox);
            // Hidden straight away, like the docks of the other steps: the window may already be
            // showing the start page when this runs.
            toolBox->hide();
        },
        [target] {
            if (!target)
                return;
            KXDetailsDockWidgetManager::instance()->createWidget(target);
            KXDetailsDockWidgetManager::instance()->setVisible(false);
        },
        [target] {
            if (!target)
                return;
            KXStoryboardDockWidgetManager::instance()->createWidget(target);
            KXStoryboardDockWidgetManager::instance()->setVisible(false);
        },
    };
}

KXDockWidget* KXApplicationFactory::createToolBoxDockWidget(QWidget* parent)
{
    KXDockWidget* dock = KXDockWidget::createToolBoxDockWidget(QStringLiteral("ToolBox"), parent);
    dock->setObjectName(QStringLiteral("topToolbarWidget"));
    setStyleName(dock, "topToolbarWidget");
    QWidget* toolBox = createToolBox(dock);
    dock->setWidget(toolBox);
    // The dock and its content both keep the height of their size hint and grow only in width. Set
    // on just one of them, the other could still be stretched vertically.
    dock->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    toolBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return dock;
}

// Closes a circle: resizing the window lets the skin manager choose a skin, and a changed skin
// makes the window check its geometry. That last link is queued, so the check waits for the event
// loop and does not run inside the resize that set it off.
void KXApplicationFactory::connectSkinAutomation()
{
    KXMainWindow* window = KXMainWindow::instance();
    KXCSSSkinManager* skins = KXCSSSkinManager::instance();
    QObject::connect(skins, &KXCSSSkinManager::skinChanged, window, &KXMainWindow::checkWindowGeometry,
                     Qt::QueuedConnection);
    QObject::connect(window, &KXMainWindow::resizing, skins, &KXCSSSkinManager::autoSelectSkins);
    QObject::connect(skins, &KXCSSSkinManager::automationChanged, window, &KXMainWindow::enableSkinAutomation);
}

QToolBar* KXApplicationFactory::createToolBar(QWidget* parent)
{
    auto* toolBar = new QToolBar(parent);
    setStyleName(toolBar, "topToolbarWidget");
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small icons keep the bar as low as a row of texts.
    toolBar->setIconSize(QSize(SMALL_ICON_SIZE, SMALL_ICON_SIZE));
    return toolBar;
}

void KXApplicationFactory::fillToolBar(QToolBar* toolBar, const QList<int>& actionTypes)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    for (int type : actionTypes) {
        if (type == 0) {
            toolBar->addSeparator();
            continue;
        }
        toolBar->addAction(registry->action(type));
        // Has to follow addAction, because the bar creates the button for an action only then.
        registry->setObjectNameForSquish(toolBar, type);
    }
}

QToolBar* KXApplicationFactory::createAndFillToolBar(QWidget* parent, const QList<int>& actionTypes)
{
    QToolBar* toolBar = createToolBar(parent);
    fillToolBar(toolBar, actionTypes);
    return toolBar;
}

QWidget* KXApplicationFactory::createToolBox(QWidget* parent)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    auto* toolBoxWidget = new QWidget(parent);
    auto* stack = new QStackedLayout(toolBoxWidget);

    auto* normal = new QWidget(toolBoxWidget);
    setStyleName(normal, "topToolbarWidget");
    auto* layout = new QHBoxLayout(normal);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first tool bar takes the room the second leaves; rather than
    // widen the window beyond the screen or hide buttons in its extension
    // menu, its editing buttons show only their icons where the room is short.
    QToolBar* first = createAndFillToolBar(normal, {29, 112, 41, 0, 5, 6, 0, 3, 4, 2, 28, 0, 26, 27, 206, 521, 335});
    // Ignoring the size hint lets the bar become narrower than its buttons; the stretch of 1 then
    // gives it the room that is left over.
    first->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(first, 1);
    // Passes a function and not a fixed width, because the result changes with the visible actions
    // and with the way the buttons show their labels.
    auto* folder = new KXButtonLabelFolder(first, [first] { return widthOfAllButtons(first); });
    // Each type here must also be in the list of the first bar. For an action the bar does not
    // hold, widgetForAction returns null and the folder would be given a null button.
    for (int type : {5, 6, 3, 4, 2, 28})
        folder->addButton(qobject_cast<QToolButton*>(first->widgetForAction(registry->action(type))),
                          Qt::ToolButtonTextOnly);
    QToolBar* second = createToolBar(normal);
    for (QAction* action : registry->actions(54))
        second->addAction(action);
    registry->setObjectNamesForSquish(second, 54);
    layout->addWidget(second);
    // Visibility belongs to the shared action, not to this one button, so this hides 206 in every
    // menu and bar that contains it.
    registry->action(206)->setVisible(false);
    initAccessableActionsWidgetsIndependent(toolBoxWidget);

    // The order of these two calls fixes the page numbers the lambda below uses: 0 for the
    // assistant, 1 for the normal bars.
    stack->addWidget(createAssistentToolBox(toolBoxWidget));
    stack->addWidget(normal);
    // Needed because a stacked layout shows the page added first, which is the assistant's.
    stack->setCurrentWidget(normal);
    // With toolBoxWidget as the receiver the connection ends when that widget is destroyed, so the
    // lambda cannot reach a deleted stack.
    QObject::connect(KXPhotoFunController::instance(), &KXPhotoFunController::assistantIsRunning, toolBoxWidget,
                     [stack](bool running) { stack->setCurrentIndex(running ? 0 : 1); });
    return toolBoxWidget;
}

QWidget* KXApplicationFactory::createAssistentToolBox(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("AssistantToolBox"));
    setStyleName(widget, "AssistantTopToolbarWidget");
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(10, 0, 10, 0);
    auto* caption = new QToolButton(widget);
    setStyleName(caption, "AssistantToolBarCaption");
    caption->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    caption->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_assistent")));
    caption->setText(tr("BRIX FOTOBUCH Assistent"));
    caption->setCheckable(false);
    layout->addWidget(caption);
    // Takes up the free space and so pushes the leave button to the right edge.
    layout->addStretch(1);
    auto* leave = new QToolButton(widget);
    setStyleName(leave, "AssistantToolBarLeaveButton");
    leave->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Mirrors the button, which puts the icon to the right of its text.
    leave->setLayoutDirection(Qt::RightToLeft);
    leave->setDefaultAction(KXActionRegistry::instance()->action(43));
    // Must come after setDefaultAction, which takes over the action's own checkable state along
    // with its text and icon.
    leave->setCheckable(false);
    leave->setCursor(Qt::PointingHandCursor);
    layout->addWidget(leave);
    return widget;
}

// Adding an action to a plain widget shows nothing; it makes the action's shortcut work through
// that widget. addActionsForShortcut uses the same effect for the editor's actions.
void KXApplicationFactory::initAccessableActionsWidgetsIndependent(QWidget* widget)
{
    for (int type : widgetIndependentActions())
        widget->addAction(KXActionRegistry::instance()->action(type));
}

// The start page is not among these, since createMainWindow has created and entered it already.
void KXApplicationFactory::addProgramModes()
{
    addPhotoFunMode();
    addFotoMode();
    addOrderDisplay();
}

void KXApplicationFactory::addPhotoFunMode()
{
    KXPhotoFunFactory().createMode();
}

void KXApplicationFactory::addFotoMode()
{
    KXFotoModeFactory(KXFotoModeController::instance()).createMode();
}

void KXApplicationFactory::addOrderDisplay()
{
    KXOrderDisplayFactory(KXOrderDisplayController::instance()).createMode();
}

// Creates one editor widget for the whole program and ties it to its surroundings through
// KXFotoEditorInterface. The main stack must be set beforehand, because it becomes the editor's
// parent.
void KXApplicationFactory::addFotoEditor()
{
    updateSplashMessage(tr("Erzeuge Foto-Editor-Modus"));
    KXFotoEditorFactoryNormal factory;
    KXFotoEditorWidget* editor = factory.createEditor(applicationController()->mainEditorStack(), QStringLiteral("Retusio"));
    editor->setToolsVisible(true);
    applicationController()->addCentralWidget(editor);
    KXFotoEditorInterface* binding = KXFotoEditorInterface::instance();
    binding->setEditor(editor);
    KXWidgetNamingManager::markWithATypeName(editor, 9);
    // An edited photo is reported to both controllers, here and in the next connection, whichever
    // of the two modes the editing was started from.
    QObject::connect(binding, &KXFotoEditorInterface::fotoEdited, KXPhotoFunController::instance(),
                     &KXPhotoFunController::fotoEdited);
    QObject::connect(binding, &KXFotoEditorInterface::fotoEdited, KXFotoModeController::instance(),
                     &KXFotoModeController::fotoEdited);
    QObject::connect(editor, &KXFotoEditorWidget::startPreferences, KXActionTrampolinTAV::instance(),
                     &KXActionTrampolinTAV::runPreferencesDialog);
    QObject::connect(editor, &KXFotoEditorWidget::startHelp, KXHelpSystem::instance(), &KXHelpSystem::showHelp);
    QObject::connect(editor, &KXFotoEditorWidget::changeWindowTitle, KXMainWindow::instance(),
                     &KXMainWindow::setWindowCaption);
    QObject::connect(binding, &KXFotoEditorInterface::leavingFotoEditor, KXPhotoFunController::instance(),
                     &KXPhotoFunController::checkUndoState);
}

void KXApplicationFactory::addTransitionWidget()
{
    QStackedWidget* stack = applicationController()->mainEditorStack();
    auto* transition = new KXTransitionWidget(stack);
    stack->addWidget(transition);
    // The controller and the photo editor's interface share this one widget, so both have to be
    // given the same pointer.
    applicationController()->setTransitionWidget(transition);
    KXFotoEditorInterface::instance()->setTransitionWidget(transition);
}

void KXApplicationFactory::addActionsForShortcut(QWidget* widget)
{
    widget->addActions(KXActionRegistry::instance()->editorContextActions());
}

// ---- left dock --------------------------------------------------------------

KXDockWidget* KXApplicationFactory::createMainLeftDock(QMainWindow* window)
{
    // Two docks are nested here: the container holds the navigation pane and, beside it, the left
    // dock with the search field and the tabs. Each is registered in the manager under its own
    // type, and both start out hidden.
    KXDockWidget* container = KXDockWidget::createLeftDockWidgetContainer(window);
    container->hide();
    KXDockWidget* leftDock = KXDockWidget::createLeftDockWidget(QString(), window);
    connectToAutoBookController(leftDock);
    setStyleName(leftDock, "MainLeftDockWidget");
    KXWidgetNamingManager::markWithATypeName(container, 1);
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    docks->setDockWidget(KXDockWidgetManager::LeftDock, leftDock);
    docks->setDockWidget(KXDockWidgetManager::LeftDockContainer, container);
    leftDock->hide();
    leftDock->setWidget(createLeftDockWidgetContents(leftDock));
    // Has to come after createLeftDockWidgetContents, which registers the component selection that
    // is fetched from the manager here.
    layoutLeftDockContent(container, docks->componentSelection(), leftDock);
    return container;
}

QWidget* KXApplicationFactory::createLeftDockWidgetContents(KXDockWidget* leftDock)
{
    auto* widget = new QWidget(leftDock);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* componentSelection = new KXComponentSelectionWidget(widget);
    KXDockWidgetManager::instance()->setComponentSelection(componentSelection);
    QObject::connect(componentSelection->clipartSelection(), &KXDecorationListView::decorationChosen,
                     KXPhotoFunController::instance(), &KXPhotoFunController::addClipart);
    QFrame* search = createSearchField(widget);
    layout->addWidget(search);
    layout->addWidget(componentSelection);
    // The search field says what the raised tab searches for.
    KXSearchFieldWidget* field = search->findChild<KXSearchFieldWidget*>();
    // The tab's tool tip serves as the key to its search text. A tab without one falls back to
    // "Suchen", translated in the context of KXSearchFieldWidget and not in this file's own.
    QObject::connect(componentSelection, &KXOutlookTabWidget::raised, field, [field, leftDock](KXTabWidgetType tab) {
        const QString text = leftDock->initialSearchText(tab.toolTip());
        field->setPlaceholderText(text.isEmpty() ? KXSearchFieldWidget::tr("Suchen") : text);
    });
    QObject::connect(leftDock, &KXDockWidget::dockWidgetClosed, componentSelection,
                     &KXComponentSelectionWidget::componentSelectionClosedByUser);
    // The editor remembers the tab the user raised last.
    QObject::connect(componentSelection, &KXComponentSelectionWidget::raised, KXPhotoFunController::instance(),
                     &KXPhotoFunController::setLastRaisedTabType);
    return widget;
}

void KXApplicationFactory::layoutLeftDockContent(KXDockWidget* container, KXComponentSelectionWidget* componentSelection,
                                                 KXDockWidget* leftDock)
{
    auto* widget = new QWidget(container);
    setStyleName(widget, "LeftDockWidgetContentContainer");
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Ties the widget's smallest and largest size to what the layout asks for, so the container
    // follows when the left dock is hidden or the pane changes its width.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    container->setWidget(widget);
    layout->addWidget(createComponentSelectionNaviPane(widget, componentSelection), 0, Qt::AlignTop);
    // The left dock was created with the window as its parent; the layout moves it under this
    // widget, so from now on it is shown and hidden along with the container.
    layout->addWidget(leftDock);
    QObject::connect(componentSelection, &KXComponentSelectionWidget::raised, leftDock, &KXDockWidget::onTabRaised);
    // The direct connection makes the dock prepare while the signal is still being emitted, before
    // the panel changes. Queued, the call would arrive after the change it is meant to precede.
    QObject::connect(componentSelection, &KXComponentSelectionWidget::aboutToChangeEdgePanelState, leftDock,
                     &KXDockWidget::prepareToPangeStateChange, Qt::DirectConnection);
    QObject::connect(componentSelection, &KXComponentSelectionWidget::edgePanelStateChanged, leftDock,
                     &KXDockWidget::onPangeStateChanged, Qt::DirectConnection);
}

QWidget* KXApplicationFactory::createComponentSelectionNaviPane(QWidget* parent,
                                                                KXComponentSelectionWidget* componentSelection)
{
    auto* widget = new QWidget(parent);
    setStyleName(widget, "ComponentSelectionNaviPaneContainer");
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The pane is moved out of the component selection into this widget, which stands beside the
    // left dock in the container.
    componentSelection->reparentComponentSelectionNaviPane(widget);
    layout->addWidget(createNaviPaneDisclosureButton(widget, componentSelection), 0, Qt::AlignBottom);
    return widget;
}

// The setting is read and written under this key, so changing it would lose the state saved for
// users.
QString KXApplicationFactory::disclosureKey()
{
    static const QString key = QStringLiteral("ComponentsSelectionNavigationBar");
    return key;
}

QWidget* KXApplicationFactory::createNaviPaneDisclosureButton(QWidget* parent,
                                                              KXComponentSelectionWidget* componentSelection)
{
    auto* button = new KXPixmapButton(QStringLiteral("ico_panel_collapse_expand"), parent);
    button->setCheckable(true);
    KXToolTip toolTip(button, tr("Das Navigationspanel zusammenklappen"));
    toolTip.addText(tr("Das Navigationspanel erweitern"));
    QObject::connect(button, &QToolButton::toggled, componentSelection, &KXComponentSelectionWidget::collapseEdgeButtons);
    QObject::connect(button, &QToolButton::toggled, KXEditorSettings::instance(),
                     [](bool checked) { KXEditorSettings::instance()->setWidgetDisclosed(disclosureKey(), checked); });
    // Comes after the connections on purpose of their effect: the button starts unchecked, so a
    // stored true emits toggled and collapses the pane, besides saving the same value again. A
    // stored false changes nothing and emits no signal.
    button->setChecked(KXEditorSettings::instance()->isWidgetDisclosed(disclosureKey()));
    return button;
}

KXAutoBookNavigationBar* KXApplicationFactory::createAutoBookSuperNavigationBar(QWidget* parent)
{
    auto* bar = new KXAutoBookNavigationBar(parent, true);
    bar->hide();
    autoBookController()->setSuperNavigationBar(bar);
    QObject::connect(bar, &KXAutoBookNavigationBar::requestShowPriceListInfo, KXPhotoFunController::instance(),
                     &KXPhotoFunController::showPriceList);
    // Under any other parent the bar remains an ordinary child widget and gets no tool bar around
    // it.
    if (auto* window = qobject_cast<QMainWindow*>(parent)) {
        // The bar's tool bar comes and goes with the bar, which the assistant shows and hides.
        auto* toolBar = new KXWidgetToolBar(bar, window);
        toolBar->setObjectName(QStringLiteral("AutoBookNavigationToolBar"));
        window->addToolBar(Qt::BottomToolBarArea, toolBar);
    }
    return bar;
}

void KXApplicationFactory::connectToAutoBookController(KXDockWidget* leftDock)
{
    KXAutoBookController* assistant = autoBookController();
    // Queued, like the two close calls below: the slot runs only after the sender has finished its
    // own work, so the dock does not open or close in the middle of the assistant's step.
    QObject::connect(leftDock, &KXDockWidget::widgetHasBeenExpanded, assistant,
                     &KXAutoBookController::fotoSourceDockExpanded, Qt::QueuedConnection);
    QObject::connect(assistant, &KXAutoBookController::screenImagesViewClosed, leftDock, &QWidget::close,
                     Qt::QueuedConnection);
    QObject::connect(assistant, &KXAutoBookController::lastNextClicked, leftDock, &QWidget::close, Qt::QueuedConnection);
    QObject::connect(assistant, &KXAutoBookController::assistantTabFotosActive, leftDock, &KXDockWidget::unSetClosable);
    QObject::connect(assistant, &KXAutoBookController::assistantRunning, leftDock, &KXDockWidget::unSetClosable);
    QObject::connect(
        assistant, &KXAutoBookController::assistantRunning, leftDock,
        [leftDock](bool running) {
            // Style sheet rules that depend on a property are not evaluated again when it changes.
            // The old style is therefore taken off, the property set and the style applied anew,
            // in this order.
            leftDock->style()->unpolish(leftDock);
            leftDock->setProperty("assistantIsRunning", running);
            leftDock->style()->polish(leftDock);
            leftDock->ensurePolished();
        },
        Qt::DirectConnection);
    QObject::connect(leftDock, &KXDockWidget::dockWidgetClosed, assistant, &KXAutoBookController::onTabClosed);
    // Fires whenever the dock is shown or hidden, so also after the close calls that the assistant
    // itself has triggered above.
    QObject::connect(leftDock, &QDockWidget::visibilityChanged, assistant, &KXAutoBookController::onTabVisibilityChange);
}

QFrame* KXApplicationFactory::createSearchField(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    setStyleName(frame, "SearchFieldStylingContainer");
    frame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(7, 8, 6, 1);
    auto* field = new KXSearchFieldWidget(frame);
    setStyleName(field, "defaultSearchField");
    layout->addWidget(field);
    connectToSearchField(field, frame);
    return frame;
}

void KXApplicationFactory::connectToSearchField(KXSearchFieldWidget* field, QFrame* frame)
{
    // Typing is not the only source of this signal: clear and setText emit it too when they change
    // the text, and the filter is then updated the same way.
    QObject::connect(field, &QLineEdit::textChanged, field, &KXApplicationFactory::onSearchFieldTextChanged);
    QObject::connect(KXActionRegistry::instance()->action(SEARCH_FIELD_ACTION), &QAction::triggered, field,
                     [field, frame] { showSearchField(field, frame); });
    // Connects the controllers registered at this moment; one that is added to the list later
    // would not clear the field. Clearing a field with text in it sends an empty keyword on to the
    // raised tab's controller.
    for (KXContentController* controller : KXContentControllerRegistry::instance()->selectionControllerList())
        QObject::connect(controller, &KXContentController::resetSearchKeyword, field, &QLineEdit::clear);
    field->setCompleter(createCompleterForSearchField(field));
}

QCompleter* KXApplicationFactory::createCompleterForSearchField(QObject* parent)
{
    auto* model = new KXSearchCompleterModel(parent);
    // All the controllers feed the same model, and each offer is handed to it as one list of plain
    // texts.
    for (KXContentController* controller : KXContentControllerRegistry::instance()->selectionControllerList())
        QObject::connect(controller, &KXContentController::offerSuggestions, model,
                         [model](const QList<KXSearchSuggestionItem>& suggestions) {
                             QStringList texts;
                             for (const KXSearchSuggestionItem& suggestion : suggestions)
                                 texts << suggestion.text();
                             model->setSuggestions(texts);
                         });
    auto* completer = new QCompleter(model, parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // Finds the typed text anywhere in a suggestion and not only at its start: with case ignored,
    // "bau" matches both "Baum" and "Neubau".
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(8);
    completer->popup()->setMouseTracking(true);
    // A view does not take ownership of its delegate, so the popup is made its parent and deletes
    // it.
    completer->popup()->setItemDelegate(new KXSearchCompleterDelegate(completer->popup()));
    return completer;
}

void KXApplicationFactory::showSearchField(KXSearchFieldWidget* field, QFrame* frame)
{
    const int tab = KXPhotoFunController::instance()->lastRaisedTabType();
    // The field needs the setting switched on and a tab that can be searched: with the setting on,
    // tab 7 shows it while 6, 20 and 21 hide it.
    const bool visible = KXGeneralSettings::instance()->useExtendedTooltips() && tab != TAB_PHOTOS
                         && tab != TAB_PAGE_COUNT && tab != TAB_MAP_OPTIONS;
    field->setVisible(visible);
    // The frame has to go as well, since its margins would otherwise leave an empty strip above
    // the tabs.
    frame->setVisible(visible);
    // This signals a change only if there was text, and then reaches just the raised tab's
    // controllers. The call below therefore resets them all, so no other tab keeps an old filter.
    field->setText(QString());
    resetSearchFilterForEveryController();
}

// An empty keyword stands for no filter here.
void KXApplicationFactory::resetSearchFilterForEveryController()
{
    for (KXContentController* controller : KXContentControllerRegistry::instance()->selectionControllerList())
        controller->searchForKeyWord(QString());
}

// Sends the text to the controller of the tab raised last. With tab 7 the jig type is 128, and the
// controller registered for 128 does the search.
void KXApplicationFactory::onSearchFieldTextChanged(const QString& text)
{
    const int jigType = jigTypeForTab(KXPhotoFunController::instance()->lastRaisedTabType());
    KXContentControllerRegistry* registry = KXContentControllerRegistry::instance();
    if (KXContentController* controller = registry->controller(jigType)) {
        controller->searchForKeyWord(text);
        return;
    }
    // Reached when the registry has no controller under this jig type. The selection controllers
    // are then compared one by one, and every one that reports the type gets the text.
    for (KXContentController* controller : registry->selectionControllerList()) {
        if (controller->jigType() == jigType)
            controller->searchForKeyWord(text);
    }
}

// Returns 0 for a tab that is not in the table, such as 6, 20 or 21. No entry maps to 0, so the
// result cannot be mistaken for a listed type.
int KXApplicationFactory::jigTypeForTab(int tabType)
{
    // Filled once, on the first call. The values are single bits but do not follow from the tab
    // number: 7 gives 128 and 10 gives 1024, yet 8 gives 512 and 9 gives 256, so a shift could not
    // replace the table.
    static const QHash<int, int> table = [] {
        QHash<int, int> pairs;
        const int entries[][2] = {{10, 1024}, {7, 128}, {8, 512}, {9, 256}, {4, 4},  {19, 8192},
                                  {11, 2048}, {18, 4096}, {1, 8}, {3, 1},   {5, 2}, {2, 16}};
        for (const auto& entry : entries)
            pairs.insert(entry[0], entry[1]);
        return pairs;
    }();
    return table.value(tabType, 0);
}
