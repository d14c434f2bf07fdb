#pragma once

#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"

#include <QPointer>
#include <QUndoCommand>

// Adds photos to the book's photo list or removes them. Undo puts back the
// whole list as it was before, with its tagged and manual photos, so that
// the ranking finds everything as it left it.
class KXUndoCommandFotoListChange : public QUndoCommand
{
public:
    void redo() override;
    void undo() override;
    KXFotoList fotos() const { return myFotos; }

protected:
    KXUndoCommandFotoListChange(KXFotiliModel* model, const KXFotoList& fotos, bool add, const QString& text);

private:
    QPointer<KXFotiliModel> myModel;
    KXFotoList myFotos;
    bool myAdd;
    KXFotiliFotoListModel::Content myBefore;
};
