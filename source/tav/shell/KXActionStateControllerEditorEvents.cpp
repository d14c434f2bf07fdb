/*
 * Keeps action states in step with what happens in the editor: another double page, another
 * selection, changed content, templates, model or article, undo and redo, or a drop. The handlers
 * turn facts from the model, the article, the canvas and myScene into visible and enabled states
 * by action number, largely through configure methods they share. A change of double page runs the
 * widest set: it observes the scene, hands the selection to the area rules and the details pane,
 * then refreshes the photo, template and page actions. Canvas, scene and model may each be absent,
 * so they are tested before use.
 */
#include "KXActionStateController.h"

#include "KXCategorization.h"
#include "KXTemplateFilterFrame.h"

#include "KXActionRegistry.h"
#include "KXActionStateRules.h"
#include "KXAreaAbstract.h"
#include "KXContentControllerRegistry.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXFotoExplorerWidget.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSpotColorAction.h"

// Rules run by the editor's events: the observed double page, the selected
// areas, content and template changes, undo, drops and the spot colour.

bool KXActionStateController::spotColorApplicable() const
{
    const KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas && canvas->currentScene() && canvas->currentScene()->isSpotColorAllowed();
}

void KXActionStateController::updateSpotColorActions()
{
    // Two things must hold for 335: the scene on the canvas permits spot colours and the full
    // editor is active. The colour descriptions are refreshed in either case, so they don't depend
    // on the enabled state.
    setActionEnabled(335, spotColorApplicable() && isFullEditorActive());
    configureAvailableSpotColors();
}

KXSpotColorAction* KXActionStateController::spotColorAction() const
{
    // The cast gives null for an action of another class and passes a null pointer through, so
    // callers have to test the result.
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
    // While an assistant runs the popup is held back, also when switching spot colour on asks for
    // it; the call then has no effect.
    if (KXSpotColorAction* action = spotColorAction(); action && !isAssistantRunning())
        action->showPopUp();
}

void KXActionStateController::pleaseHandleSpotColorOnCurrentElementTriggered(bool on)
{
    // Switching spot colour on without a colour chosen asks for one first.
    if (on && model() && !model()->spotColor().isValid())
        showSpotColorPopUp();
}

void KXActionStateController::handleTemplatesChangedNow()
{
    // Without a canvas the rules go on with an empty page list instead of returning, so the
    // actions are still set and the signal still goes out.
    const KXPageList visible = graphicsPagesView() ? KXPageList(graphicsPagesView()->visiblePages()) : KXPageList();
    const bool design = visible.hasDesignContent(KXActionStateRules::TEMPLATE_LAYER_THEME);
    const bool image = visible.hasImageBackground();
    const bool notWhite = !visible.hasOnlyWhiteBackground();
    const KXArticle current = article();
    // The article must permit aligning and must not already put a full background on each page; a
    // special first page or a single-sided background template in view also rules it out. Even
    // then 315 to 317 need a background that is not plain white.
    const bool align = current.canAlignBackgrounds() && !current.fullBackgroundOnEachPage()
                       && !visible.containsPageType(KXActionStateRules::PAGE_TYPE_SPECIAL_FIRST)
                       && !visible.hasSingleSidedBackgroundTemplate();
    const bool rotate = current.canRotateBackgrounds();

    setActionEnabled(66, design && !isCurrentArticleClass(6));
    updateContentActions(KXContentControllerRegistry::instance()->currentThemeContent());
    setActionEnabled(65, (image || notWhite) && !weAreOnSpecialCover());
    for (int type : {315, 316, 317})
        setActionEnabled(type, align && notWhite);
    for (int type : {318, 319})
        setActionEnabled(type, notWhite && rotate);
    if (showFrames()) {
        // An empty context and categorization restrict nothing: every frame
        // of the product counts that the frames pane would list.
        KXCategorization anyCategory;
        anyCategory.insert(KXCategoryType::Thematic, KXThematicCategorySet());
        const KXTemplateFilterFrame frames(KXContentFilterParameter(KXTemplateContext(), anyCategory, QString(), false));
        // One used template that passes the filter is enough to enable 307, and without a model it
        // is disabled. For a product without frames this block is skipped and 307 keeps its
        // earlier enabled state.
        bool framed = false;
        if (model()) {
            for (const KXConfiguredTemplate& used : model()->allTemplates())
                framed = framed || frames.accepts(used);
        }
        setActionEnabled(307, framed);
    }
    configureAvailableSpotColors();
    KXDockWidgetManager::instance()->checkTabs();
    emit actionStatesChanged();
}

void KXActionStateController::handleSelectedAreasChanged(const KXAreaAbstractList& theSelectedAreas)
{
    // An empty list is a normal argument: it comes when the selection belongs to another scene and
    // when the assistant state is adjusted. No photo is then left for 540, which is disabled, and
    // the details pane is told of the empty selection too.
    configureAreaLayoutActions();
    configureEditorAreaOperationActions(theSelectedAreas);
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    details->changeDetailViewTo(theSelectedAreas);
    details->showAndRaiseIfNecessary(theSelectedAreas);
}

// Actions of the framework's own range that the editor controller carries
// out (red eyes, the frameless layout, the spine logo, the double page as
// PDF, the page's layout): their states follow the selection like those of
// the program's own actions.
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
    // A null scene leaves the present states as they are.
    if (!theCurrentScene)
        return;
    observeScene(theCurrentScene);
    KXAreaAbstractList areas = KXPhotoFunController::instance()->selectedAreas();
    // The controller's selection may belong to another double page. The first area stands for the
    // whole list: if it has no page, or its page lies in another scene, the rules below work with
    // an empty selection.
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
        // Pages below maxPages(); a product without a page range (maxPages
        // 0) would otherwise never take a further chunk.
        setActionEnabled(239, model()->canAddFurtherPages());
        // Pages can be removed while the count is above the minimum: with minPages() at 26, a
        // count of 28 enables 240 and a count of 26 disables it.
        setActionEnabled(240, model()->minPages() < countPages());
    }
    setActionEnabled(165, theCurrentScene->canToggleTilt());
    configureDuplicatePageActions();
    armDebounce();
    // value(0) gives null for a scene without pages, where first() would not be allowed; 323 then
    // stays visible but disabled.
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
    // The states depend on what is selected now, not on which areas changed, so the canvas is
    // asked for its selection. Without a canvas it counts as empty.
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
    // A page outside the observed scene skips these two rules, but the duplicate actions and the
    // signal below follow for it as well.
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
    // Gaining a frame switches 323 on; losing one leaves the action as it is.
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
    // A changed model brings 323 and 501 back to checked, whatever was chosen before.
    triggerActionIfNecessary(323, true);
    configureAction(501, model() && model()->surroundingCanBeHiddenByUser(), true);
    triggerActionIfNecessary(501, true);
}

void KXActionStateController::handleArticleChanged(const KXArticle& pc)
{
    Q_UNUSED(pc)
    const bool available = model() && model()->spotColorFeatureAvailable();
    setActionVisible(335, available);
    // Only the switching off happens here. With the feature available, the enabled state is left
    // to updateSpotColorActions(), since it also depends on the scene and the editor.
    if (!available)
        setActionEnabled(335, false);
}

void KXActionStateController::handleDropEvent(const KXFotoList& theFotoList, KXAreaAbstract* theTargetArea,
                                              bool theListIsFromOutside)
{
    // The limit for 364 counts geo-referenced photos alone: 15 of them enable it, 16 disable it,
    // and a drop without one enables it too.
    Q_UNUSED(theTargetArea)
    setActionEnabled(364, theFotoList.filterGeoReferenced().size() < 16);
    // 365 takes exactly one photo from inside the program, 366 one or more from outside. One
    // inside photo enables 365 alone of the two, three outside photos 366 alone.
    setActionEnabled(365, theFotoList.size() == 1 && !theListIsFromOutside);
    setActionEnabled(366, theListIsFromOutside && !theFotoList.isEmpty());
}
