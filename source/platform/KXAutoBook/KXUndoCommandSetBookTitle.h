#pragma once

#include "KXFotiliModel.h"

#include <QPointer>
#include <QUndoCommand>

// The book's title. Whether the title is the user's own stays as the model
// has it; undo puts back the title and that flag of before.
class KXUndoCommandSetBookTitle : public QUndoCommand
{
public:
    KXUndoCommandSetBookTitle(KXFotiliModel* model, const QString& title);
    void redo() override;
    void undo() override;
    QString title() const { return myTitle; }

private:
    QPointer<KXFotiliModel> myModel;
    QString myTitle;
    QString myOldTitle;
    bool myOldUserHasChanged;
};
