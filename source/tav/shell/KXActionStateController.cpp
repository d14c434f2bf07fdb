#include "KXActionStateController.h"

#include "KXPageController.h"

#include "KXActionRegistry.h"
#include "KXActionFactoryCommon.h"
#include "KXApplicationController.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXAreaAbstract.h"
#include "KXAreaClipart.h"
#include "KXAreaOsm.h"
#include "KXAreaText.h"
#include "KXAutoLayoutController.h"
#include "KXBasisSettings.h"
#include "KXCloudServiceConfig.h"
#include "KXContentControllerRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXFotoAccess.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXFontFamilyAction.h"
#include "KXFontSizeAction.h"
#include "KXGUIWidgetsConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXPageNaming.h"
#include "KXPhotoFunController.h"
#include "KXPicVaultDatabase.h"
#include "KXPlatformIndependent.h"
#include "KXProActiveHelpSettings.h"
#include "KXProgramModeAbstract.h"
#include "KXScalarAction.h"
#include "KXScene.h"
#include "KXSpotColorAction.h"
#include "KXTextFormatController.h"
#include "KXTemplateRegistry.h"

#include <QAction>
#include <QMap>
#include <QMenuBar>
#include <utility>

namespace {
const int TEXT_AREA_CREATION = 27;
// Frames are offered for the layouts of single pages.
const int PAGE_TYPE_SINGLE = 8;
const int PAGE_TYPE_SPECIAL_COVER = 768;
const int PAGE_TYPE_SPECIAL_FIRST = 984033;
const int TEMPLATE_LAYER_THEME = 124;

// Checked states of actions that an assistant switched off, for the time after it.
QMap<int, bool>& previousActionStates()
{
    static QMap<int, bool> states;
    return states;
}


int countFilledAreas(const KXAreaAbstractList& list, int typeMask)
{
    return list.filter(typeMask, 2, true).size();
}

bool allAreasHaveType(const KXAreaAbstractList& list, int typeMask)
{
    for (const KXAreaAbstract* area : list) {
        if (!area->isOfType(typeMask))
            return false;
    }
    return true;
}

int combinedAbilities(const KXAreaAbstractList& list)
{
    int abilities = list.isEmpty() ? 0 : ~0;
    for (const KXAreaAbstract* area : list)
        abilities &= area->abilities();
    return abilities;
}

// Areas on a locked page can be neither emptied nor removed.
bool canClearOrRemoveAreas(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        if (area->page() && area->page()->isLocked())
            return false;
    }
    return !list.isEmpty();
}

// Whether the selected areas differ in width (true) or in height (false).
bool sizesVary(const KXAreaAbstractList& list, bool widths)
{
    if (list.isEmpty())
        return false;
    qreal lowest = widths ? list.first()->rect().width() : list.first()->rect().height();
    qreal highest = lowest;
    for (const KXAreaAbstract* area : list) {
        const qreal size = widths ? area->rect().width() : area->rect().height();
        lowest = qMin(lowest, size);
        highest = qMax(highest, size);
    }
    return lowest < highest;
}

bool anglesVary(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        if (area->angle() != list.first()->angle())
            return true;
    }
    return false;
}

// The automatic image improvement works on photos, not on frames of videos.
bool canModifyABK(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        if (!(area && area->holdsFoto()) || area->foto().isVideo())
            return false;
    }
    return !list.isEmpty();
}

bool containsTextAreasWithSpotColor(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        const auto* text = qobject_cast<const KXAreaText*>(area);
        if (text && text->effectivelyHasSpotColor())
            return true;
    }
    return false;
}

bool containsVideoFrame(const KXAreaAbstractList& list)
{
    for (const KXAreaAbstract* area : list) {
        if (area && area->holdsFoto() && area->foto().isVideo())
            return true;
    }
    return false;
}
}

KXActionStateController::KXActionStateController(QObject* parent)
    : KXPhotoFunSubController(parent), myRegistry(KXActionRegistry::instance())
{
    qRegisterMetaType<KXProgramModeID>("KXProgramModeID");
    // The mode change is handled after the application controller has finished switching.
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXActionStateController::handleProgramModeChanged, Qt::QueuedConnection);
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    const std::pair<const char*, std::pair<void (KXActionStateController::*)(), void (KXActionStateController::*)(
                                                                                     const KXConfiguredTemplate&)>>
        templatePanes[] = {
            {"backgroundSelectionController",
             {&KXActionStateController::backgroundCategoryChanged,
              &KXActionStateController::handleLeftSideBackgroundSelectionChanged}},
            {"layoutSelectionController",
             {&KXActionStateController::layoutCategoryChanged, &KXActionStateController::handleLeftSideLayoutSelectionChanged}},
            {"themeContentSelectionController",
             {&KXActionStateController::contentCategoryChanged,
              &KXActionStateController::handleLeftSideContentSelectionChanged}},
        };
    for (const auto& [name, rules] : templatePanes) {
        if (KXContentController* pane = panes->selectionController(name)) {
            connect(pane, &KXContentController::pleaseCheckActions, this, rules.first);
            connect(pane, &KXContentController::selectedChanged, this, rules.second);
        }
    }
    myDebounceTimer.setSingleShot(true);
    connect(&myDebounceTimer, &QTimer::timeout, this, &KXActionStateController::handleTemplatesChangedNow);
    connect(KXModelLoadController::onlineProjectManager(), &KXOnlineProjectManager::onlineProjectStateChanged, this,
            &KXActionStateController::updateOnlineProjectAction);
    connect(KXPicVaultDatabase::instance(), &KXPicVaultDatabase::loginStatusChanged, this,
            &KXActionStateController::updateOnlineProjectAction);
}

KXActionStateController::~KXActionStateController() = default;

void KXActionStateController::setModel(KXModel* newModel)
{
    connectModel(model(), false);
    KXPhotoFunSubController::setModel(newModel);
    connectModel(newModel, true);
}

void KXActionStateController::setFotoExplorerWidget(KXFotoExplorerWidget* widget)
{
    if (myExplorerWidget)
        disconnect(myExplorerWidget, &KXFotoExplorerWidget::fotoSelectionChanged, this,
                   &KXActionStateController::handleLeftSideFotoSelectionChanged);
    myExplorerWidget = widget;
    if (widget)
        connect(widget, &KXFotoExplorerWidget::fotoSelectionChanged, this,
                &KXActionStateController::handleLeftSideFotoSelectionChanged);
    emit actionStatesChanged();
}

void KXActionStateController::checkSaveFunction() const
{
    setActionEnabled(29, !isAssistantRunning() && modelIsOkay());
}

// ---------------------------------------------------------------- registry

void KXActionStateController::setActionEnabled(int type, bool enabled) const
{
    myRegistry->setActionEnabled(type, enabled);
}

void KXActionStateController::setActionVisible(int type, bool visible) const
{
    myRegistry->setActionVisible(type, visible);
}

void KXActionStateController::setGroupEnabled(int group, bool enabled) const
{
    myRegistry->setGroupEnabled(group, enabled);
}

void KXActionStateController::configureAction(int type, bool visible, bool enabled) const
{
    setActionVisible(type, visible);
    setActionEnabled(type, visible && enabled);
}

void KXActionStateController::setActionChecked(int type, bool on) const
{
    // Any other checked mode ends the text-area creation mode.
    if (type != TEXT_AREA_CREATION && on) {
        if (KXGraphicsPagesView* canvas = graphicsPagesView())
            canvas->toggleCreateTextAreaMode(false);
        myRegistry->checkAction(TEXT_AREA_CREATION, false);
    }
    myRegistry->checkAction(type, on);
}

void KXActionStateController::triggerActionIfNecessary(int type, bool wantedState) const
{
    // Triggering runs the action's own toggle slot, so its target follows.
    QAction* action = myRegistry->action(type);
    if (action && action->isCheckable() && action->isChecked() != wantedState)
        action->activate(QAction::Trigger);
}

void KXActionStateController::renameToolTip(int type, const QString& text) const
{
    if (!myRegistry->hasAction(type))
        return;
    QAction* action = myRegistry->action(type);
    action->setText(text);
    action->setToolTip(text);
}

QString KXActionStateController::describePutToAllXXX(const QString& what, const QString& where) const
{
    const char* disambiguation = "%1 => Hintergrund, Layout; %2 wird zu 'oberen', 'unteren', 'linken', 'rechten'";
    const qint64 articleClass = article().articleClass().mask();
    QString format;
    if (articleClass == 1)
        format = tr("%1 auf alle %2Innenseiten legen", disambiguation);
    else if (articleClass == 2 || articleClass == 4)
        format = tr("%1 auf alle %2Monatsblätter legen", disambiguation);
    else
        format = tr("%1 auf alle %2Seiten legen", disambiguation);
    return format.arg(what, where);
}

QString KXActionStateController::describeCurrentScene() const
{
    if (!useTwoStoryBoards() || !myScene || !model())
        return QString();
    const KXPage* first = myScene->pages().value(0);
    const QString name = KXPageNaming::instance()->renderAsText(article(), myScene, first ? first->offsetInVarioProduct() : 0,
                                                               0, model()->pageNamingStyle());
    return QStringLiteral("\"%1\"-").arg(name);
}

// ----------------------------------------------------------------- queries

bool KXActionStateController::isAssistantRunning() const
{
    return !isState(KXAutoBookInvokedFromState::State::NotStarted);
}

bool KXActionStateController::weAreInTheEditor() const
{
    const KXProgramModeAbstract* mode = KXApplicationController::instance()->currentMode();
    return mode && mode->modeID() == KXProgramModeEditor;
}

bool KXActionStateController::isNotInLargeStoryboardMode() const
{
    return (KXEditorSettings::instance()->storyboardLocation().value() & 7) != 0;
}

bool KXActionStateController::isFullEditorActive() const
{
    return !isAssistantRunning() && isNotInLargeStoryboardMode();
}

bool KXActionStateController::isCurrentArticleClass(const KXArticleClass& articleClass) const
{
    return article().hasArticleClass(articleClass);
}

bool KXActionStateController::workingOnLeftToRightProduct() const
{
    const KXArticle current = article();
    return weAreInTheEditor() && !current.isSimplex() && current.hasHorizontalPages();
}

bool KXActionStateController::workingOnTopToBottomProduct() const
{
    const KXArticle current = article();
    return weAreInTheEditor() && !current.isSimplex() && !current.hasHorizontalPages();
}

bool KXActionStateController::workingOnOnePageProduct() const
{
    return weAreInTheEditor() && article().isSimplex();
}

bool KXActionStateController::isLeftPageUsableAndUnlocked() const
{
    return myScene && myScene->hasUsableAndUnlockedLeftPage();
}

bool KXActionStateController::isRightPageUsableAndUnlocked() const
{
    return myScene && myScene->hasUsableAndUnlockedRightPage();
}

int KXActionStateController::countUsableAndUnlockedPages() const
{
    return myScene ? myScene->usableAndUnlockedPages().size() : 0;
}

int KXActionStateController::countScenes() const
{
    return model() ? model()->allScenes().size() : 0;
}

int KXActionStateController::countPages() const
{
    return model() ? model()->pageCount() : 0;
}

bool KXActionStateController::useTwoStoryBoards() const
{
    return model() && model()->useTwoStoryBoards();
}

bool KXActionStateController::isBackgroundFixed() const
{
    return myScene && myScene->hasFixedBackground();
}

bool KXActionStateController::canCreate(int areaType) const
{
    return myScene && myScene->canCreateArea(areaType);
}

bool KXActionStateController::isNormalPage(const KXPage* page)
{
    return page && page->isType(KXPage::NORMAL_PAGE_TYPES);
}

bool KXActionStateController::modelIsOkay() const
{
    return model() && model()->article().isValid();
}

KXFotoList KXActionStateController::selectedFotos() const
{
    return KXContentControllerRegistry::fotoSelectionController()->selectedFotos();
}

bool KXActionStateController::weAreOnSpecialCover() const
{
    return myScene && !myScene->pages().isEmpty() && myScene->pages().first()->isType(PAGE_TYPE_SPECIAL_COVER);
}

bool KXActionStateController::showFrames() const
{
    return KXTemplateRegistry::instance()->hasFrameCategories(
        KXTemplateContext(article(), PAGE_TYPE_SINGLE, KXArticleVariants()));
}

bool KXActionStateController::spotColorApplicable() const
{
    const KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas && canvas->currentScene() && canvas->currentScene()->isSpotColorAllowed();
}

void KXActionStateController::updateSpotColorActions()
{
    setActionEnabled(335, spotColorApplicable() && isFullEditorActive());
    configureAvailableSpotColors();
}

KXSpotColorAction* KXActionStateController::spotColorAction() const
{
    return qobject_cast<KXSpotColorAction*>(myRegistry->action(335));
}

void KXActionStateController::configureAvailableSpotColors() const
{
    KXSpotColorAction* action = spotColorAction();
    if (!action || !model())
        return;
    QStringList colours;
    for (const KXSpotColor& colour : model()->allowedSpotColors(true))
        colours << colour.name();
    action->adjustDescriptions(colours, model()->hasArticleClass(KXArticleClass(0x1001)));
}

void KXActionStateController::showSpotColorPopUp()
{
    if (KXSpotColorAction* action = spotColorAction(); action && !isAssistantRunning())
        action->showPopUp();
}

void KXActionStateController::pleaseHandleSpotColorOnCurrentElementTriggered(bool on)
{
    // Switching spot colour on without a colour chosen asks for one first.
    if (on && model() && !model()->spotColor().isValid())
        showSpotColorPopUp();
}

// ------------------------------------------------------ debounce and chains

void KXActionStateController::armDebounce()
{
    // A running interval is not extended, so a steady stream still gets an update every 200 ms.
    if (!myDebounceTimer.isActive())
        myDebounceTimer.start(200);
}

void KXActionStateController::handleTemplatesChanged()
{
    armDebounce();
}

void KXActionStateController::handlePageBundleContentChanged(KXScene* theScene)
{
    Q_UNUSED(theScene)
    armDebounce();
}

void KXActionStateController::handleTemplatesChangedNow()
{
    const KXPageList visible = graphicsPagesView() ? KXPageList(graphicsPagesView()->visiblePages()) : KXPageList();
    const bool design = visible.hasDesignContent(TEMPLATE_LAYER_THEME);
    const bool image = visible.hasImageBackground();
    const bool notWhite = !visible.hasOnlyWhiteBackground();
    const KXArticle current = article();
    const bool align = current.canAlignBackgrounds() && !current.fullBackgroundOnEachPage()
                       && !visible.containsPageType(PAGE_TYPE_SPECIAL_FIRST);
    const bool rotate = current.canRotateBackgrounds();

    setActionEnabled(66, design && !isCurrentArticleClass(6));
    updateContentActions(KXContentControllerRegistry::instance()->currentThemeContent());
    setActionEnabled(65, (image || notWhite) && !weAreOnSpecialCover());
    for (int type : {315, 316, 317})
        setActionEnabled(type, align && notWhite);
    for (int type : {318, 319})
        setActionEnabled(type, notWhite && rotate);
    if (showFrames()) {
        bool frames = false;
        if (model()) {
            for (const KXPage* page : model()->pages())
                frames = frames || page->templateFrame().isValid();
        }
        setActionEnabled(307, frames);
    }
    configureAvailableSpotColors();
    KXDockWidgetManager::instance()->checkTabs();
    emit actionStatesChanged();
}

void KXActionStateController::handleSelectedAreasChanged(const KXAreaAbstractList& theSelectedAreas)
{
    configureAreaLayoutActions();
    configureEditorAreaOperationActions(theSelectedAreas);
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    details->changeDetailViewTo(theSelectedAreas);
    details->showAndRaiseIfNecessary(theSelectedAreas);
}

void KXActionStateController::configureEditorAreaOperationActions(const KXAreaAbstractList& areas) const
{
    setActionEnabled(540, !areas.filter(KXAreaTypePhoto | KXAreaTypePhotoBackground).withContent().isEmpty());
    // Only products whose layouts come with frames have a frameless one.
    configureAction(541, model() && showFrames(), myScene != nullptr);
    configureAction(542, model() && model()->hasSpine(), true);
    for (int type : {543, 544})
        setActionEnabled(type, myScene != nullptr);
}

void KXActionStateController::handleSelectedPageBundleChanged(KXScene* theCurrentScene)
{
    if (!theCurrentScene)
        return;
    myScene = theCurrentScene;
    KXAreaAbstractList areas = KXPhotoFunController::instance()->selectedAreas();
    if (areas.isEmpty() || !areas.first()->page() || areas.first()->page()->scene() != theCurrentScene)
        areas.clear();
    handleSelectedAreasChanged(areas);
    armDebounce();
    configureCurrentImageToBackgroundActions(areas);
    configureMapActions(areas);
    configureAddMapMenuActions();
    const KXFotoList photos = selectedFotos();
    configureCurrentLeftSideFindActions(photos);
    configureCurrentLeftSideFotoToBackgroundActions(photos);
    configureCurrentLeftSideFotoToCollageActions(photos);
    configureTemplatePaneActions();
    configureAutoLayoutActions();
    configureNewAreaActions();
    configureAddAndDeletePagesActions();
    if (model()) {
        setActionEnabled(239, model()->canAddFurtherPages());
        setActionEnabled(240, model()->minPages() < countPages());
    }
    setActionEnabled(165, theCurrentScene->canToggleTilt());
    configureDuplicatePageActions();
    armDebounce();
    const KXPage* first = theCurrentScene->pages().value(0);
    configureAction(323, first && first->surrounding() && isFullEditorActive(), true);
    updateSpotColorActions();
    KXDetailsDockWidgetManager::instance()->changeSceneTo(theCurrentScene);
}

void KXActionStateController::handleAreasContentChanged(KXPage* thePage, const KXAreaAbstractList& theAreasChanged)
{
    Q_UNUSED(theAreasChanged)
    if (!myScene || !myScene->containsPage(thePage) || isAssistantRunning())
        return;
    const KXAreaAbstractList selection = graphicsPagesView() ? graphicsPagesView()->selectedAreas() : KXAreaAbstractList();
    updateContentRelatedActionsForAreaList(selection);
    armDebounce();
    configureNewAreaActions();
    configureAddAndDeletePagesActions();
    configureDuplicatePageActions();
    configureAutoLayoutActions();
    configureAreaLayoutActions();
}

void KXActionStateController::handleAreasPositionsChanged(KXPage* thePage)
{
    if (myScene && myScene->containsPage(thePage)) {
        configureAddAndDeletePagesActions();
        configureAreaLayoutActions();
    }
    configureDuplicatePageActions();
    emit actionStatesChanged();
}

void KXActionStateController::canRedoChanged(bool canRedo)
{
    setActionEnabled(6, canRedo);
}

void KXActionStateController::canUndoChanged(bool canUndo)
{
    setActionEnabled(5, canUndo);
}

void KXActionStateController::handleFrameChanged(bool hasFrame)
{
    if (hasFrame)
        triggerActionIfNecessary(323, true);
}

void KXActionStateController::handleModelChanged()
{
    // Pages added since the last connection get theirs, none is doubled.
    connectModel(model(), false);
    connectModel(model(), true);
    configureAutoLayoutActions();
    configurePageChunkActions();
    setActionVisible(307, isCurrentArticleClass(32) && showFrames());
    triggerActionIfNecessary(323, true);
    configureAction(501, model() && model()->surroundingCanBeHiddenByUser(), true);
    triggerActionIfNecessary(501, true);
}

void KXActionStateController::configurePageChunkActions() const
{
    if (!model())
        return;
    if (myRegistry->hasAction(239))
        myRegistry->action(239)->setToolTip(model()->addPageChunkToolTip());
    if (myRegistry->hasAction(240))
        myRegistry->action(240)->setToolTip(model()->removePageChunkToolTip());
}

void KXActionStateController::handleArticleChanged(const KXArticle& pc)
{
    Q_UNUSED(pc)
    const bool available = model() && model()->spotColorFeatureAvailable();
    setActionVisible(335, available);
    if (!available)
        setActionEnabled(335, false);
}

void KXActionStateController::handleDropEvent(const KXFotoList& theFotoList, KXAreaAbstract* theTargetArea,
                                              bool theListIsFromOutside)
{
    Q_UNUSED(theTargetArea)
    setActionEnabled(364, theFotoList.filterGeoReferenced().size() < 16);
    setActionEnabled(365, theFotoList.size() == 1 && !theListIsFromOutside);
    setActionEnabled(366, theListIsFromOutside && !theFotoList.isEmpty());
}

// ------------------------------------------------- program mode, assistant

void KXActionStateController::handleProgramModeChanged(KXProgramModeID newMode)
{
    const KXFotoList photos = selectedFotos();
    configureCurrentLeftSideFindActions(photos);
    configureCurrentLeftSideFotoToBackgroundActions(photos);
    configureCurrentLeftSideFotoToCollageActions(photos);
    configureTemplatePaneActions();
    configureProgramModeActions(newMode);
    updateOnlineProjectActions(newMode == KXProgramModeEditor);
    if (newMode == KXProgramModeEditor)
        configureAutoLayoutActions();
    adjustToAssistantRunning();
    emit actionStatesChanged();
}

void KXActionStateController::configureProgramModeActions(KXProgramModeID mode) const
{
    const bool books = isCurrentArticleClass(1);
    const bool editor = mode == KXProgramModeEditor;
    configureAction(73, mode == KXProgramModeFotos, true);
    configureAction(324, books, true);
    configureAction(306, books, true);
    configureAction(29, editor, modelIsOkay());
    configureAction(30, editor, true);
    configureAction(1170, editor, true);
    configureAction(41, editor && model() && model()->hasAssistant() && books, true);
    configureAction(1169, editor && KXProActiveHelpSettings::instance()->showNews().value() != 2 && books, true);
}

void KXActionStateController::adjustToAssistantRunning()
{
    if (!weAreInTheEditor()) {
        setActionEnabled(112, true);
        for (QAction* recent : myRegistry->recentFilesOpenActions())
            recent->setVisible(true);
        updateOnlineProjectActions(false);
        return;
    }
    const bool free = !isAssistantRunning();
    for (QAction* recent : myRegistry->recentFilesOpenActions())
        recent->setVisible(free);
    checkSaveFunction();
    for (int type : {30, 112, 272, 41})
        setActionEnabled(type, free);
    setActionEnabled(105, isFullEditorActive());
    setActionEnabled(306, isFullEditorActive());
    configureAutoLayoutActions();
    configureNewAreaActions();
    updateSpotColorActions();
    updateOnlineProjectActions(true);
    // The online help is the editor's: the calendar design selection has none.
    // Asking must not build the editor (the shell asks before it exists).
    const bool calendarDesignsShown =
        KXPhotoFunController::exists() &&
        KXPhotoFunController::instance()->calendarDesignSelectionController()->calendarAssistantIsRunning();
    configureAction(1170, free && !calendarDesignsShown, true);
    configureAction(1169,
                    free && KXProActiveHelpSettings::instance()->showNews().value() != 2 && isCurrentArticleClass(1),
                    true);
    if (!free)
        setActionEnabled(4, false);
    handleSelectedAreasChanged(KXAreaAbstractList());
    handleLeftSideFotoSelectionChanged(KXFotoList());
    if (myExplorerWidget)
        myExplorerWidget->setAssistantRunning(!free);
    // The assistant's own screens need the wider left dock.
    if (!isFullEditorActive()) {
        KXDockWidget* dock = KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::LeftDockContainer);
        if (dock)
            KXMainWindow::instance()->resizeDocks({dock}, {free ? 311 : 622}, Qt::Horizontal);
    }
    setActionVisible(37, free);
    setActionVisible(165, free);
    setActionVisible(323, free);
    setActionVisible(501, free && model() && model()->surroundingCanBeHiddenByUser());
    updateSortingOptionsForAssistant();
}

void KXActionStateController::applyInvokedFromState()
{
    adjustToAssistantRunning();
    switchOffActionInAssistant(323);
    switchOffActionInAssistant(235);
}

void KXActionStateController::switchOffActionInAssistant(int type) const
{
    QAction* action = myRegistry->action(type);
    if (!action || !action->isCheckable())
        return;
    bool wanted = action->isChecked();
    if (isAssistantRunning()) {
        // Only the user's choice from before the assistant is kept: a second
        // call while it runs would otherwise remember "off".
        if (!previousActionStates().contains(type))
            previousActionStates().insert(type, wanted);
        wanted = false;
    } else if (previousActionStates().contains(type)) {
        wanted = previousActionStates().take(type);
    }
    triggerActionIfNecessary(type, wanted);
}

void KXActionStateController::onStoryBoardViewChange()
{
    setActionEnabled(323, isNotInLargeStoryboardMode());
    setActionEnabled(501, isNotInLargeStoryboardMode());
    adjustToAssistantRunning();
}

void KXActionStateController::disableEditorSpecficMenus()
{
    KXMainWindow::instance()->menuBar()->setEnabled(false);
}

void KXActionStateController::enableEditorSpecficMenus()
{
    KXMainWindow::instance()->menuBar()->setEnabled(true);
    adjustToAssistantRunning();
}

// ------------------------------------------------- model and page wiring

void KXActionStateController::connectModel(KXModel* product, bool doConnect)
{
    if (!product)
        return;
    // Every page of the product reports its area changes.
    for (KXScene* each : product->allScenes()) {
        for (KXPage* page : each->pages()) {
            if (doConnect) {
                connect(page, &KXPage::areasContentsChanged, this, &KXActionStateController::handleAreasContentChanged);
                connect(page, &KXPage::areasPositionsChanged, this,
                        &KXActionStateController::handleAreasPositionsChanged);
                connect(page, &KXPage::frameChanged, this, &KXActionStateController::handleFrameChanged);
            } else {
                disconnect(page, nullptr, this, nullptr);
            }
        }
    }
}

// ------------------------------------------- rules for areas and pages

bool KXActionStateController::allSelectedAreasCould(int ability) const
{
    if (!isFullEditorActive())
        return false;
    for (const KXAreaAbstract* area : KXPhotoFunController::instance()->selectedAreas()) {
        if (!area->allows(ability))
            return false;
    }
    return true;
}

void KXActionStateController::configureAreaLayoutActions()
{
    const KXAreaAbstractList selection = KXPhotoFunController::instance()->selectedAreas();
    const int k = selection.size();
    const bool free = !isAssistantRunning();
    const bool locked = myScene && myScene->hasLockedPages();
    const bool allVideos = isFullEditorActive() && allAreasHaveType(selection, KXAreaTypeQRCode);
    const bool canvasSelection = graphicsPagesView() && !graphicsPagesView()->selectedAreas().isEmpty();
    const bool copy = allSelectedAreasCould(128) && free && (k == 1 || !locked);
    setActionEnabled(3, copy);
    setActionEnabled(2, copy && allSelectedAreasCould(64));
    setActionEnabled(7, allSelectedAreasCould(16) && k > 0);
    setActionEnabled(8, allSelectedAreasCould(16) && k > 0);
    setActionEnabled(142, allSelectedAreasCould(8) && k > 0 && canvasSelection && !allVideos);
    setActionEnabled(369, allSelectedAreasCould(8) && k > 0 && selection.first()->leadingArea());
    setActionEnabled(28, k > 0 && free && canClearOrRemoveAreas(selection));
    // Aligning one area aligns it on its page, several areas to each other.
    for (int type : {20, 21, 22, 23, 25, 24, 138})
        renameToolTip(type, KXActionFactoryCommon::text(type, k > 1));

    const bool widthsVary = sizesVary(selection, true);
    const bool heightsVary = sizesVary(selection, false);
    setActionEnabled(138, anglesVary(selection) && allSelectedAreasCould(16) && k > 1);
    setActionEnabled(139, allSelectedAreasCould(3) && k > 1 && (widthsVary || heightsVary));
    setActionEnabled(141, allSelectedAreasCould(3) && k > 1 && widthsVary);
    setActionEnabled(140, allSelectedAreasCould(3) && k > 1 && heightsVary);
    setGroupEnabled(41, k > 0);
    setGroupEnabled(45, allSelectedAreasCould(8) && k > 2);
    setActionEnabled(45, k > 1 && allAreasHaveType(selection, KXAreaTypePhoto | KXAreaTypePhotoBackground));
    // A collage needs two photos to be one.
    setActionEnabled(161, selection.filter(KXAreaTypePhoto).fotos().size() > 1);

    updatePositionRelatedActionsForAreaList(selection);
    updateContentRelatedActionsForAreaList(selection);
    // Texts printed in the product's ink take no colour or outline of their own.
    setActionEnabled(107, KXTextFormatController::instance()->fontColorEnabled());
    setActionEnabled(513, KXTextFormatController::instance()->outlineEnabled());
    setActionEnabled(514, KXTextFormatController::instance()->outlineEnabled());
    // The cover's title and the spine text have their own action.
    const bool titleOrSpine = model()
                              && ((model()->titleArea() && selection.contains(model()->titleArea()))
                                  || (model()->spineArea(PAGE_TYPE_SPECIAL_FIRST)
                                      && selection.contains(model()->spineArea(PAGE_TYPE_SPECIAL_FIRST))));
    configureAction(520, titleOrSpine, true);
    armDebounce();
    configureMapActions(selection);
    configureAddMapMenuActions();
    configureAutoLayoutActions();
}

void KXActionStateController::updatePositionRelatedActionsForAreaList(const KXAreaAbstractList& list)
{
    // One area can go back while something lies below it on its page, and to the front while something lies above.
    const KXPage* page = list.size() == 1 ? list.first()->page() : nullptr;
    const int index = page ? page->areas().indexOf(list.first()) : -1;
    const bool free = !isAssistantRunning() && isNotInLargeStoryboardMode();
    setActionEnabled(71, free && index > 0);
    setActionEnabled(70, free && index >= 0 && index < page->areas().size() - 1);
    emit actionStatesChanged();
}

void KXActionStateController::updateContentRelatedActionsForAreaList(const KXAreaAbstractList& list)
{
    const int k = list.size();
    const int photos = countFilledAreas(list, KXAreaTypePhoto | KXAreaTypePhotoBackground);
    const int videos = countFilledAreas(list, KXAreaTypeQRCode);
    const int cliparts = countFilledAreas(list, KXAreaTypeClipart);
    const int abilities = combinedAbilities(list);
    const bool onlyPhotos = k > 0 && photos == k && (abilities & 0x8000);
    setActionEnabled(9, onlyPhotos);
    setActionEnabled(10, onlyPhotos);
    setActionEnabled(31, list.canZoomIn());
    setActionEnabled(32, list.canZoomOut());
    setActionEnabled(12, photos > 0);
    setActionEnabled(11, k == 1 && (photos == 1 || videos == 1));
    setActionEnabled(271, k == 1 && photos == 1);
    const bool fotoEditor = photos == 1 && KXPlatformIndependent::instance()->offersFotoEditor();
    setActionEnabled(44, k == 1
                             && (fotoEditor || videos == 1
                                 || countFilledAreas(list, KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground) == 1
                                 || cliparts == 1 || list.filter(KXAreaTypeCalendarium).size() == 1));
    setActionEnabled(28, k > 0 && !isAssistantRunning() && canClearOrRemoveAreas(list));
    setActionEnabled(69, (abilities & 0x1000) && !containsVideoFrame(list) && photos > 0);
    const bool improvable = k == 1 && photos > 0 && canModifyABK(list);
    setActionEnabled(68, improvable && (abilities & 0x800));
    emit qualityChanged(list.quality());
    setActionChecked(68, improvable && list.first()->abkEnabled());
    configureDecorationActions(list);
    updateTextRelatedActions(list);
    configureCurrentImageToBackgroundActions(list);
    configureMapActions(list);
    configureAddMapMenuActions();
    armDebounce();
}

void KXActionStateController::configureCurrentImageToBackgroundActions(const KXAreaAbstractList& theSelectedAreas)
{
    bool ok = false;
    if (theSelectedAreas.size() == 1 && theSelectedAreas.first() && theSelectedAreas.first()->holdsFoto()) {
        const KXFoto foto = theSelectedAreas.first()->foto();
        ok = foto.isValid() && !foto.isVideo() && canCreate(KXAreaTypePhoto);
    }
    const bool large = isCurrentArticleClass(0x4000);
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();
    const bool leftRight = workingOnLeftToRightProduct();
    const bool topBottom = workingOnTopToBottomProduct();
    configureAction(79, leftRight, ok && left && !large);
    configureAction(81, leftRight, ok && right && !large);
    configureAction(82, leftRight, ok && (n == 2 || (n == 3 && large)));
    configureAction(78, topBottom, ok && left);
    configureAction(80, topBottom, ok && right);
    configureAction(168, topBottom, ok && n == 2);
    configureAction(83, workingOnOnePageProduct(), ok && n == 1);
    emit actionStatesChanged();
}

void KXActionStateController::configureMapActions(const KXAreaAbstractList& theSelectedAreas)
{
    Q_UNUSED(theSelectedAreas)
    const KXAreaAbstractList areas = myScene ? myScene->areas() : KXAreaAbstractList();
    const bool allowed = model() && model()->geoMapsAllowed();
    const bool shown = weAreInTheEditor() && allowed;
    const bool tileMaps = !areas.filter(KXAreaTypeTileMap).isEmpty();
    const bool photos = !areas.filter(KXAreaTypePhoto | KXAreaTypePhotoBackground, 2, true).isEmpty();
    const auto* firstMap = qobject_cast<const KXAreaOsm*>(areas.filter(KXAreaTypeTileMap).value(0));
    const bool pinsOrTracks = firstMap
        && (firstMap->trackSelection().containsAnyMarking() || !firstMap->findFollowerInformation().isEmpty());
    configureAction(521, shown, isFullEditorActive() && canCreate(KXAreaTypeTileMap));
    configureAction(371, shown, pinsOrTracks);
    configureAction(362, shown, tileMaps && photos);
    configureAction(206, shown && KXBasisSettings::instance()->runsInMasterMode(),
                    isFullEditorActive() && canCreate(KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground));
    emit actionStatesChanged();
    emit geoMapFunctionsAvailable(allowed);
}

void KXActionStateController::configureAddMapMenuActions() const
{
    bool geo = false;
    if (myScene && graphicsPagesView()) {
        for (const KXAreaAbstract* area : graphicsPagesView()->selectedAreas()) {
            if (area && area->holdsFoto() && myScene->containsPage(area->page())
                && KXFotoAccess::geoPosition(area->foto(), 0, false).isValid())
                geo = true;
        }
    }
    const KXScene* current = graphicsPagesView() ? graphicsPagesView()->currentScene() : nullptr;
    const bool maps = current && !current->areas().filter(KXAreaTypeTileMap | KXAreaTypeLegacyMap).isEmpty();
    const bool allowed = model() && model()->geoMapsAllowed();
    const bool full = isFullEditorActive();
    for (int type : {361, 370}) {
        setActionVisible(type, allowed);
        setActionEnabled(type, geo && full);
    }
    setActionVisible(364, allowed);
    setActionEnabled(364, geo && maps && full);
    setActionVisible(275, false);
}

void KXActionStateController::configureAutoLayoutActions()
{
    const int k = KXPhotoFunController::instance()->selectedAreas().size();
    const bool jigLayouts = article().supportsJigType(8);
    KXAutoLayoutController* layout = KXPhotoFunController::instance()->autoLayoutController();
    const bool canModel = layout && layout->canWorkOnModel(model());
    const bool canScene = layout && layout->canWorkOnThisScene(currentScene());
    const bool on = KXEditorSettings::instance()->autoLayoutEnabled();
    const bool free = !isAssistantRunning();
    const bool small = isNotInLargeStoryboardMode();
    const bool ready = free && small && canScene;
    const bool editor = weAreInTheEditor();

    configureAction(40, jigLayouts, k > 0 && free && small);
    configureAction(103, editor && canModel, ready);
    configureAction(102, editor && canModel, ready);
    configureAction(509, jigLayouts, ready);
    configureAction(510, jigLayouts, ready);
    configureAction(511, model() && model()->hasArticleClass(KXArticleClass(1)), true);
    configureAction(512, model() && model()->hasArticleClass(KXArticleClass(1)), true);
    if (canModel && on) {
        setActionChecked(102, true);
        layout->activateAutoLayout(true);
    }
    emit actionStatesChanged();
}

void KXActionStateController::configureNewAreaActions()
{
    if (myScene) {
        const bool ok = !isAssistantRunning() && isNotInLargeStoryboardMode();
        setActionEnabled(26, ok && canCreate(KXAreaTypePhoto));
        setActionEnabled(27, ok && canCreate(KXAreaTypeText));
        setActionEnabled(206, ok && canCreate(KXAreaTypeTileMap | KXAreaTypeLegacyMap));
        for (int type : {601, 602, 603})
            setActionEnabled(type, ok);
    }
    emit actionStatesChanged();
}

void KXActionStateController::configureAddAndDeletePagesActions() const
{
    if (!myScene)
        return;
    updateDuplicateText(myScene);
    setActionVisible(268, countPages() > 1);
    const bool books = isCurrentArticleClass(1);
    for (int type : {220, 222, 221, 223, 238, 237})
        setActionVisible(type, books);
    if (!books)
        return;
    const KXPage* last = model() ? model()->lastPageOfType(KXPage::NORMAL_PAGE_TYPES) : nullptr;
    if (!last)
        return;
    const bool leftNormal = isNormalPage(myScene->leftPage());
    const bool rightNormal = isNormalPage(myScene->rightPage());
    const bool room = model()->canAddFurtherPages();
    // Adding a page moves the content of the last page on, which needs room when there is some.
    const bool used = last->hasAnyUserDefinedContent() || myScene->containsPage(last);
    const bool target = model()->findSceneDuplicationTarget(myScene) != nullptr;
    setActionEnabled(220, leftNormal);
    setActionEnabled(221, rightNormal);
    setActionEnabled(222, leftNormal && (room || !used));
    setActionEnabled(223, rightNormal && (room || !used));
    setActionEnabled(238, leftNormal && (room || target));
    setActionEnabled(237, leftNormal && rightNormal);
}

void KXActionStateController::updateDuplicateText(KXScene* doublePage) const
{
    if (!doublePage)
        return;
    const char* disambiguation = "%1 wird zu 'Karte', 'Doppelseite', 'Seite'";
    const KXArticle current = article();
    QString word;
    if (current.hasArticleClass(8))
        word = tr("Karte");
    else if (current.isDuplex())
        word = tr("Doppelseite");
    else
        word = tr("Seite");
    const QString toNext = tr("%1 auf nächste leere duplizieren", disambiguation).arg(word);
    const QString toAll = tr("%1 auf alle folgenden leeren duplizieren", disambiguation).arg(word);
    for (const auto& [type, text] : {std::make_pair(269, toNext), std::make_pair(270, toAll)}) {
        QAction* action = myRegistry->action(type);
        action->setText(text);
        action->setToolTip(text);
    }
    setActionVisible(276, current.hasArticleClass(8));
}

void KXActionStateController::configureDuplicatePageActions() const
{
    if (!myScene)
        return;
    const bool twoStoryboards = useTwoStoryBoards();
    const bool multiA = isCurrentArticleClass(0x200) && twoStoryboards;
    const bool multi = multiA || (isCurrentArticleClass(0x40) && twoStoryboards);
    for (int type : {269, 270, 311, 310, 312, 313}) {
        const bool own = type == 312 || type == 313 ? multiA : (type == 311 || type == 310 ? multi : !multi);
        setActionVisible(type, own);
    }
    for (int type : {311, 310})
        setActionEnabled(type, multi);
    setActionEnabled(312, multiA);
    // A book double page can be copied when both pages are normal and there is somewhere to put the copy.
    if (isCurrentArticleClass(1) && model()) {
        const bool can = isNormalPage(myScene->leftPage()) && isNormalPage(myScene->rightPage())
                         && (model()->findSceneDuplicationTarget(myScene) || model()->canAddFurtherPages());
        setActionEnabled(269, can && !multi);
        setActionEnabled(270, can && !multi);
    } else if (KXPageController* pages = KXPhotoFunController::instance()->pageController()) {
        const bool can = pages->canDuplicateScene();
        setActionEnabled(269, can && !multi);
        setActionEnabled(270, can && !multi);
    }
}

void KXActionStateController::updateTextRelatedActions(const KXAreaAbstractList& theSelectedAreas)
{
    const bool onlyText = !theSelectedAreas.isEmpty() && allAreasHaveType(theSelectedAreas, KXAreaTypeText | KXAreaTypeText2);
    const KXPage* firstPage = theSelectedAreas.isEmpty() ? nullptr : theSelectedAreas.first()->page();
    const bool spotOnly = firstPage && firstPage->scene() && firstPage->scene()->isSpotColorOnly();
    const bool grey = article().productImageFXsAreGray();
    setGroupEnabled(5, onlyText);
    setActionEnabled(132, onlyText && !spotOnly && !grey);
    if (onlyText) {
        if (auto* fontSize = qobject_cast<KXFontSizeAction*>(myRegistry->action(162))) {
            const QSignalBlocker blocker(fontSize);
            fontSize->setFontSizeRange(theSelectedAreas.fontSizeRange());
        }
        if (auto* fontFamily = qobject_cast<KXFontFamilyAction*>(myRegistry->action(106)))
            fontFamily->setSpotColorMode(containsTextAreasWithSpotColor(theSelectedAreas));
    }
    // No text may get a line height below what its font allows.
    int minimumLineHeight = 0;
    const QList<KXAreaText*> texts = theSelectedAreas.filter<KXAreaText>();
    for (const KXAreaText* text : texts)
        minimumLineHeight = qMax(minimumLineHeight, text->minLineHeight());
    if (auto* lineHeight = qobject_cast<KXScalarAction*>(myRegistry->action(522)))
        lineHeight->setMinimumPercent(minimumLineHeight);
    // The text tools start from the format of the first selected text.
    if (onlyText && !texts.isEmpty())
        KXTextFormatController::instance()->updateTextControls(texts.first()->textFormat(),
                                                               theSelectedAreas.fontSizeRange(), minimumLineHeight);
    emit actionStatesChanged();
}

// ------------------------------------------- rules for the left dock photos

void KXActionStateController::handleLeftSideFotoSelectionChanged(const KXFotoList& theImageList)
{
    configureCurrentLeftSideFindActions(theImageList);
    configureCurrentLeftSideFotoToBackgroundActions(theImageList);
    configureCurrentLeftSideFotoToCollageActions(theImageList);
    configureCurrentLeftSideFotoSortingActions();
    setActionEnabled(73, !theImageList.isEmpty());
    configureAction(42, KXPlatformIndependent::instance()->offersFotoEditor() && !isAssistantRunning(),
                    !theImageList.isEmpty() && KXFotoAccess::canPartially(theImageList.first(), 31));
    emit actionStatesChanged();
}

void KXActionStateController::configureCurrentLeftSideFindActions(const KXFotoList& photos)
{
    const bool editor = weAreInTheEditor();
    if (photos.size() == 1) {
        setActionEnabled(93, editor && KXApplicationController::instance()->containsFoto(photos.first()));
        setActionEnabled(94, !KXFotoAccess::isVideo(photos.first()));
    } else {
        setActionEnabled(93, false);
        setActionEnabled(94, false);
    }
    setActionVisible(93, editor && !isAssistantRunning());
    setActionVisible(94, !isAssistantRunning());
    emit actionStatesChanged();
}

void KXActionStateController::configureCurrentLeftSideFotoToBackgroundActions(const KXFotoList& photos)
{
    const bool ok = canCreate(KXAreaTypePhotoBackground) && photos.size() == 1 && !photos.first().isVideo();
    const bool large = isCurrentArticleClass(0x4000);
    const bool leftRight = workingOnLeftToRightProduct();
    const bool leftRightFree = leftRight && !isAssistantRunning();
    const bool topBottom = workingOnTopToBottomProduct();
    const bool onePage = workingOnOnePageProduct();
    const bool fixed = isBackgroundFixed();
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();

    configureAction(170, leftRightFree, ok && left && !large);
    configureAction(172, leftRightFree, ok && right && !large);
    configureAction(173, leftRightFree, ok && (n == 2 || (n == 3 && large)));
    configureAction(228, leftRight, ok);
    configureAction(230, leftRight, ok);
    configureAction(231, leftRightFree && !large, ok);
    configureAction(175, onePage, ok && n < 2 && !fixed);
    configureAction(233, onePage && countPages() > 1, ok && !fixed);
    configureAction(174, topBottom, ok && n == 2);
    configureAction(169, topBottom, ok && left);
    configureAction(171, topBottom, ok && right);
    configureAction(227, topBottom, true);
    configureAction(229, topBottom, true);

    if (weAreInTheEditor()) {
        const QString what = tr("Foto als Hintergrund");
        renameToolTip(233, describePutToAllXXX(what, describeCurrentScene()));
        renameToolTip(231, describePutToAllXXX(what, QString()));
        const QList<std::pair<int, QString>> positions = {{227, tr("oberen ", "TOOLTIP")},
                                                          {228, tr("linken ", "TOOLTIP")},
                                                          {229, tr("unteren ", "TOOLTIP")},
                                                          {230, tr("rechten ", "TOOLTIP")}};
        for (const auto& [type, where] : positions)
            renameToolTip(type, describePutToAllXXX(what, where));
    }
    emit actionStatesChanged();
}

void KXActionStateController::configureCurrentLeftSideFotoToCollageActions(const KXFotoList& photos)
{
    const bool more = photos.size() > 1;
    const KXArticle current = article();
    const bool leftRight = !current.isSimplex() && current.hasHorizontalPages();
    const bool topBottom = !current.isSimplex() && !current.hasHorizontalPages();
    const bool free = !isAssistantRunning();
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeFotos) {
        for (int type : {84, 85, 86, 87, 88, 89})
            configureAction(type, false, false);
    } else {
        configureAction(86, leftRight && left && free, more);
        configureAction(87, leftRight && right && free, more);
        configureAction(89, leftRight && left && right && free, more);
        configureAction(85, topBottom && left, more);
        configureAction(88, topBottom && right, more);
        configureAction(84, current.isSimplex() && left, more);
    }
    emit actionStatesChanged();
}

// ------------------------------------------------ rules for the left dock panes

namespace {

KXContentController* templatePane(const char* name)
{
    return KXContentControllerRegistry::instance()->selectionController(name);
}

bool showsRecycleBin(const KXContentController* pane)
{
    return pane && pane->weAreShowingTheRecycleBin();
}

QList<KXContentController::Jig> selectedJigsOf(const KXContentController* pane)
{
    return pane ? pane->selectedJigs() : QList<KXContentController::Jig>();
}
}

bool KXActionStateController::thereAreFavourites(const QList<KXContentController::Jig>& jigs)
{
    for (const KXContentController::Jig& jig : jigs) {
        if (jig.favourite)
            return true;
    }
    return false;
}

bool KXActionStateController::thereAreNonFavourites(const QList<KXContentController::Jig>& jigs)
{
    for (const KXContentController::Jig& jig : jigs) {
        if (!jig.favourite)
            return true;
    }
    return false;
}

bool KXActionStateController::checkIsAgendaMonthPage(const KXScene* doublePage, bool agendaModel) const
{
    if (!agendaModel || !doublePage || doublePage->pages().isEmpty() || !model())
        return false;
    const KXPageList all = model()->pages();
    const KXPage* first = doublePage->pages().first();
    return all.isEmpty() || (first != all.first() && first != all.last());
}

void KXActionStateController::configureTemplatePaneActions()
{
    const KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    configureCurrentLeftSideBackgroundToBackgroundActions(panes->currentBackground());
    updateLayoutActions(panes->currentLayout());
    updateContentActions(panes->currentThemeContent());
}

void KXActionStateController::handleLeftSideBackgroundSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    configureCurrentLeftSideBackgroundToBackgroundActions(theSelectedTemplate);
    emit actionStatesChanged();
}

void KXActionStateController::handleLeftSideLayoutSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    updateLayoutActions(theSelectedTemplate);
    emit actionStatesChanged();
}

void KXActionStateController::handleLeftSideContentSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    updateContentActions(theSelectedTemplate);
    emit actionStatesChanged();
}

// A new category has nothing selected yet.
void KXActionStateController::backgroundCategoryChanged()
{
    configureCurrentLeftSideBackgroundToBackgroundActions(KXConfiguredTemplate());
}

void KXActionStateController::layoutCategoryChanged()
{
    updateLayoutActions(KXConfiguredTemplate());
}

void KXActionStateController::contentCategoryChanged()
{
    updateContentActions(KXConfiguredTemplate());
}

void KXActionStateController::configureCurrentLeftSideBackgroundToBackgroundActions(const KXConfiguredTemplate& theTemplate)
{
    const KXContentController* pane = templatePane("backgroundSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    // Theme content brings its own background.
    const bool apply = theTemplate.isValid() && !(myScene && myScene->hasThemeContent(TEMPLATE_LAYER_THEME));
    const bool pageTemplate = theTemplate.isValid() && theTemplate.isPageType(KXPage::NORMAL_PAGE_TYPES);
    const bool cards = isCurrentArticleClass(8);
    const bool multi = !cards && countScenes() > 1;
    const KXPage* firstUsable = myScene ? myScene->firstUsableAndUnlockedPage() : nullptr;
    const bool special = firstUsable && firstUsable->isType(PAGE_TYPE_SPECIAL_FIRST);
    const bool strict = apply && !special;
    const bool large = isCurrentArticleClass(0x4000);
    const KXArticle current = article();
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool onePagePane = shown && simplex;
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();
    const bool severalScenes = countScenes() > 1;
    const bool allPagesShown = severalScenes && editor && (!simplex || cards);

    configureAction(56, leftRightPane, strict && left);
    configureAction(57, leftRightPane, strict && right);
    configureAction(60, leftRightPane, apply && (n == 2 || (n == 3 && large)));
    configureAction(190, leftRightPane && multi, pageTemplate && apply);
    configureAction(191, leftRightPane && multi, pageTemplate && apply);
    configureAction(58, topBottomPane, apply && left);
    configureAction(59, topBottomPane, apply && right);
    configureAction(176, topBottomPane, apply && n == 2);
    configureAction(192, topBottomPane && multi, pageTemplate && apply);
    configureAction(193, topBottomPane && multi, pageTemplate && apply);
    configureAction(61, allPagesShown && horizontal, apply);
    configureAction(177, allPagesShown && !horizontal, apply);
    configureAction(282, shown, thereAreNonFavourites(jigs) && apply);
    configureAction(283, shown, thereAreFavourites(jigs) && apply);
    configureAction(280, !recycle, apply);
    configureAction(281, recycle, apply);
    configureAction(284, recycle, true);
    configureAction(178, onePagePane && horizontal, apply && n == 1);
    configureAction(179, onePagePane && !horizontal, apply && n == 1);
    configureAction(194, onePagePane && multi && horizontal, apply && n == 1 && severalScenes);
    configureAction(195, onePagePane && multi && !horizontal, apply && n == 1 && severalScenes);

    if (editor) {
        const QString what = tr("Hintergrund");
        const QString scene = describeCurrentScene();
        for (int type : {177, 194, 61})
            renameToolTip(type, describePutToAllXXX(what, scene));
        renameToolTip(195, describePutToAllXXX(what, QString()));
        renameToolTip(192, describePutToAllXXX(what, tr("oberen ", "TOOLTIP")));
        renameToolTip(190, describePutToAllXXX(what, tr("linken ", "TOOLTIP")));
        renameToolTip(193, describePutToAllXXX(what, tr("unteren ", "TOOLTIP")));
        renameToolTip(191, describePutToAllXXX(what, tr("rechten ", "TOOLTIP")));
    }
    emit actionStatesChanged();
}

void KXActionStateController::updateLayoutActions(const KXConfiguredTemplate& theTemplate)
{
    const KXContentController* pane = templatePane("layoutSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    const bool valid = theTemplate.isValid();
    const bool pageTemplate = valid && theTemplate.isPageType(KXPage::NORMAL_PAGE_TYPES);
    const bool severalScenes = countScenes() > 1;
    const KXArticle current = article();
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool onePagePane = shown && simplex;
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();

    setActionEnabled(198, valid && theTemplate.isUserLayout());
    configureAction(50, leftRightPane, valid && left);
    configureAction(51, leftRightPane, valid && right);
    configureAction(54, leftRightPane, valid && n == 2);
    configureAction(184, leftRightPane && severalScenes, pageTemplate);
    configureAction(185, leftRightPane && severalScenes, pageTemplate);
    configureAction(52, topBottomPane, valid && left);
    configureAction(53, topBottomPane, valid && right);
    configureAction(180, topBottomPane, valid && n == 2);
    configureAction(186, topBottomPane && severalScenes, pageTemplate);
    configureAction(187, topBottomPane && severalScenes, pageTemplate);
    configureAction(55, leftRightPane && severalScenes, pageTemplate);
    configureAction(181, topBottomPane && severalScenes, pageTemplate);
    configureAction(285, !recycle, valid);
    configureAction(286, recycle, valid);
    configureAction(289, recycle, true);
    configureAction(287, shown, thereAreNonFavourites(jigs) && valid);
    configureAction(288, shown, thereAreFavourites(jigs) && valid);
    configureAction(182, onePagePane && horizontal, valid && n == 1);
    configureAction(183, onePagePane && !horizontal, valid && n == 1);
    configureAction(188, onePagePane && severalScenes && horizontal, valid && n == 1 && pageTemplate);
    configureAction(189, onePagePane && severalScenes && !horizontal, valid && n == 1 && pageTemplate);

    if (editor) {
        const QString what = tr("Layout");
        const QString scene = describeCurrentScene();
        for (int type : {181, 188, 55})
            renameToolTip(type, describePutToAllXXX(what, scene));
        renameToolTip(189, describePutToAllXXX(what, QString()));
        renameToolTip(186, describePutToAllXXX(what, tr("oberen ", "TOOLTIP")));
        renameToolTip(184, describePutToAllXXX(what, tr("linken ", "TOOLTIP")));
        renameToolTip(187, describePutToAllXXX(what, tr("unteren ", "TOOLTIP")));
        renameToolTip(185, describePutToAllXXX(what, tr("rechten ", "TOOLTIP")));
    }
    setActionVisible(198, editor);
    emit actionStatesChanged();
}

void KXActionStateController::updateContentActions(const KXConfiguredTemplate& theTemplate)
{
    const KXContentController* pane = templatePane("themeContentSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    const bool valid = theTemplate.isValid();
    const bool pageTemplate = valid && (theTemplate.isPageType(8) || theTemplate.isPageType(12) || theTemplate.isPageType(10));
    const bool theme = myScene && myScene->hasThemeContent(TEMPLATE_LAYER_THEME);
    const bool calendar = isCurrentArticleClass(6);
    const bool c1001 = isCurrentArticleClass(0x1001);
    const KXArticle current = article();
    const bool manyCards = isCurrentArticleClass(8) && current.productCount() > 1;
    const bool c200 = isCurrentArticleClass(0x200);
    const bool c40 = isCurrentArticleClass(0x40);
    const bool agendaModel = model() && model()->hasArticleClass(4);
    const bool agendaMonth = checkIsAgendaMonthPage(myScene, agendaModel);
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool simplexHorizontal = shown && simplex && horizontal;
    const bool simplexVertical = shown && simplex && !horizontal;
    const bool calendars = countScenes() > 1 && calendar;
    const bool styled = (calendar || c1001) && myScene && c1001;

    configureAction(66, !calendar && !c1001 ? true : agendaModel && !agendaMonth, theme);
    configureAction(518, styled && myScene->hasStyle(), true);
    configureAction(519, styled && myScene->hasBookTemplate(), true);
    configureAction(62, simplexHorizontal && !agendaMonth, valid);
    configureAction(253, simplexVertical && !agendaMonth, valid);
    configureAction(258, simplexHorizontal && ((!agendaModel && calendars) || (!agendaMonth && c200)), pageTemplate);
    configureAction(259, simplexVertical && !agendaModel && calendars, pageTemplate);
    for (int type : {242, 243, 246})
        configureAction(type, leftRightPane && calendar, valid);
    for (int type : {245, 244, 248})
        configureAction(type, topBottomPane && calendar, valid);
    for (int type : {254, 255})
        configureAction(type, leftRightPane && calendars, valid);
    configureAction(247, c40 || (!agendaModel && leftRightPane && calendars), pageTemplate);
    for (int type : {256, 257})
        configureAction(type, topBottomPane && calendars, pageTemplate);
    configureAction(249, ((topBottomPane && calendars) || manyCards) && !agendaModel, pageTemplate);
    configureAction(290, !calendar && !recycle, valid);
    configureAction(291, recycle && !calendar, valid);
    configureAction(294, recycle && !calendar, true);
    configureAction(292, !calendar && shown, thereAreNonFavourites(jigs) && valid);
    configureAction(293, !calendar && shown, thereAreFavourites(jigs) && valid);

    if (editor && c200)
        renameToolTip(258, describePutToAllXXX(tr("Design"), describeCurrentScene()));
    emit actionStatesChanged();
}

void KXActionStateController::observePane(KXContentController* pane, void (KXActionStateController::*rule)())
{
    if (!pane)
        return;
    connect(pane, &KXContentController::categoryChanged, this, rule);
    connect(pane, &KXContentController::pleaseCheckActions, this, rule);
    connect(pane, &KXContentController::somethingSelected, this, rule);
}

void KXActionStateController::observeClipartSelectionController(KXContentController* pane)
{
    myClipartPane = pane;
    observePane(pane, &KXActionStateController::configureLeftSideClipartActions);
}

void KXActionStateController::observeMaskController(KXContentController* pane)
{
    myMaskPane = pane;
    observePane(pane, &KXActionStateController::configureLeftSideMaskActions);
}

void KXActionStateController::observeDesignStyleController(KXContentController* pane)
{
    myDesignStylePane = pane;
    observePane(pane, &KXActionStateController::handleLeftSideDesignStyleV2SelectionChanged);
}

void KXActionStateController::observeBookTemplateController(KXContentController* pane)
{
    myBookTemplatePane = pane;
    observePane(pane, &KXActionStateController::handleLeftSideBookTemplatesSelectionChanged);
}

// The recycle-bin and favourite actions of a decoration pane, from the pane's base number.
void KXActionStateController::configureDecorationPaneActions(const KXContentController* pane, int base,
                                                              bool withCurrent)
{
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool current = withCurrent && pane && pane->hasCurrentJig();
    configureAction(base, !recycle, current);
    configureAction(base + 2, !recycle, thereAreNonFavourites(jigs));
    configureAction(base + 3, !recycle, thereAreFavourites(jigs));
    configureAction(base + 1, recycle, current);
    configureAction(base + 4, recycle, true);
}

void KXActionStateController::configureLeftSideClipartActions()
{
    configureDecorationPaneActions(myClipartPane, 295, true);
    configureAction(320, true, true);
    configureAction(321, true, true);
}

void KXActionStateController::configureLeftSideMaskActions()
{
    configureDecorationPaneActions(myMaskPane, 300, true);
}

void KXActionStateController::handleLeftSideDesignStyleV2SelectionChanged()
{
    const KXContentController* pane = myDesignStylePane;
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool style = pane && pane->hasCurrentJig() && pane->currentJig().designStyle;
    const bool free = !isAssistantRunning();
    const bool shown = free && !recycle;
    configureAction(407, shown, style);
    configureAction(399, shown, style);
    configureAction(402, shown, thereAreFavourites(jigs));
    configureAction(401, shown, thereAreNonFavourites(jigs));
    configureAction(400, recycle && free, style);
    configureAction(403, recycle && free, true);
    configureAction(412, true, style);
}

void KXActionStateController::handleLeftSideBookTemplatesSelectionChanged()
{
    const KXContentController* pane = myBookTemplatePane;
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool style = pane && pane->hasCurrentJig() && pane->currentJig().designStyle;
    configureAction(502, !recycle, style);
    configureAction(503, !recycle, thereAreNonFavourites(jigs));
    configureAction(504, !recycle, thereAreFavourites(jigs));
    configureAction(505, !recycle, style);
    configureAction(506, recycle, style);
    configureAction(507, recycle, true);
}

void KXActionStateController::configureDecorationActions(const KXAreaAbstractList& list)
{
    const KXAreaAbstract* single = list.size() == 1 ? list.first() : nullptr;
    const bool permitted = single && single->mayBeSavedByUser();
    setActionEnabled(277, permitted);
    setActionEnabled(517, permitted);
    const auto* clipart = qobject_cast<const KXAreaClipart*>(single);
    if (clipart && clipart->hasContent()) {
        const bool changes = clipart->clipartConfigurationHasChanges();
        // Changed colours of a clipart are saved, unless it is the user's own element.
        configureAction(516, !changes || clipart->isUserElement(), true);
        configureAction(523, changes, true);
    } else {
        configureAction(516, false, false);
        configureAction(523, false, false);
    }
}

void KXActionStateController::updateOnlineProjectAction()
{
    updateOnlineProjectActions(KXApplicationController::instance()->currentModeID() == KXProgramModeEditor);
}

void KXActionStateController::updateOnlineProjectActions(bool isEditor)
{
    const KXCloudServiceConfig* cloud = KXCloudServiceConfig::instance();
    const KXOnlineProjectManager* projects = KXModelLoadController::onlineProjectManager();
    const bool allowed = cloud->onlineProjectsAllowed();
    const bool interactive = allowed && projects->allowInteractiveUse();
    const bool validId = model() && !model()->externalProjectId().isEmpty();
    const bool hasId = allowed && isEditor && validId;
    const bool free = !isAssistantRunning();
    const bool notUploaded = isEditor && free && !projects->isUploadedOrScheduledForUpload(model());
    configureAction(408, isEditor && interactive, notUploaded);
    configureAction(409, interactive, !isEditor || free);
    configureAction(411, hasId, notUploaded && validId);
    configureAction(413, cloud->useRetusioService(), true);
    const QString login = KXPicVaultDatabase::instance()->isLoggedIn() ? tr("Bei BRIX picVaults abmelden")
                                                                       : tr("Bei BRIX picVaults anmelden");
    myRegistry->action(413)->setText(login);
}

namespace {
// What the sorting looked like before an assistant started; it sorts by date while it runs.
struct SortingMemory
{
    bool initialised = false;
    bool assistantWasRunning = false;
    int savedOption = 0;
    const QMap<int, int> actionForOption = {{4, 3005}, {2, 3005}, {3, 3006}, {1, 3004}};
};

SortingMemory& sortingMemory()
{
    static SortingMemory memory;
    return memory;
}

struct SortIcon
{
    int action;
    const char* iconId;
};

const QMap<int, SortIcon>& sortIcons()
{
    static const QMap<int, SortIcon> icons = {
        {1, {3004, "ico_sort_name_up"}}, {4, {3005, "ico_sort_date_up"}}, {3, {3006, "ico_sort_rating_up"}}};
    return icons;
}
}

void KXActionStateController::updateSortingOptionsForAssistant()
{
    SortingMemory& memory = sortingMemory();
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const bool running = isAssistantRunning();
    if (!memory.initialised) {
        memory.initialised = true;
        memory.assistantWasRunning = running;
    }
    if (running && !memory.assistantWasRunning) {
        memory.savedOption = settings->sortOption();
        settings->setSortingOrder(4, false);
        myRegistry->action(3005)->activate(QAction::Trigger);
    } else if (!running && memory.assistantWasRunning) {
        settings->setSortOption(memory.savedOption);
        settings->setSortingOrder(memory.savedOption, memory.savedOption == 0);
        myRegistry->action(memory.actionForOption.value(memory.savedOption, 0))->activate(QAction::Trigger);
    }
    memory.assistantWasRunning = running;
}

void KXActionStateController::configureCurrentLeftSideFotoSortingActions() const
{
    const KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const int option = settings->sortOption();
    if (!sortIcons().contains(option))
        return;
    const SortIcon sort = sortIcons().value(option);
    // An ascending sort shows its own arrow; a descending one the action's usual icon.
    const QIcon icon = settings->isAscending(option)
                           ? KXGUIWidgetsConfig::loadIconById(QString::fromLatin1(sort.iconId))
                           : KXActionFactoryCommon::icon(sort.action);
    myRegistry->action(sort.action)->setIcon(icon);
}

void KXActionStateController::updateIcon()
{
    configureCurrentLeftSideFotoSortingActions();
}
