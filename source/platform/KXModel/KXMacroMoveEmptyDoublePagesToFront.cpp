/*
 * Looks for empty double pages behind the given one, adds a page chunk if there are none, and
 * records one move command per double page found. It answers false when the double page is not an
 * inner one or no empty one can be had.
 */
#include "KXMacroMoveEmptyDoublePagesToFront.h"

#include "KXMacroChangePageCount.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoCommandMovePages.h"
#include "KXUndoController.h"

namespace {
// A double page without pages does not count as normal.
bool onlyNormalPages(const KXScene* scene)
{
    for (const KXPage* page : scene->pages()) {
        if (!page->isType(KXPage::NORMAL_PAGE_TYPES))
            return false;
    }
    return !scene->pages().isEmpty();
}

QList<KXScene*> emptyInnerScenesAfter(const KXModel* model, const KXScene* scene)
{
    QList<KXScene*> result;
    const QList<KXScene*> scenes = model->scenes();
    // Starts behind the given double page, which is therefore not moved itself even when it is
    // empty.
    for (int i = model->sceneNumber(scene) + 1; i < scenes.size(); ++i) {
        if (onlyNormalPages(scenes.at(i)) && scenes.at(i)->areas().withContent().isEmpty())
            result << scenes.at(i);
    }
    return result;
}
}

KXMacroMoveEmptyDoublePagesToFront::KXMacroMoveEmptyDoublePagesToFront(KXScene* scene)
    : KXMacroModel(scene ? scene->model() : nullptr), myScene(scene)
{
}

bool KXMacroMoveEmptyDoublePagesToFront::doCoreAction()
{
    if (!myScene || !model() || !onlyNormalPages(myScene))
        return false;
    QList<KXScene*> empty = emptyInnerScenesAfter(model(), myScene);
    if (empty.isEmpty() && model()->canAddFurtherPages()) {
        KXMacroChangePageCount::createAddChunk(model(), true)->execute();
        // The first search knew nothing of the added pages, so it is repeated.
        empty = emptyInnerScenesAfter(model(), myScene);
    }
    if (empty.isEmpty())
        return false;
    // Each one goes to the place of the double page; the next one behind it.
    int place = model()->sceneNumber(myScene);
    // With the double page at 4 and empty ones at 6 and 8, the first goes to 4 and the second to
    // 5, where the double page stands by then.
    for (KXScene* scene : empty)
        model()->undoController()->record(new KXUndoCommandMovePages(scene, model()->sceneAt(place++)));
    return true;
}
