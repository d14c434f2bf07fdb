/*
 * Searches for the moves on the first redo() and wraps them in one KXUndoCommandAreaMovement,
 * which undo() and later runs of redo() replay.
 */
#include "KXUndoCommandAreaListCatchObjects.h"

#include "KXObjectCatcher.h"
#include "KXUndoCommandAreaMovement.h"

KXUndoCommandAreaListCatchObjects::KXUndoCommandAreaListCatchObjects(const KXAreaAbstractList& areas,
                                                                     QUndoCommand* parent)
    : QUndoCommand(parent), myAreas(areas)
{
}

// Defined here, where KXUndoCommandAreaMovement is a complete type, as the unique_ptr needs to
// delete it.
KXUndoCommandAreaListCatchObjects::~KXUndoCommandAreaListCatchObjects() = default;

void KXUndoCommandAreaListCatchObjects::redo()
{
    if (!myComputed) {
        myComputed = true;
        QList<KXAreaMovementInstruction> moves;
        for (KXAreaAbstract* area : myAreas) {
            const KXAreaMovementInstruction move = KXObjectCatcher::silentCatch(area, KXObjectCatcher::POSITIONED);
            if (move.isValid())
                moves << move;
        }
        // With no valid move myMove stays null: redo() and undo() do nothing and caughtSomething()
        // is false.
        if (!moves.isEmpty())
            myMove = std::make_unique<KXUndoCommandAreaMovement>(moves);
    }
    if (myMove)
        myMove->redo();
}

void KXUndoCommandAreaListCatchObjects::undo()
{
    if (myMove)
        myMove->undo();
}

bool KXUndoCommandAreaListCatchObjects::caughtSomething() const
{
    return myMove != nullptr;
}
