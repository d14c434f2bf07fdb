/*
 * Puts photos and cliparts on the pages of the current scene, builds collages from selected
 * photos, runs the canvas menus and takes results back from the photo editor. New photos either
 * fill existing photo areas through a macro or are dropped on a usable page through the drag and
 * drop controller. That controller also holds the last drop, registered before the drop menu opens
 * and reset after it closes, so menu actions that need its position or target have to run in
 * between. Collages and changes to an area's photo are gathered as commands in a macro and then
 * executed together.
 */
#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXActionStateController.h"
#include "KXBackgroundController.h"
#include "KXAutoBookController.h"
#include "KXAutoCollageGenerator.h"
#include "KXDragAndDropController.h"
#include "KXDialogController.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationRegistry.h"
#include "KXPhotoFunPosition.h"
#include "KXMenuFactory.h"
#include "KXMacroFillEmptyFotoAreas.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXAreaFoto.h"
#include "KXAreaSettingController.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXFilterController.h"
#include "KXFotoAccess.h"
#include "KXFotoChecker.h"
#include "KXFotoListDropControllerOffArea.h"
#include "KXFotoListDropControllerOnArea.h"
#include "KXFotoSelectionController.h"
#include "KXMacroDoModifications.h"
#include "KXMacroSwapImageWithLocr.h"
#include "KXRequest.h"
#include "KXRequestEditor.h"
#include "KXAreaFotoAbstract.h"
#include "KXEffectType.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoStatusRegistry.h"
#include "KXUndoCommandSetFoto.h"
#include "KXScene.h"
#include "KXSettingsBatch.h"

#include <QRegularExpression>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QDebug>

// ---- photos and cliparts added, dropped and made into collages; the canvas's menus

namespace {
// While a collage is made, boxes fit their photos this way.
const int COLLAGE_FITTING = 7;
const int COLLAGE_TEMPLATE_RULE = 0x100;
// The choices of the collage side.
const int COLLAGE_RIGHT = 1;
const int COLLAGE_LEFT = 2;
const int COLLAGE_BOTH = 3;
}

// With the assistant running, the list goes to the auto book controller and no area is touched
// here. Otherwise the photos either fill areas starting at a guessed target or are dropped on the
// first usable page. An empty list or a missing scene ends the call without a change.
void KXPhotoFunController::addFotos(const KXFotoList& list)
{
    if (isAssistantRunning()) {
        KXRequestEditor::instance()->warnVideosToLongInAssistant(list);
        myAutoBookController->onAddFotos(list);
        return;
    }
    KXScene* scene = currentScene();
    if (list.isEmpty() || !scene)
        return;
    auto* target = qobject_cast<KXAreaFoto*>(guessTargetArea(KXAreaTypePhoto));
    // A target that was merely guessed from the scene is not enough for a single photo: it must be
    // selected, or the scene must contain a design template. So one photo with nothing selected
    // and no template goes to the page below, while two photos in the same situation fill areas
    // starting at the target.
    if (target && (list.size() != 1 || selectedAreas().contains(target) || scene->containsDesignTemplate())) {
        KXRequestEditor::instance()->warnVideosToLongInAssistant(list);
        // The target's page: the fill macro finds the areas of one page.
        KXMacroFillEmptyFotoAreas(true, target->page(), target, list).execute();
        selectAreas(KXAreaAbstractList{target});
        return;
    }
    KXPage* page = scene->firstUsableAndUnlockedPage();
    if (!page) {
        qWarning().noquote() << "Keine geeignete Seite zum Einfügen gefunden.";
        return;
    }
    // No copy afterwards: the copy action would put the new areas over
    // whatever the user has on the clipboard (a paste of photos ends here).
    myDragAndDropController->handleFotoListDropEventOnPage(KXPhotoFunPosition(page, QPointF()), list);
}

// A selected area of the wanted type wins over the scene's own areas, and the first one in the
// list is taken. The result is null when there is no scene or it has no area of that type, so
// callers have to check it.
KXAreaAbstract* KXPhotoFunController::guessTargetArea(int areaType) const
{
    const KXAreaAbstractList selected = selectedAreas().filter(areaType);
    if (!selected.isEmpty())
        return selected.first();
    KXScene* scene = currentScene();
    return scene ? scene->areas().filter(areaType).value(0) : nullptr;
}

// Builds the collage on the given page, or over the whole scene when wholeScene is set, and
// replaces the photo areas that were there. A null page makes the call do nothing, which lets
// callers pass a page without checking it.
void KXPhotoFunController::makeCollage(const KXFotoList& fotos, KXPage* page, bool wholeScene)
{
    KXScene* scene = currentScene();
    if (!page)
        return;
    const KXFotoList usable = KXFotoChecker::checkVariousThingsAbout(fotos, currentSafeContainer(), nullptr);
    KXAutoCollageGenerator generator(usable, page, wholeScene);
    // Boxes that keep their shape would not follow the collage's cells:
    // while it is made they fit their photos, then the user's choice is back.
    // The passing value never reaches the settings file, which is written
    // once afterwards if at all.
    const KXSettingsBatch oneWrite;
    KXEditorSettings* settings = KXEditorSettings::instance();
    const int articleClass = int(model()->articleClass().mask());
    const int adjustBoxes = settings->adjustBoxesToFotos(articleClass);
    // Only the value 0 is replaced. With 0 stored, the setting goes to 7 while the collage is
    // built and back to 0 below; with 3 stored it stays 3 throughout, and the later call just sets
    // 3 again. An early return added between the two calls would leave the 7 in place.
    if (adjustBoxes == 0)
        settings->setAdjustBoxesToFotos(COLLAGE_FITTING, articleClass);
    KXMacroDoModifications macro(page, generator.createCollage(), COLLAGE_TEMPLATE_RULE, nullptr);
    // The old areas are collected before the macro is executed. Collected afterwards, the list
    // could contain the new collage areas too, and they would be removed along with the old ones.
    const KXAreaAbstractList areas = wholeScene && scene ? scene->areas().filter(KXAreaTypePhoto)
                                                         : page->intersectingAreas(6, KXAreaTypePhoto);
    // This call also executes the collage macro, not just the removals. The fitting setting may
    // therefore be restored only after it, and createdAreas is read only once it has returned.
    removeAreas(&macro, areas);
    settings->setAdjustBoxesToFotos(adjustBoxes, articleClass);
    selectAreas(macro.createdAreas());
}

// Adds the given macro first and then one remove command per area, and executes them as one list.
// With no areas to remove, the macro still runs.
void KXPhotoFunController::removeAreas(KXMacroModel* macro, const KXAreaAbstractList& areas)
{
    KXMacroListOfCommands list(model());
    list.add(macro);
    for (KXAreaAbstract* area : areas)
        list.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
    list.execute();
}

// Chooses the page for the collage from where the selected areas lie. With fewer than two visible
// pages or no right page it is the left one; if one side is not usable or is locked, it is the
// other side. Only when both sides are available does the position of the selection count.
void KXPhotoFunController::makeCollageFromSelectedFotos()
{
    KXScene* scene = currentScene();
    if (!scene)
        return;
    const KXAreaAbstractList selected = selectedAreas();
    const KXFotoList fotos = selected.fotos();
    KXPage* left = scene->leftPage();
    KXPage* right = scene->rightPage();
    if (visiblePages().size() < 2 || !right) {
        makeCollage(fotos, left, false);
        return;
    }
    if (!scene->hasUsableAndUnlockedLeftPage()) {
        makeCollage(fotos, right, false);
        return;
    }
    if (!scene->hasUsableAndUnlockedRightPage()) {
        makeCollage(fotos, left, false);
        return;
    }
    const QSet<KXAreaAbstract*> chosen(selected.cbegin(), selected.cend());
    // Gives the selected photo areas that touch the page. An area reaching across both pages is
    // found for each of them, which is what the test for a common area below relies on.
    auto selectedOn = [&chosen](KXPage* page) {
        const KXAreaAbstractList onPage = page->intersectingAreas(0x17, KXAreaTypePhoto);
        return QSet<KXAreaAbstract*>(onPage.cbegin(), onPage.cend()).intersect(chosen);
    };
    const QSet<KXAreaAbstract*> onLeft = selectedOn(left), onRight = selectedOn(right);
    // A shared area leaves the side open, so the user is asked. With A on the left and B across
    // both pages, the sets are {A, B} and {B}, and the dialog appears. With A only on the left and
    // B only on the right nothing is shared, and the collage goes over both pages without a
    // question.
    if (onLeft.intersects(onRight)) {
        switch (askCollageSide()) {
        case COLLAGE_RIGHT:
            makeCollage(fotos, right, false);
            break;
        case COLLAGE_LEFT:
            makeCollage(fotos, left, false);
            break;
        case COLLAGE_BOTH:
            makeCollage(fotos, left, true);
            break;
        // A cancelled dialog arrives here as 0, and no collage is made.
        default:
            break;
        }
        return;
    }
    // This test comes first, so if neither page has a selected area the collage goes to the right
    // page.
    if (onLeft.isEmpty())
        makeCollage(fotos, right, false);
    else if (onRight.isEmpty())
        makeCollage(fotos, left, false);
    else
        makeCollage(fotos, left, true);
}

// Returns one of the COLLAGE_ side values, or 0 on cancel. None of those values may become 0, or
// cancelling would look like a choice.
int KXPhotoFunController::askCollageSide() const
{
    KXExclusiveChoiceDialog dialog(tr("Collage erstellen"), tr("Auf welcher Seite soll die Collage erstellt werden?"),
                                   tr("Klicken Sie auf die gewünschte Vorgehensweise."), 6, QString(), QPixmap(),
                                   nullptr);
    dialog.addChoice(tr("auf der rechten Seite"), tr("Die Collage wird auf der rechten Seite erstellt"), COLLAGE_RIGHT);
    dialog.addChoice(tr("auf der linken Seite"), tr("Die Collage wird auf der linken Seite erstellt"), COLLAGE_LEFT);
    dialog.addChoice(tr("auf beiden Seiten"), tr("Die Collage wird über beide Seite erstellt"), COLLAGE_BOTH);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    return result.isCanceled() ? 0 : result.value();
}

// Only the position comes from the last drop. The photos are read from the current selection of
// the photo selection controller, not from the list given to registerLastDrop.
void KXPhotoFunController::addFotosOnLastDropPosition()
{
    const KXFotoList fotos = KXContentControllerRegistry::fotoSelectionController()->selectedFotos();
    myDragAndDropController->handleFotoListDropEventOnPage(myDragAndDropController->lastDropPosition(), fotos);
}

void KXPhotoFunController::addClipartOnLastDropPosition()
{
    myDragAndDropController->handleClipartDropEventOnPage(myDragAndDropController->lastDropPosition(),
                                                          myDragAndDropController->lastClipart(), KXSpotColor());
}

// Swaps the active photo area with the map area the last drop landed on. The type of map decides
// the macro: one kind swaps the image, the other swaps the positions of the two areas. If the drop
// had no target, both casts give null and nothing happens.
void KXPhotoFunController::swapMapAndFoto()
{
    auto* foto = qobject_cast<KXAreaFotoAbstract*>(activeArea());
    KXAreaAbstract* map = myDragAndDropController->lastTargetArea();
    if (!foto)
        return;
    if (auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(map)) {
        clearHighlightedSwapArea();
        KXMacroSwapImageWithLocr(foto, legacy).execute();
    }
    if (auto* tiles = qobject_cast<KXAreaOsm*>(map)) {
        clearHighlightedSwapArea();
        KXMacroSwapAreaPositions(foto, tiles).execute();
    }
}

void KXPhotoFunController::clearHighlightedSwapArea()
{
    // The canvas marks no area as a swap target while photos are dragged,
    // so there is no mark to take off.
}

void KXPhotoFunController::showMenuForDragDropEvent(KXAreaAbstract* theTargetArea, const KXFotoList& theList,
                                                    const KXPhotoFunPosition& thePhotoFunPosition,
                                                    const QPoint& theMousePosition, bool theListIsFromOutside)
{
    // The actions and the last drop are set up before the menu is created, as its entries may
    // depend on them and its actions read the drop back.
    myActionStateController->handleDropEvent(theList, theTargetArea, theListIsFromOutside);
    myDragAndDropController->registerLastDrop(theTargetArea, theList, thePhotoFunPosition);
    myBackgroundController->setCurrentlyClickedPage(thePhotoFunPosition.page());
    std::unique_ptr<QMenu> menu(
        KXMenuFactory::instance()->createMenuForDragDrop(graphicsPagesView(), theTargetArea, thePhotoFunPosition));
    if (menu)
        KXRequest::execMenu(menu.get(), theMousePosition);
    // Clean-up also runs when no menu was created, so neither the clicked page nor the drop
    // outlives this call.
    myBackgroundController->setCurrentlyClickedPage(nullptr);
    myDragAndDropController->resetLastDrop();
}

void KXPhotoFunController::findSimilarImages()
{
    auto* area = qobject_cast<KXAreaFotoAbstract*>(activeArea());
    if (!area || !area->foto().isValid())
        return;
    KXFilterController::instance()->run(KXFotoAccess::source(area->foto(), KXFotoRelationshipRoot),
                                        currentSafeContainer());
    KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(KXPhotoFunControllerDetail::PHOTOS_TAB));
}

// Photos go into the first empty photo area if there is one, otherwise onto the first usable page.
// For a photo book, a list longer than the storyboard maximum skips the empty areas and goes to
// the page; a list of exactly the maximum still fills areas.
void KXPhotoFunController::handleDropOnStoryboard(const KXFotoList& theFotos, KXScene* theTarget)
{
    if (!theTarget || theFotos.isEmpty())
        return;
    const QList<KXAreaFoto*> empty = theTarget->areas().filter(~0, 1, true).filter<KXAreaFoto>();
    const bool manyOnABook =
        theTarget->article().hasArticleClass(KXArticleClass(KXPhotoFunControllerDetail::PHOTO_BOOK_CLASS)) &&
        theFotos.size() > KXFotoListDropControllerOffArea::maxMeaningFullDropFotosOnStoryboard();
    if (!empty.isEmpty() && !manyOnABook) {
        KXFotoListDropControllerOnArea(theFotos, empty.first()).run();
        return;
    }
    KXPage* page = theTarget->firstUsableAndUnlockedPage();
    if (page)
        KXFotoListDropControllerOffArea(theFotos, KXPhotoFunPosition(page, QPointF())).run();
}

void KXPhotoFunController::onRequestVideoAdvertisingDialog()
{
    KXInfoWindowVideoDialogController::instance()->displayForAssistant();
}

void KXPhotoFunController::showContextMenu(QGraphicsSceneContextMenuEvent* theEvent)
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    if (!theEvent || !canvas)
        return;
    // Background actions work on the page that was clicked; none outside the pages.
    myBackgroundController->setCurrentlyClickedPage(canvas->pageAt(theEvent->scenePos(), nullptr));
    KXMenuFactory* menus = KXMenuFactory::instance();
    std::unique_ptr<QMenu> menu(menus->createContextMenu(theEvent->widget(), article(), selectedAreas(), activePage()));
    if (menu) {
        for (QMenu* additional : createAdditionalContextMenus(menu.get()))
            menu->addMenu(additional);
        // The day's menu owns its actions: it lives while they are offered.
        const std::unique_ptr<QMenu> calendar(menus->createCustomEntriesMenuForCalendar());
        if (calendar) {
            menu->addSeparator();
            menu->addActions(calendar->actions());
        }
        KXRequest::execMenu(menu.get(), theEvent->screenPos());
    }
    myBackgroundController->setCurrentlyClickedPage(nullptr);
}

// Inserts a clipart by acting out a drop: the id is written into mime data as a drag would carry
// it and dropped at the middle of the page. On a page of 200 by 100 that is the point (100, 50).
// Without a page that can take a clipart, nothing happens.
void KXPhotoFunController::addClipart(const QString& designElementId)
{
    KXScene* scene = currentScene();
    KXPage* page = scene ? scene->firstPageThatCanCreateArea(KXAreaTypeClipart) : nullptr;
    if (!page)
        return;
    QMimeData data;
    KXDecorationRegistry::writeIds({KXDesignElementID(designElementId)}, &data);
    const QPointF centre(page->size().width() / 2, page->size().height() / 2);
    myDragAndDropController->dropMimeData(&data, KXPhotoFunPosition(page, centre), false);
}

// ---- the embedded photo editor

void KXPhotoFunController::observeFotoEditor()
{
    // Each call adds the connections anew, so a second call would make the slots run twice per
    // signal.
    KXFotoEditorInterface* fotoEditor = KXFotoEditorInterface::instance();
    connect(fotoEditor, &KXFotoEditorInterface::leavingFotoEditor, this, &KXPhotoFunController::leavingFotoEditor);
    connect(fotoEditor, &KXFotoEditorInterface::enteringFotoEditor, this, &KXPhotoFunController::enteringFotoEditor);
    connect(fotoEditor, &KXFotoEditorInterface::editExplorerVideo, myDialogController,
            &KXDialogController::editExplorerVideoForAreaCreation);
}

void KXPhotoFunController::enteringFotoEditor()
{
    myActionStateController->disableEditorSpecficMenus();
}

void KXPhotoFunController::leavingFotoEditor()
{
    myActionStateController->enableEditorSpecficMenus();
}

// Finds the area an edited photo belongs to by the id in its source location: "area:42" leads to
// area 42. A location without such an id, an id too large for an unsigned int, or an id that
// matches no photo area ends the call without a change.
void KXPhotoFunController::fotoEdited(const KXFotoEditPoolItem& theFoto)
{
    static const QRegularExpression areaLocation(QStringLiteral("area:(\\d+)"));
    const QRegularExpressionMatch match = areaLocation.match(theFoto.sourceLocation().toString());
    if (!match.hasMatch())
        return;
    bool ok = false;
    const uint id = match.captured(1).toUInt(&ok, 10);
    auto* area = ok ? qobject_cast<KXAreaFotoAbstract*>(model()->findFotoAreaWithId(id)) : nullptr;
    if (!area)
        return;
    const KXFoto foto = theFoto.foto();
    // This has to come before the registry call below, which stores the area's state as it is
    // after a possible switch-off.
    if (KXFotoAccess::isAboProhibited(foto))
        area->setABK(false);
    KXFotoStatusRegistry::instance()->setPreferUseABK(foto, KXDecision::fromBool(area->abkEnabled()));
    addEditedFoto(foto, area);
}

// Asks for a new fit only if the edit changed the picture's shape; otherwise the command is
// created without a position argument. The question must be settled before the macro runs, because
// it compares with the photo still in the area.
void KXPhotoFunController::addEditedFoto(const KXFoto& foto, KXAreaFotoAbstract* area)
{
    KXMacroListOfCommands macro(area->model());
    if (updatingAspectRatioRecommended(foto, area))
        macro.add(new KXUndoCommandSetFoto(area, foto, KXOptimumPositionFitAnew));
    else
        macro.add(new KXUndoCommandSetFoto(area, foto));
    macro.execute();
}

// A different ratio alone is not enough: one of the ratio-altering effects must also have been
// applied between the old photo and the new one. The cheap ratio comparison comes first and spares
// the loop when the shapes are about equal.
bool KXPhotoFunController::updatingAspectRatioRecommended(const KXFoto& foto, KXAreaFotoAbstract* area) const
{
    if (KXFotoAccess::haveApproximatelySameRatio(area->foto(), foto))
        return false;
    for (const KXEffectType& effect : KXEffectType::aspectRatioAlteringEffects())
        if (effect.isAppliedOnAnyAncestors(foto, area->foto()))
            return true;
    return false;
}

namespace {
// The selected photo areas that hold a photo.
QList<KXAreaFotoAbstract*> filledFotoAreas(const KXAreaAbstractList& areas)
{
    QList<KXAreaFotoAbstract*> filled;
    for (KXAreaAbstract* area : areas) {
        auto* foto = qobject_cast<KXAreaFotoAbstract*>(area);
        if (foto && area->isOfType(6) && foto->hasContent())
            filled << foto;
    }
    return filled;
}
} // namespace

// Empties the selected areas by setting an invalid default photo on them; the areas themselves
// stay on the page. The early return also protects the call to first() below, which needs a
// non-empty list.
void KXPhotoFunController::removeFotosFromAreas()
{
    const QList<KXAreaFotoAbstract*> areas = filledFotoAreas(selectedAreas());
    if (areas.isEmpty())
        return;
    KXMacroListOfCommands macro(areas.first()->model());
    for (KXAreaFotoAbstract* area : areas)
        macro.add(new KXUndoCommandSetFoto(area, KXFoto()));
    macro.execute();
}

// Works only with exactly two selected areas, both of them photo areas.
void KXPhotoFunController::swapFotos()
{
    const KXAreaAbstractList selected = selectedAreas();
    if (selected.size() != 2)
        return;
    auto* first = qobject_cast<KXAreaFotoAbstract*>(selected.first());
    auto* second = qobject_cast<KXAreaFotoAbstract*>(selected.last());
    if (!first || !second || !first->isOfType(6) || !second->isOfType(6))
        return;
    const KXFoto firstFoto = first->foto();
    const KXFoto secondFoto = second->foto();
    KXMacroListOfCommands macro(first->model());
    // Both photos were read before the commands were built, so neither command can pick up the
    // other's result. Each photo is fitted anew because it lands in an area that may have a
    // different shape.
    macro.add(new KXUndoCommandSetFoto(first, secondFoto, KXOptimumPositionFitAnew));
    macro.add(new KXUndoCommandSetFoto(second, firstFoto, KXOptimumPositionFitAnew));
    macro.execute();
}

void KXPhotoFunController::autoImproveFotos()
{
    // No areas are passed, so the setting controller decides which ones are switched.
    areaSettingController()->setABKOnAreas(true);
}
