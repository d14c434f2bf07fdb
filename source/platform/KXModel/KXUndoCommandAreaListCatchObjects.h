#pragma once

#include "KXAreaAbstractList.h"

#include <QUndoCommand>
#include <memory>

class KXUndoCommandAreaMovement;

// Catches the areas of the list that lie too close to the border of their
// page (KXObjectCatcher) without asking, as part of the undo step it is
// recorded in. The frames are looked at when the command first runs, so
// that the moves recorded before it in the same step count.
class KXUndoCommandAreaListCatchObjects : public QUndoCommand
{
public:
    explicit KXUndoCommandAreaListCatchObjects(const KXAreaAbstractList& areas, QUndoCommand* parent = nullptr);
    ~KXUndoCommandAreaListCatchObjects() override;
    void redo() override;
    void undo() override;
    // Whether the first run moved an area.
    bool caughtSomething() const;

private:
    KXAreaAbstractList myAreas;
    std::unique_ptr<KXUndoCommandAreaMovement> myMove;
    bool myComputed = false;
};
