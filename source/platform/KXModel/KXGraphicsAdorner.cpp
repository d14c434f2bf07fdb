/*
 * Turns a shift of areas into a single command, run through a macro on the scene's model.
 */
#include "KXGraphicsAdorner.h"

#include "KXAreaAbstract.h"
#include "KXAreaMovementInstructionList.h"
#include "KXMacroListOfCommands.h"
#include "KXScene.h"
#include "KXUndoCommandAreaMovement.h"

// The scene is also the QObject parent and deletes the adorner with itself.
KXGraphicsAdorner::KXGraphicsAdorner(KXScene* scene) : QObject(scene), myScene(scene) {}

void KXGraphicsAdorner::moveAreasRelative(const KXAreaAbstractList& areas, const QPointF& vector)
{
    const KXAreaMovementInstructionList moves = KXAreaMovementInstructionList::moveAreas(areas, 0, 0, 0, vector);
    // Without moves no empty undo step arises.
    if (moves.isEmpty())
        return;
    KXMacroListOfCommands macro(myScene->model());
    macro.add(new KXUndoCommandAreaMovement(moves, nullptr, true));
    macro.execute();
}
