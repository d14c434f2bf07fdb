#pragma once

#include "KXAreaAbstractList.h"
#include "KXConfiguredDecoration.h"
#include "KXDesignElementID.h"

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class KXAreaMaskable;

// Puts a mask on the areas of the list that can carry one (photo areas);
// undoing gives each its old mask back. With replaceExisting an area's
// mask is replaced, else areas that have one keep it. An area that would
// not change is left out; a command that changes nothing is empty.
class KXUndoCommandAreaSetMask : public QUndoCommand
{
public:
    KXUndoCommandAreaSetMask(const KXAreaAbstractList& areas, const KXConfiguredDecoration& mask,
                             bool replaceExisting, QUndoCommand* parent = nullptr);
    // The same taking the masks off.
    static KXUndoCommandAreaSetMask* removeMask(const KXAreaAbstractList& areas);
    bool isEmpty() const { return myChanges.isEmpty(); }
    void redo() override;
    void undo() override;

private:
    struct Change
    {
        QPointer<KXAreaMaskable> area;
        KXDesignElementID before;
        KXDesignElementID after;
    };
    QList<Change> myChanges;
};
