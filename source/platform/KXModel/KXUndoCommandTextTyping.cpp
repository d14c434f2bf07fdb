/*
 * Sets a text area to its state before or after typing, and lets later commands of the same
 * session extend this one.
 */
#include "KXUndoCommandTextTyping.h"

#include "KXAreaText.h"

KXUndoCommandTextTyping::KXUndoCommandTextTyping(KXAreaText* area, const KXAreaTextState& before,
                                                 const KXAreaTextState& after, int session)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), myBefore(before), myAfter(after),
      mySession(session)
{
}

bool KXUndoCommandTextTyping::mergeWith(const QUndoCommand* other)
{
    // The cast relies on QUndoStack offering only commands with an equal id().
    const auto* typing = static_cast<const KXUndoCommandTextTyping*>(other);
    if (typing->myArea != myArea || typing->mySession != mySession)
        return false;
    // myBefore stays, so undo() goes back beyond the first merged key.
    myAfter = typing->myAfter;
    return true;
}

void KXUndoCommandTextTyping::redo()
{
    if (myArea)
        myArea->applyTextState(myAfter);
}

void KXUndoCommandTextTyping::undo()
{
    if (myArea)
        myArea->applyTextState(myBefore);
}
