#pragma once

#include "KXAreaTextState.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXAreaText;

// Replaces the whole text of a text area, keeping the format of its
// start; undoing gives the former text back.
class KXUndoCommandAreaSetText : public KXUndoCommandFunModel
{
public:
    KXUndoCommandAreaSetText(KXAreaText* area, const QString& text);
    KXAreaText* area() const { return myArea; }
    // The text the area has after the command.
    QString newText() const { return myText; }
    void redo() override;
    void undo() override;

private:
    QPointer<KXAreaText> myArea;
    QString myText;
    KXAreaTextState myBefore;
    KXAreaTextState myAfter;
    bool myTaken = false;
};
