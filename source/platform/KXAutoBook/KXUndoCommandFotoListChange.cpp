/*
 * Redo stores the whole list before it changes it, and undo puts that stored content back, so redo
 * has to run first.
 */
#include "KXUndoCommandFotoListChange.h"

KXUndoCommandFotoListChange::KXUndoCommandFotoListChange(KXFotiliModel* model, const KXFotoList& fotos, bool add,
                                                         const QString& text)
    : QUndoCommand(text), myModel(model), myFotos(fotos), myAdd(add)
{
}

void KXUndoCommandFotoListChange::redo()
{
    if (!myModel)
        return;
    // Taken anew on each redo, so undo returns to the list as it stood just before.
    myBefore = myModel->fotoListModel()->content();
    if (myAdd)
        myModel->addFotos(myFotos);
    else
        myModel->removeFotos(myFotos);
}

void KXUndoCommandFotoListChange::undo()
{
    if (myModel)
        myModel->fotoListModel()->restoreContent(myBefore);
}
