#pragma once

#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXScene;

// Moves a double page to the place of another one; the double pages in
// between close up. Undoing puts it back where it was.
class KXUndoCommandMovePages : public KXUndoCommandFunModel
{
public:
    KXUndoCommandMovePages(KXScene* scene, KXScene* target, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QPointer<KXScene> myScene;
    QPointer<KXScene> myTarget;
    int myOldIndex = -1;
};
