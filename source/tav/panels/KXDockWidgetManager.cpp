/*
 * Keeps the editor's docks and the left dock's tabs in line with the current scene and the
 * assistant. Docks are held by type for showing and in a wider list for hiding them all. A scene
 * change enters at handleSceneChanged(), which moves the page connections to the new scene and
 * then checks the tabs; later content changes on those pages update only the tabs that depend on
 * them. Tab changes go to the selection widget or its controller, and raised tabs come back as
 * signals that set the dock title. The component selection must be set before tab states can take
 * effect.
 */
#include "KXDockWidgetManager.h"

#include "KXSpellChecker.h"

#include "KXLeftDockWidgetResizeManager.h"

#include "KXAutoBookNeutralWidget.h"
#include "KXComponentSelectionController.h"
#include "KXComponentSelectionWidget.h"
#include "KXDlpController.h"
#include "KXDockWidget.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXScene.h"
#include "KXTemplateContext.h"
#include "KXTemplateRegistry.h"

namespace {
// Page types whose pages take every kind of content.
const int FullyDesignablePageTypes = 0xC036A;
const int SpotColorDesignablePageTypes = 0x322;
// Frame constructions are looked up for page type 8.
const int FramePageType = 8;

KXTemplateContext frameContext(KXScene* scene)
{
    return KXTemplateContext(scene->article(), FramePageType, KXArticleVariants());
}
}

KXDockWidgetManager::KXDockWidgetManager() : myLeftDockResizeManager(new KXLeftDockWidgetResizeManager(this))
{
    // A tab chosen in the download portal is raised first, then announced.
    KXDlpController* portal = KXDlpController::instance();
    // Qt calls slots in the order they were connected, so swapping these two lines would announce
    // the tab before it is raised.
    connect(portal, &KXDlpController::raiseComponentsTab, this, &KXDockWidgetManager::raiseComponentsTab);
    connect(portal, &KXDlpController::raiseComponentsTab, this, &KXDockWidgetManager::tabRaisedOnDlpClosed);
}

void KXDockWidgetManager::registerDockWidget(QDockWidget* dock)
{
    // Null and docks already listed are skipped, so a dock can be registered by hand and again
    // through setDockWidget() without being listed twice.
    if (dock && !dockWidgets().contains(dock))
        myDocks.append(dock);
}

QList<QDockWidget*> KXDockWidgetManager::dockWidgets() const
{
    QList<QDockWidget*> docks;
    // The guarded pointers turn null when a dock is destroyed; such entries stay in the list and
    // are passed over here.
    for (const QPointer<QDockWidget>& dock : myDocks) {
        if (dock)
            docks << dock;
    }
    return docks;
}

void KXDockWidgetManager::setDockWidget(DockWidgetType type, KXDockWidget* dock)
{
    // A second dock of the same type replaces the first in the map, but the first stays in myDocks
    // and is still hidden by hideDockWidgets().
    myDockWidgets.insert(type, dock);
    registerDockWidget(dock);
    if (type == LeftDock)
        myLeftDockResizeManager->connectLeftDockWidget(dock);
    if (dock)
        dock->setFeatures(dockWidgetFeatureForType(type));
}

KXDockWidget* KXDockWidgetManager::dockWidgetByType(DockWidgetType type) const
{
    // A type that was not registered, or whose dock has been destroyed, gives null, so callers
    // have to check.
    return myDockWidgets.value(type);
}

QRect KXDockWidgetManager::dockWidgetGeometry(DockWidgetType type) const
{
    KXDockWidget* dock = dockWidgetByType(type);
    return dock ? dock->geometry() : QRect();
}

QDockWidget::DockWidgetFeatures KXDockWidgetManager::dockWidgetFeatureForType(DockWidgetType type)
{
    // The left dock can be closed but neither moved nor floated; the others allow none of the
    // three.
    return type == LeftDock ? QDockWidget::DockWidgetClosable : QDockWidget::NoDockWidgetFeatures;
}

void KXDockWidgetManager::setDockWidgetVisible(DockWidgetType type, bool visible)
{
    KXDockWidget* dock = dockWidgetByType(type);
    if (!dock)
        return;
    dock->setVisible(visible);
    // A dock that shares its place with others as a tab would otherwise become visible behind
    // them.
    if (visible)
        dock->raise();
}

void KXDockWidgetManager::hideDockWidgets()
{
    for (DockWidgetType type : myDockWidgets.keys())
        setDockWidgetVisible(type, false);
    // Leaving the editor hides the docks of the other managers as well.
    for (QDockWidget* dock : dockWidgets())
        dock->hide();
}

void KXDockWidgetManager::showDockWidgets(const QSet<DockWidgetType>& types)
{
    // The loop runs over the registered types, not over the wanted set, so wanted types without a
    // dock are ignored. Docks known only through registerDockWidget() are left alone.
    for (DockWidgetType type : myDockWidgets.keys())
        setDockWidgetVisible(type, types.contains(type));
}

QSet<KXDockWidgetManager::DockWidgetType> KXDockWidgetManager::visibleDockWidgets() const
{
    QSet<DockWidgetType> visible;
    for (auto it = myDockWidgets.cbegin(); it != myDockWidgets.cend(); ++it) {
        // isVisible() is also false while a parent window is hidden, so before the main window is
        // shown the result is empty even for docks that will appear with it.
        if (it.value() && it.value()->isVisible())
            visible.insert(it.key());
    }
    return visible;
}

bool KXDockWidgetManager::isDockWidgetVisible(DockWidgetType type) const
{
    return visibleDockWidgets().contains(type);
}

QSet<KXDockWidgetManager::DockWidgetType> KXDockWidgetManager::visibleDocsForEditor(KXModel*) const
{
    // The model plays no part: the same three docks are given for each product.
    return {LeftDockContainer, LeftDock, ToolBox};
}

void KXDockWidgetManager::setComponentSelection(KXComponentSelectionWidget* selection)
{
    KXComponentSelectionController* controller = componentSelecetionController();
    // The controller holds the widget, and componentSelection() reads it back from there, so tab
    // calls do nothing until this has run with a widget.
    controller->setWidget(selection);
    // The controller outlives single selection widgets; without the unique connection each new
    // widget would add one more call of currentComponentChanged() per raised tab.
    connect(controller, &KXComponentSelectionController::componentRaised, this,
            &KXDockWidgetManager::currentComponentChanged, Qt::UniqueConnection);
    // A tab that becomes current because another was disabled or hidden is
    // raised by nobody; the dock's title still names what it shows.
    if (selection)
        connect(selection, &QTabWidget::currentChanged, this, &KXDockWidgetManager::updateLeftDockTitle,
                Qt::UniqueConnection);
}

void KXDockWidgetManager::updateLeftDockTitle()
{
    KXDockWidget* leftDock = dockWidgetByType(LeftDock);
    KXComponentSelectionWidget* selection = componentSelection();
    // An empty tab widget has no current tab to name, so the old title stays.
    if (leftDock && selection && selection->count() > 0)
        leftDock->setTitleBarText(selection->currentTabWidgetType().headerTitle());
}

KXComponentSelectionWidget* KXDockWidgetManager::componentSelection() const
{
    return componentSelecetionController()->widget();
}

KXComponentSelectionController* KXDockWidgetManager::componentSelecetionController() const
{
    return KXComponentSelectionController::instance();
}

void KXDockWidgetManager::setTabEnabled(const KXTabWidgetType& theTabType, bool enabled)
{
    // Acts on the tab widget directly and does nothing without one, while
    // setComponentsTabEnabled() goes through the controller.
    if (KXOutlookTabWidget* tabs = componentSelection())
        tabs->setTabEnabled(theTabType, enabled);
}

void KXDockWidgetManager::setTabVisible(const KXTabWidgetType& theTabType, bool visible)
{
    if (KXOutlookTabWidget* tabs = componentSelection())
        tabs->setTabVisible(theTabType, visible);
}

void KXDockWidgetManager::setComponentsTabEnabled(const KXTabWidgetType& theTabType, bool enabled)
{
    componentSelecetionController()->setTabEnabled(theTabType, enabled);
}

void KXDockWidgetManager::setComponentsTabVisible(const KXTabWidgetType& theTabType, bool visible)
{
    componentSelecetionController()->setTabVisible(theTabType, visible);
}

void KXDockWidgetManager::saveLeftDockWidgetContainerWidth()
{
    myLeftDockResizeManager->saveLeftDockWidgetContainerWidth();
}

void KXDockWidgetManager::setAssistantRunning(bool running)
{
    // Set before the tabs are touched, so that an updateTabs() call arriving during the run
    // returns early and leaves the assistant's choice in place.
    myAssistantRunning = running;
    myLeftDockResizeManager->setAssistantRunning(running);
    KXComponentSelectionController* controller = componentSelecetionController();
    KXOutlookTabWidget* tabs = componentSelection();
    if (running) {
        for (int type : {18, 1, 3, 5, 2})
            controller->setTabVisible(KXTabWidgetType(type), false);
        for (int type : {6, 11})
            controller->setTabVisible(KXTabWidgetType(type), true);
        // Room for the assistant's information panel.
        if (tabs) {
            tabs->adjustNavigationButtons(KXAutoBookNeutralWidget::infoWidgetHeight());
            tabs->setTopMargin(KXAutoBookNeutralWidget::topMargin());
        }
    } else if (tabs) {
        // The hidden tabs come back with the next tab update.
        tabs->adjustNavigationButtons(0);
        tabs->setTopMargin(0);
    }
    // Tabs 20 and 21 are visible exactly while the assistant runs, and tab 6 is raised both at its
    // start and at its end.
    controller->setTabVisible(KXTabWidgetType(20), running);
    controller->setTabVisible(KXTabWidgetType(21), running);
    controller->raise(KXTabWidgetType(6));
}

void KXDockWidgetManager::setMainToolbarVisible(bool visible)
{
    if (myMainToolbar)
        myMainToolbar->setVisible(visible);
}

bool KXDockWidgetManager::sceneAllowsMasks(KXScene* scene) const
{
    return scene && scene->masksAllowed();
}

bool KXDockWidgetManager::sceneAllowsCliparts(KXScene* scene) const
{
    return scene && scene->clipartsAllowed();
}

bool KXDockWidgetManager::sceneAllowsBackgrounds(KXScene* scene) const
{
    return scene && scene->backgroundsAllowed();
}

bool KXDockWidgetManager::isFullyDesignable(KXScene* scene) const
{
    return scene && KXPageList(scene->pages()).containsPageType(FullyDesignablePageTypes);
}

bool KXDockWidgetManager::isSpotColorDesignable(KXScene* scene) const
{
    return scene && KXPageList(scene->pages()).containsPageType(SpotColorDesignablePageTypes);
}

bool KXDockWidgetManager::shouldFrameGlassesBeEnabled(KXScene* scene) const
{
    if (!scene)
        return false;
    // The lookup needs both the article, through the context, and the price classes of the scene's
    // pages.
    return KXTemplateRegistry::instance()->hasFrameGlassesCategories(
        frameContext(scene), KXPageList(scene->pages()).frameConstructionPriceClasses());
}

bool KXDockWidgetManager::shouldPassepartoutsBeEnabled(KXScene* scene) const
{
    if (!scene)
        return false;
    if (!KXTemplateRegistry::instance()->hasFramePassepartoutCategories(
            frameContext(scene), KXPageList(scene->pages()).frameConstructionPriceClasses()))
        return false;
    // The first page with both a frame and a glass decides. If page one has a frame without glass
    // and page two has both, page two gives the answer; if no page has both, the tab stays off.
    for (const KXPage* page : scene->pages()) {
        if (page->templateFrame().isFrame() && page->templateFrameGlass().isGlass())
            return !scene->article().furtherConditions().glassRequiresPassepartout();
    }
    return false;
}

void KXDockWidgetManager::switchScene(KXScene* scene)
{
    if (myCurrentScene) {
        // Removes each connection from the old pages to this object. Switching to the scene that
        // is already current thus reconnects its pages once instead of doubling the calls.
        for (KXPage* page : myCurrentScene->pages())
            disconnect(page, nullptr, this, nullptr);
    }
    myCurrentScene = scene;
    if (myCurrentScene) {
        for (KXPage* page : myCurrentScene->pages())
            connect(page, &KXPage::areasContentsChanged, this, &KXDockWidgetManager::handlePageContentChanged);
    }
}

void KXDockWidgetManager::initComponentsSelection(KXJigType theEnabledSubtabs, KXModel* theModel)
{
    componentSelecetionController()->initWidget(theEnabledSubtabs, theModel);
}

void KXDockWidgetManager::initEditor(KXModel* theModel, KXJigType theEnabledSubtabs, bool firstStart)
{
    componentSelecetionController()->initWidget(theEnabledSubtabs, theModel);
    // Later calls leave the docks as they are, so a dock the user closed does not reappear with
    // each tab update.
    if (firstStart)
        showDockWidgets(visibleDocsForEditor(theModel));
}

void KXDockWidgetManager::updateTabs(KXModel* theModel, bool firstStart)
{
    // The assistant decides the tabs while it runs.
    if (myAssistantRunning || !theModel)
        return;
    // The subtabs depend on the current scene, so the scene has to be switched first for the tabs
    // to fit it.
    initEditor(theModel, theModel->enabledSubtabs(myCurrentScene), firstStart);
    // The texts of the product are checked from now on.
    KXSpellChecker::instance();
}

void KXDockWidgetManager::handleSceneChanged(KXScene* theScene)
{
    // Null keeps the current scene and its tabs; to let go of the scene, switchScene() has to be
    // called with null directly.
    if (!theScene)
        return;
    switchScene(theScene);
    checkTabs();
}

bool KXDockWidgetManager::currentSceneContains(KXPage* page) const
{
    return myCurrentScene && myCurrentScene->pages().contains(page);
}

void KXDockWidgetManager::handlePageContentChanged(KXPage* thePage, KXAreaAbstractList)
{
    // For a page outside the current scene, tab 2 keeps its state, while tabs 8 and 9 are disabled
    // and hidden.
    const bool onCurrentScene = currentSceneContains(thePage);
    if (onCurrentScene)
        setTabEnabled(KXTabWidgetType(2), sceneAllowsMasks(myCurrentScene));
    const bool frameGlasses = onCurrentScene && shouldFrameGlassesBeEnabled(myCurrentScene);
    setTabEnabled(KXTabWidgetType(8), frameGlasses);
    setTabVisible(KXTabWidgetType(8), frameGlasses);
    const bool passepartouts = onCurrentScene && shouldPassepartoutsBeEnabled(myCurrentScene);
    setTabEnabled(KXTabWidgetType(9), passepartouts);
    setTabVisible(KXTabWidgetType(9), passepartouts);
}

void KXDockWidgetManager::setButtonBoxVisible(bool theIsVisibleFlag)
{
    if (QWidget* selection = componentSelection())
        selection->setVisible(theIsVisibleFlag);
}

void KXDockWidgetManager::currentComponentChanged(KXTabWidgetType theCurrentTab)
{
    if (KXDockWidget* leftDock = dockWidgetByType(LeftDock))
        leftDock->setTitleBarText(theCurrentTab.headerTitle());
    // Emitted even without a left dock, so listeners do not depend on the title being set.
    emit tabRaised(theCurrentTab);
}

void KXDockWidgetManager::raiseComponentsTab(KXTabWidgetType theTabType)
{
    componentSelecetionController()->raise(theTabType);
}

void KXDockWidgetManager::raiseTabFor(int theTemplateLayer)
{
    // Layouts 1, backgrounds 3, themes 4, book templates 18.
    int tab = 0;
    // 512 and 1 must match exactly, the other two tests accept any shared bit, and the first match
    // wins. Layer 4 gives tab 4 (4 & 124 is 4), 0x400 gives tab 18, and 0x404 gives tab 4 because
    // that test comes first. Layer 2 matches nothing, so the current tab stays.
    if (theTemplateLayer == 512)
        tab = 1;
    else if (theTemplateLayer == 1)
        tab = 3;
    else if (theTemplateLayer & 124)
        tab = 4;
    else if (theTemplateLayer & 0x1C00)
        tab = 18;
    if (tab)
        raiseComponentsTab(KXTabWidgetType(tab));
}

void KXDockWidgetManager::checkTabs()
{
    KXScene* scene = myCurrentScene;
    // Without a scene this is false, which also keeps the layout test below from using a null
    // scene. The other checks accept null too, so all tabs handled here are then disabled.
    const bool fullyDesignable = isFullyDesignable(scene);
    const bool layoutsAllowed =
        fullyDesignable && !scene->layoutsAreForbiddenBecauseThisIsTheSecondPageOfARegularAdventcalendar();
    for (int type : {6, 11, 18})
        setTabEnabled(KXTabWidgetType(type), fullyDesignable);
    setTabEnabled(KXTabWidgetType(1), layoutsAllowed);
    setTabEnabled(KXTabWidgetType(5), sceneAllowsCliparts(scene));
    setTabEnabled(KXTabWidgetType(2), sceneAllowsMasks(scene));
    setTabEnabled(KXTabWidgetType(3), sceneAllowsBackgrounds(scene));
    // Tabs 8 and 9 are hidden as well as disabled when they do not apply; the others here are only
    // disabled and keep their visibility.
    const bool frameGlasses = shouldFrameGlassesBeEnabled(scene);
    setTabEnabled(KXTabWidgetType(8), frameGlasses);
    setTabVisible(KXTabWidgetType(8), frameGlasses);
    const bool passepartouts = shouldPassepartoutsBeEnabled(scene);
    setTabEnabled(KXTabWidgetType(9), passepartouts);
    setTabVisible(KXTabWidgetType(9), passepartouts);
    // The empty test has to come before first(), which needs at least one page. A scene starting
    // at page index 0 enables tab 19, one starting at index 2 does not.
    const bool firstDoublePage = scene && !scene->isEmpty() && scene->pages().first()->pageIndex() == 0;
    setTabEnabled(KXTabWidgetType(19), firstDoublePage);
}
