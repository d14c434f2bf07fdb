/*
 * Moves a double page by scene number and remembers the number it came from.
 */
#include "KXUndoCommandMovePages.h"

#include "KXScene.h"

KXUndoCommandMovePages::KXUndoCommandMovePages(KXScene* scene, KXScene* target, QUndoCommand* parent)
    : KXUndoCommandFunModel(scene ? scene->model() : nullptr), myScene(scene), myTarget(target)
{
    Q_UNUSED(parent)
}

void KXUndoCommandMovePages::redo()
{
    if (!model() || !myScene || !myTarget)
        return;
    // Must be read before the move changes it. It stays -1 until a redo gets this far, which keeps
    // undo from moving anything.
    myOldIndex = model()->sceneNumber(myScene);
    model()->relocateScene(myScene, model()->sceneNumber(myTarget));
}

void KXUndoCommandMovePages::undo()
{
    if (model() && myScene && myOldIndex >= 0)
        model()->relocateScene(myScene, myOldIndex);
}
