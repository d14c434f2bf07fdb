/*
 * Redo changes the title and hands back the flag the model holds at that moment, while undo
 * restores both title and flag as read in the constructor.
 */
#include "KXUndoCommandSetBookTitle.h"

#include <QCoreApplication>

KXUndoCommandSetBookTitle::KXUndoCommandSetBookTitle(KXFotiliModel* model, const QString& title)
    : QUndoCommand(QCoreApplication::translate("KXAutoBook", "Buchtitel ändern")), myModel(model), myTitle(title),
      myOldTitle(model ? model->bookTitle() : QString()), myOldUserHasChanged(model && model->userHasChangedBookTitle())
{
}

void KXUndoCommandSetBookTitle::redo()
{
    if (myModel)
        myModel->setBookTitle(myTitle, myModel->userHasChangedBookTitle());
}

void KXUndoCommandSetBookTitle::undo()
{
    if (myModel)
        myModel->setBookTitle(myOldTitle, myOldUserHasChanged);
}
