/*
 * Connects the editor's model, pages, panes and online state to the rules that set the actions,
 * and gives those rules shared setters and queries. Pages are observed in two ways: connectModel
 * listens to all pages of the product for position and frame changes, connectShownPages only to
 * those of myScene for content changes. Template changes and page bundle changes go through one
 * debounce timer that ends in handleTemplatesChangedNow. The setters pass the new states on to the
 * action registry.
 */
#include "KXActionStateController.h"

#include "KXPhotoFunController.h"

#include "KXActionRegistry.h"
#include "KXActionStateRules.h"
#include "KXApplicationController.h"
#include "KXContentControllerRegistry.h"
#include "KXEditorSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXPageNaming.h"
#include "KXPicVaultDatabase.h"
#include "KXProgramModeAbstract.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"

#include <QAction>
#include <utility>

// The controller's wiring, its registry operations and the queries its rules
// share; the rules themselves live in the KXActionStateController*.cpp files
// beside this one, one file per concern.

KXActionStateController::KXActionStateController(QObject* parent)
    : KXPhotoFunSubController(parent), myRegistry(KXActionRegistry::instance())
{
    // The queued connection below has to copy its argument, which needs a type known to Qt's
    // meta-type system.
    qRegisterMetaType<KXProgramModeID>("KXProgramModeID");
    // The mode change is handled after the application controller has finished switching.
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, this,
            &KXActionStateController::handleProgramModeChanged, Qt::QueuedConnection);
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    // A row holds the pane's name, the rule for pleaseCheckActions and the rule for
    // selectedChanged, in this order.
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
        // A pane the registry does not return at this moment stays unconnected, as nothing here
        // repeats the loop.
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

// The old model is disconnected while model() still returns it. The new one is connected after the
// base class has taken it over, because connectModel compares it with model() before it connects
// the shown pages.
void KXActionStateController::setModel(KXModel* newModel)
{
    connectModel(model(), false);
    KXPhotoFunSubController::setModel(newModel);
    connectModel(newModel, true);
}

// Null ends the observation. The signal at the end goes out in each case, also when the widget
// stays the same.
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

// A hidden action is disabled whatever the rule says: visible false with enabled true gives hidden
// and disabled.
void KXActionStateController::configureAction(int type, bool visible, bool enabled) const
{
    setActionVisible(type, visible);
    setActionEnabled(type, visible && enabled);
}

void KXActionStateController::setActionChecked(int type, bool on) const
{
    // Any other checked mode ends the text-area creation mode.
    if (type != KXActionStateRules::TEXT_AREA_CREATION && on) {
        if (KXGraphicsPagesView* canvas = graphicsPagesView())
            canvas->toggleCreateTextAreaMode(false);
        // The canvas mode and the check mark are two separate states, so both are reset; the mark
        // also when there is no canvas.
        myRegistry->checkAction(KXActionStateRules::TEXT_AREA_CREATION, false);
    }
    myRegistry->checkAction(type, on);
}

// Does nothing when the action is missing, not checkable or already in the wanted state, so
// repeated calls do not flip it back and forth.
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

// Uses a whole sentence per kind of page, so that a translation can reorder its parts. The second
// value brings its own trailing space or hyphen, or is empty: "Layout" and "oberen " with class 1
// give "Layout auf alle oberen Innenseiten legen", and with an empty second value "Layout auf alle
// Innenseiten legen".
QString KXActionStateController::describePutToAllXXX(const QString& what, const QString& where) const
{
    const char* disambiguation = "%1 => Hintergrund, Layout; %2 wird zu 'oberen', 'unteren', 'linken', 'rechten'";
    const qint64 articleClass = article().articleClass().mask();
    QString format;
    // The mask is compared as a whole, not bit by bit: a mask of 3 takes the last pattern.
    if (articleClass == 1)
        format = tr("%1 auf alle %2Innenseiten legen", disambiguation);
    else if (articleClass == 2 || articleClass == 4)
        format = tr("%1 auf alle %2Monatsblätter legen", disambiguation);
    else
        format = tr("%1 auf alle %2Seiten legen", disambiguation);
    // Both values are filled in by one call, so a %2 inside the first is not replaced by the
    // second.
    return format.arg(what, where);
}

// Names the shown scene for products with two storyboards and returns an empty string otherwise.
// The closing hyphen joins the quoted name to the noun that follows it in the sentence.
QString KXActionStateController::describeCurrentScene() const
{
    if (!useTwoStoryBoards() || !myScene || !model())
        return QString();
    // value(0) yields null for a scene without pages; the offset is then 0.
    const KXPage* first = myScene->pages().value(0);
    const QString name = KXPageNaming::instance()->renderAsText(article(), myScene, first ? first->offsetInVarioProduct() : 0,
                                                               0, model()->pageNamingStyle());
    return QStringLiteral("\"%1\"-").arg(name);
}

// ------------------------------------------------------------ rule tables

void KXActionStateController::configureActions(std::initializer_list<ActionRule> table) const
{
    // Rows are applied from top to bottom, so the last of two rows for one type wins. This table
    // sets both states, while enableActions leaves the visibility alone and showActions the
    // enabled state.
    for (const ActionRule& rule : table)
        configureAction(rule.type, rule.visible, rule.enabled);
}

void KXActionStateController::enableActions(std::initializer_list<ActionSwitch> table) const
{
    for (const ActionSwitch& rule : table)
        setActionEnabled(rule.type, rule.on);
}

void KXActionStateController::showActions(std::initializer_list<ActionSwitch> table) const
{
    for (const ActionSwitch& rule : table)
        setActionVisible(rule.type, rule.on);
}

void KXActionStateController::renamePutToAllActions(const QString& what,
                                                    std::initializer_list<PutToAllText> table) const
{
    for (const PutToAllText& rule : table) {
        QString where;
        switch (rule.pages) {
        case PutToAllPages::OfCurrentScene:
            where = describeCurrentScene();
            break;
        // The second value stays empty, which makes the text speak of all pages.
        case PutToAllPages::All:
            break;
        // The trailing space here and in the cases below separates the word from the noun, so a
        // translation has to keep it.
        case PutToAllPages::Upper:
            where = tr("oberen ", "TOOLTIP");
            break;
        case PutToAllPages::Left:
            where = tr("linken ", "TOOLTIP");
            break;
        case PutToAllPages::Lower:
            where = tr("unteren ", "TOOLTIP");
            break;
        case PutToAllPages::Right:
            where = tr("rechten ", "TOOLTIP");
            break;
        }
        renameToolTip(rule.type, describePutToAllXXX(what, where));
    }
}

// ----------------------------------------------------------------- queries

bool KXActionStateController::isAssistantRunning() const
{
    return !isState(KXAutoBookInvokedFromState::State::NotStarted);
}

// False as well while there is no current mode, and with it the three workingOn queries below.
bool KXActionStateController::weAreInTheEditor() const
{
    const KXProgramModeAbstract* mode = KXApplicationController::instance()->currentMode();
    return mode && mode->modeID() == KXProgramModeEditor;
}

bool KXActionStateController::isNotInLargeStoryboardMode() const
{
    // The location in force, not the stored one: a product of cards keeps its
    // canvas (and the tools for it) when the settings ask for the full storyboard.
    return (KXPhotoFunController::instance()->effectiveStoryboardLocation().value() & 7) != 0;
}

// Any assistant state besides NotStarted rules this out, as does the large storyboard mode.
bool KXActionStateController::isFullEditorActive() const
{
    return !isAssistantRunning() && isNotInLargeStoryboardMode();
}

bool KXActionStateController::isCurrentArticleClass(const KXArticleClass& articleClass) const
{
    return article().hasArticleClass(articleClass);
}

// Of the three workingOn queries exactly one is true in the editor and none outside it: a simplex
// article counts as one page, the others are split by hasHorizontalPages.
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

// Without a shown scene this query and the others that read myScene answer false or 0, so a rule
// may call them before a scene is set.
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
    return model() && model()->isValid();
}

KXFotoList KXActionStateController::selectedFotos() const
{
    return KXContentControllerRegistry::fotoSelectionController()->selectedFotos();
}

// The first page decides for the whole scene; a scene without pages is no special cover.
bool KXActionStateController::weAreOnSpecialCover() const
{
    return myScene && !myScene->pages().isEmpty()
           && myScene->pages().first()->isType(KXActionStateRules::PAGE_TYPE_SPECIAL_COVER);
}

// Asks with a fixed page type and default variants, so the answer does not depend on the page
// being shown.
bool KXActionStateController::showFrames() const
{
    return KXTemplateRegistry::instance()->hasFrameCategories(
        KXTemplateContext(article(), KXActionStateRules::PAGE_TYPE_SINGLE, KXArticleVariants()));
}

// ---------------------------------------------------------------- debounce

void KXActionStateController::armDebounce()
{
    // A running interval is not extended, so a steady stream still gets an update every 200 ms.
    if (!myDebounceTimer.isActive())
        myDebounceTimer.start(200);
}

// Shares the timer with handlePageBundleContentChanged, so both kinds of change end in one update:
// signals at 0, 50 and 150 ms give one at 200 ms, and a signal at 250 ms gives the next at 450 ms.
void KXActionStateController::handleTemplatesChanged()
{
    armDebounce();
}

// The scene itself is not looked at: a change reported for any scene arms the timer.
void KXActionStateController::handlePageBundleContentChanged(KXScene* theScene)
{
    Q_UNUSED(theScene)
    armDebounce();
}

// ------------------------------------------------- model and page wiring

void KXActionStateController::connectModel(KXModel* product, bool doConnect)
{
    if (!product)
        return;
    // Every page of the product reports its areas' moves in the z order and
    // its frame; changes of content only the shown double page's do.
    for (KXScene* each : product->allScenes()) {
        for (KXPage* page : each->pages()) {
            if (doConnect) {
                // These connections are not unique, so a model connected twice would report twice;
                // setModel therefore disconnects before it connects.
                connect(page, &KXPage::areasPositionsChanged, this,
                        &KXActionStateController::handleAreasPositionsChanged);
                connect(page, &KXPage::frameChanged, this, &KXActionStateController::handleFrameChanged);
            } else {
                // Drops all connections from the page to this controller, including the one made
                // by connectShownPages.
                disconnect(page, nullptr, this, nullptr);
            }
        }
    }
    // Makes the content connections when the shown scene already belongs to this model; otherwise
    // they follow with the next observeScene.
    if (doConnect && product == model())
        connectShownPages(true);
}

void KXActionStateController::observeScene(KXScene* shown)
{
    if (shown == myScene)
        return;
    // The old pages are released first, because connectShownPages works on whatever myScene holds.
    // A null scene is allowed and leaves no page connected for content changes.
    connectShownPages(false);
    myScene = shown;
    connectShownPages(true);
}

// Skips a scene of another model, as myScene can be between setModel and the next observeScene.
// Its pages need no disconnecting then, since connectModel has already released the pages of the
// old model.
void KXActionStateController::connectShownPages(bool doConnect)
{
    // Changes elsewhere (a hundred pages filled at once) change no rule of
    // the shown double page; turning to another page reconfigures anyway.
    if (!myScene || !model() || myScene->model() != model())
        return;
    for (KXPage* page : myScene->pages()) {
        // connectModel and observeScene may both connect the same pages; the unique connection
        // keeps the handler from running twice for one change.
        if (doConnect)
            connect(page, &KXPage::areasContentsChanged, this, &KXActionStateController::handleAreasContentChanged,
                    Qt::UniqueConnection);
        else
            disconnect(page, &KXPage::areasContentsChanged, this, &KXActionStateController::handleAreasContentChanged);
    }
}

// --------------------------------------------------- element pane wiring

void KXActionStateController::observePane(KXContentController* pane, void (KXActionStateController::*rule)())
{
    if (!pane)
        return;
    // Three signals run the same rule, which takes no arguments and so has to look up the pane's
    // state itself. The connections are not unique, so a pane should be observed once.
    connect(pane, &KXContentController::categoryChanged, this, rule);
    connect(pane, &KXContentController::pleaseCheckActions, this, rule);
    connect(pane, &KXContentController::somethingSelected, this, rule);
}

// Stores the pane and then connects it to its rule, as the three methods below do with theirs.
// Null is stored too: it clears the member and connects nothing.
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
