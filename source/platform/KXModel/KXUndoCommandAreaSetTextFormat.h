#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaTextState.h"
#include "KXTextFormatChange.h"
#include "KXUndoCommandAreaSettings.h"

#include <QPointer>

class KXAreaText;

// A text format change given to the text areas of a list; undoing gives
// each its former text and format back.
class KXUndoCommandAreaSetTextFormat : public KXUndoCommandAreaSettings
{
public:
    KXUndoCommandAreaSetTextFormat(const KXAreaAbstractList& areas, const KXTextFormatChange& change);
    // Areas the change reaches; known once it has run.
    int count() const override { return myChanges.size(); }
    void redo() override;
    void undo() override;

private:
    struct Change {
        QPointer<KXAreaText> area;
        KXAreaTextState oldState;
        KXAreaTextState newState;
    };
    QList<QPointer<KXAreaText>> myAreas;
    KXTextFormatChange myChange;
    bool myWorkedOut = false;
    QList<Change> myChanges;
};
