/*
 * Carries out the page commands of the editor: changing the page count, duplicating double pages,
 * adding or deleting single pages, and clearing a double page. The commands start from the
 * navigation's current scene and leave the changes to macros and undo commands, with an outer
 * macro around those that take several steps. Duplication and single page insertion share one path
 * for asking the user for more pages. The controller keeps no page state of its own; model,
 * navigation and assistant are fetched from KXPhotoFunController at each use.
 */
#include "KXPageController.h"

#include "KXAutoBookController.h"
#include "KXDefaultTemplateDetector.h"
#include "KXDesignStyleRegistry.h"
#include "KXDuplicateSceneDialog.h"
#include "KXEditorCommon.h"
#include "KXMacro.h"
#include "KXMacroAddSinglePage.h"
#include "KXMacroApplyStyle.h"
#include "KXMacroChangePageCount.h"
#include "KXMacroClonePage.h"
#include "KXMacroDeleteSinglePage.h"
#include "KXMacroMoveEmptyDoublePagesToFront.h"
#include "KXMacroRemoveContent.h"
#include "KXMacroSetTemplate.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"
#include "KXRequestModel.h"
#include "KXScene.h"
#include "KXUndoCommandMovePages.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

#include <algorithm>

namespace {
const int PHOTO_BOOK = 1;
const int CONTENT_AREAS = 0x557E;
const int CLEARED_AREAS = 0x7F7F;
using KXEditorCommon::WITH_CONTENT;
const int INTERSECT_REACHING_IN = 23;
const int THEME_CONTENT_LAYER = 124;

// Accepts null, so callers can pass a scene's left or right page without checking that it exists.
bool isNormalPage(const KXPage* page)
{
    return page && page->isType(KXPage::NORMAL_PAGE_TYPES);
}

// The test for an empty list is needed because all_of is true for no elements, and a scene without
// pages must not pass.
bool holdsOnlyNormalPages(const KXScene* scene)
{
    const QList<KXPage*> pages = scene->pages();
    return !pages.isEmpty() && std::all_of(pages.cbegin(), pages.cend(), isNormalPage);
}
}

KXPageController::KXPageController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pageController"));
}

KXModel* KXPageController::model() const
{
    return KXPhotoFunController::instance()->model();
}

KXScene* KXPageController::currentScene() const
{
    return pageNavigationController()->currentScene();
}

KXPageNavigationController* KXPageController::pageNavigationController() const
{
    return KXPhotoFunController::instance()->pageNavigationController();
}

KXAutoBookController* KXPageController::autoBookController() const
{
    return KXPhotoFunController::instance()->autoBookController();
}

KXRequestEditor* KXPageController::requester() const
{
    return KXRequestEditor::instance();
}

bool KXPageController::isPhotoBook() const
{
    return model() && model()->hasArticleClass(KXArticleClass(PHOTO_BOOK));
}

int KXPageController::pageCount() const
{
    return model() ? model()->rangeOfAllNormalPages().countElements() : 0;
}

// A result of -1 means that scenes are not grouped into cards. Callers compare with 1 before they
// divide or count by it.
int KXPageController::subPageCount() const
{
    if (!model() || !pageNavigationController()->useTwoStoryBoards())
        return -1;
    return model()->subPagesPerCard();
}

void KXPageController::appendPageChunk()
{
    if (!model())
        return;
    // With 26 normal pages and an increment of 4 the new count is 30. A running assistant receives
    // this number instead of the navigation, and then pageChunkAppended is not emitted.
    const int count = pageCount() + model()->pageIncrement();
    if (autoBookController()->isAssistantRunning()) {
        autoBookController()->onUserPageCountApply(count);
        return;
    }
    pageNavigationController()->setPageCount(count, true);
    emit pageChunkAppended();
}

void KXPageController::removeLastPageChunk()
{
    if (!model())
        return;
    const int count = pageCount() - model()->pageIncrement();
    if (autoBookController()->isAssistantRunning()) {
        autoBookController()->onUserPageCountApply(count);
        return;
    }
    pageNavigationController()->setPageCount(count, false);
}

// True means that pages were really added: the product is a photo book, it has room, the user
// agreed and the macro succeeded. The first two are checked before the question, so nobody is
// asked about pages that cannot be had.
bool KXPageController::addPagesIfTheUserWantIt(PageAdditionReason reason)
{
    if (!isPhotoBook()) {
        requester()->cannotDuplicatePageNoEmptyPages();
        return false;
    }
    if (!model()->canAddFurtherPages()) {
        KXRequestModel::instance()->cannotAddMoreFotoBookPages(0);
        return false;
    }
    const bool wanted =
        reason == Duplication ? requester()->duplicatePageRequiresMorePages() : requester()->addBookPages();
    if (!wanted)
        return false;
    return KXMacroChangePageCount::createAddChunk(model(), true)->execute();
}

KXScene* KXPageController::findDuplicationTargetScene(KXScene* scene)
{
    if (KXScene* target = model()->findSceneDuplicationTarget(scene))
        return target;
    // The first search found no target, so it is repeated once the page count has grown. Callers
    // must have checked the model.
    if (addPagesIfTheUserWantIt(Duplication))
        return model()->findSceneDuplicationTarget(scene);
    return nullptr;
}

// Follows the same conditions as findDuplicationTargetScene but asks nothing: a book that can
// still grow counts as having a target, even if none exists yet.
bool KXPageController::canDuplicateScene() const
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (!scene)
        return false;
    if (isPhotoBook() && model()->canAddFurtherPages())
        return true;
    return model()->findSceneDuplicationTarget(scene) != nullptr;
}

// Goes back to the first scene of the card. With 4 scenes per card, scene 6 gives 6 - 6 % 4 = 4,
// while scene 8 is already a start. The check for less than 1 also keeps the modulo from dividing
// by zero.
KXScene* KXPageController::groupStart(KXScene* scene) const
{
    const int perCard = subPageCount();
    if (perCard < 1)
        return scene;
    const int number = model()->sceneNumber(scene);
    return number % perCard == 0 ? scene : model()->sceneAt(number - number % perCard);
}

// Pages are paired by their place in the scene, and a pair with a missing side is skipped. A
// target with one page takes the left page alone.
void KXPageController::copyScene(KXMacro* macro, KXScene* source, KXScene* target)
{
    Q_UNUSED(macro)
    if (!source || !target || source == target)
        return;
    if (source->leftPage() && target->leftPage())
        KXMacroClonePage(source->leftPage(), target->leftPage()).execute();
    const QList<KXPage*> from = source->pages();
    const QList<KXPage*> to = target->pages();
    if (to.size() >= 2 && source->rightPage() && target->rightPage())
        KXMacroClonePage(source->rightPage(), target->rightPage()).execute();
    // The middle page of three, as of a cover with its spine.
    if (to.size() > 2 && from.size() > 2)
        KXMacroClonePage(from.at(1), to.at(1)).execute();
}

void KXPageController::copySceneGroup(KXMacro* macro, KXScene* source, KXScene* target)
{
    // A card is copied with all its sides; the product's end ends the copy.
    for (int i = 0; i < std::max(1, subPageCount()) && source && target; ++i) {
        // Source and target advance in step, so side n of one card lands on side n of the other.
        // Without cards, the -1 from subPageCount becomes a single pass.
        copyScene(macro, source, target);
        source = model()->nextScene(source);
        target = model()->nextScene(target);
    }
}

void KXPageController::duplicateScene()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (!scene)
        return;
    scene = groupStart(scene);
    KXMacro macro(model());
    // Opened before the search for a target, since that search may add pages; these then belong to
    // the same undo step as the copy. The macro is ended even if the user declines.
    macro.beginMacro();
    if (KXScene* target = findDuplicationTargetScene(scene)) {
        copySceneGroup(&macro, scene, target);
        pageNavigationController()->gotoScene(target);
    }
    macro.endMacro();
}

void KXPageController::duplicateSceneToAllEmptyScenes()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (!scene)
        return;
    scene = groupStart(scene);
    if (KXScene* target = model()->findSceneDuplicationTarget(scene)) {
        KXMacro macro(model());
        macro.beginMacro();
        // Each search continues from the target just filled, until none is left. Unlike
        // duplicateScene, this does not offer to add pages.
        for (; target; target = model()->findSceneDuplicationTarget(target))
            copySceneGroup(&macro, scene, target);
        macro.endMacro();
    }
    pageNavigationController()->gotoScene(scene);
}

void KXPageController::duplicateCurrentSceneToSelectedScenes(const QList<KXScene*>& scenes)
{
    KXScene* current = model() ? currentScene() : nullptr;
    if (!current)
        return;
    KXMacro macro(model());
    macro.beginMacro();
    // The list may contain the current scene itself; copyScene leaves it alone because source and
    // target are the same. Scenes are copied singly here, not as whole cards.
    for (KXScene* scene : scenes) {
        if (scene)
            copyScene(&macro, current, scene);
    }
    macro.endMacro();
}

void KXPageController::duplicateSceneToAllRearScenes()
{
    if (model())
        duplicateCurrentSceneToSelectedScenes(model()->findAllRearScenes());
}

void KXPageController::duplicateSceneToAllFrontScenes()
{
    if (model())
        duplicateCurrentSceneToSelectedScenes(model()->findAllFrontScenes());
}

void KXPageController::duplicateSceneToSpecificScenes()
{
    KXScene* current = model() ? currentScene() : nullptr;
    if (!current)
        return;
    int number = model()->sceneNumber(current);
    // For 20 pages and current scene 4 the dialog receives (20 - 4) / 2 - 1 = 7.
    KXDuplicateSceneDialog dialog((model()->pageCount() - number) / 2 - 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int count = dialog.targetCardsCount();
    QList<KXScene*> candidates;
    if (dialog.duplicateToFrontAndRear()) {
        candidates = model()->allScenes();
        count *= 2;
    } else {
        candidates = dialog.duplicateToFrontOnly() ? model()->findAllFrontScenes() : model()->findAllRearScenes();
        // The front and rear lists hold one side per card, so the scene number is halved to index
        // them. From scene 4 with a count of 3, one side takes entries 3 to 5 of its list; both
        // sides take entries 5 to 10 of all scenes. A start beyond the end yields an empty list.
        number /= 2;
    }
    duplicateCurrentSceneToSelectedScenes(candidates.mid(number + 1, std::min(count, int(candidates.size()))));
}

void KXPageController::deleteSinglePage(KXPage* pageToDelete)
{
    if (!isNormalPage(pageToDelete) || !model())
        return;
    const KXPage* last = model()->lastPageOfType(KXPage::NORMAL_PAGE_TYPES);
    // Nothing follows the last page, so there is nothing to move up.
    const KXDecision decision = !last || last == pageToDelete ? KXDecision(1) : requester()->askMoveUpPagesOnDelete();
    // The answer has more than two outcomes: 0 gives up the deletion, and other values are passed
    // on as the flag for moving up the following pages.
    if (decision.value() == 0)
        return;
    KXMacroDeleteSinglePage(pageToDelete, decision.toBool()).execute();
}

void KXPageController::deleteSinglePageLeft()
{
    if (KXScene* scene = model() ? currentScene() : nullptr)
        deleteSinglePage(scene->leftPage());
}

void KXPageController::deleteSinglePageRight()
{
    if (KXScene* scene = model() ? currentScene() : nullptr)
        deleteSinglePage(scene->rightPage());
}

void KXPageController::addSinglePage(KXPage* theStartPage)
{
    if (!isNormalPage(theStartPage) || !model())
        return;
    KXMacro macro(model());
    // The macro spans the question too, so that pages added for room and the inserted page are
    // undone together. The early return therefore has to end it as well.
    macro.beginMacro();
    KXPage* last = model()->lastPageOfType(KXPage::NORMAL_PAGE_TYPES);
    const bool lastIsUsed =
        last && !last->intersectingAreas(INTERSECT_REACHING_IN, CONTENT_AREAS).filter(CONTENT_AREAS, WITH_CONTENT, true).isEmpty();
    // The last page's content would be pushed off the product; a product
    // at its limit takes the page anyway.
    if (lastIsUsed && model()->canAddFurtherPages() && !addPagesIfTheUserWantIt(SinglePage)) {
        macro.endMacro();
        return;
    }
    KXMacroAddSinglePage(theStartPage).execute();
    pageNavigationController()->gotoScene(theStartPage->scene());
    macro.endMacro();
}

void KXPageController::addSinglePageLeft()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (scene && isNormalPage(scene->leftPage()))
        addSinglePage(scene->leftPage());
}

void KXPageController::addSinglePageRight()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (scene && isNormalPage(scene->rightPage()))
        addSinglePage(scene->rightPage());
}

void KXPageController::moveEmptyDoublePagesToFront()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (!scene)
        return;
    KXMacroMoveEmptyDoublePagesToFront(scene).execute();
    // The navigation's row now holds the first of the moved double pages.
    pageNavigationController()->gotoScene(currentScene(), true);
}

void KXPageController::clearDoublePageAndMoveToEnd()
{
    KXScene* scene = model() ? currentScene() : nullptr;
    if (!scene)
        return;
    // Remembered because the scene itself may move to the end; the view then stays at the same
    // place in the book instead of following the cleared pages.
    const int index = pageNavigationController()->currentIndex();
    KXMacro macro(model());
    macro.beginMacro();
    clearSceneAndMoveToEnd(scene);
    // Has to come after the move, as it judges by the page that is last from then on.
    relocateContentOfLastPage();
    pageNavigationController()->gotoSceneAtIndex(index);
    macro.endMacro();
}

// Empties the pages first, then gives them default templates and the style, and moves the scene
// last. The macro nests inside that of the caller.
void KXPageController::clearSceneAndMoveToEnd(KXScene* scene)
{
    KXMacro macro(model());
    macro.beginMacro();
    KXUndoController* undo = model()->undoController();
    for (KXPage* page : scene->pages()) {
        undo->record(new KXUndoCommandPageRemoveArea(model(), {page}, CLEARED_AREAS, INTERSECT_REACHING_IN, true));
        undo->record(new KXMacroRemoveContent(page, THEME_CONTENT_LAYER, true, INTERSECT_REACHING_IN));
        // The layout went with the areas; the page starts again as a new one would.
        page->setLayoutTemplate(KXConfiguredTemplate());
        const KXTemplateContext context(model()->article(), page->pageType(), model()->productVariant());
        for (const KXConfiguredTemplate& configured :
             KXDefaultTemplateDetector(model()->article()).defaultTemplatesForPage(context, -1))
            KXMacroSetTemplate(page, configured, 0, 0).execute();
    }
    // The double page keeps the design style of its left page.
    if (KXPage* left = scene->leftPage()) {
        // A scene without a right page uses the left one for both ends, which makes a range of one
        // page.
        const KXPage* right = scene->rightPage() ? scene->rightPage() : left;
        const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(left->designStyleID());
        KXMacroApplyStyle(style, model(), nullptr, KXIntRange(left->visiblePageNumber(), right->visiblePageNumber()), -1,
                          KXFotosForScenePack(true), 0)
            .execute();
    }
    if (holdsOnlyNormalPages(scene)) {
        const QList<KXScene*> scenes = model()->scenes();
        // Searches from the back for the last scene made up of normal pages alone. A scene that
        // mixes in another page type is cleared but stays where it is, and one already last needs
        // no move.
        auto last = std::find_if(scenes.crbegin(), scenes.crend(), holdsOnlyNormalPages);
        if (last != scenes.crend() && *last != scene)
            undo->record(new KXUndoCommandMovePages(scene, *last));
    }
    macro.endMacro();
}

// Acts when the last normal page carries user content and a page of another type follows it. With
// 26 normal pages, those at index 24 and 23 are deleted, which brings the content from index 25 to
// 23.
void KXPageController::relocateContentOfLastPage()
{
    const KXPageList pages = model()->pages();
    const KXPageList normal = pages.filter(KXPage::NORMAL_PAGE_TYPES, true);
    // Two pages go to bring the last one's content forward; with fewer
    // than three inner pages there is nothing to close up.
    if (pages.isEmpty() || normal.size() < 3 || pages.last() == normal.last() ||
        !normal.last()->hasAnyUserDefinedContent())
        return;
    KXMacro macro(model());
    macro.beginMacro();
    // Both pages are looked up before the first deletion, because the positions counted from the
    // end may no longer fit afterwards.
    KXPage* secondToLast = normal.at(normal.size() - 2);
    KXPage* thirdToLast = normal.at(normal.size() - 3);
    KXMacroDeleteSinglePage(secondToLast, true).execute();
    KXMacroDeleteSinglePage(thirdToLast, true).execute();
    macro.endMacro();
}
