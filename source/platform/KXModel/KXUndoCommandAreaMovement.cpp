#include "KXUndoCommandAreaMovement.h"

#include "KXAreaAbstract.h"

KXUndoCommandAreaMovement::KXUndoCommandAreaMovement(const QList<KXAreaMovementInstruction>& instructions,
                                                     QUndoCommand* parent, bool interactive)
    : QUndoCommand(parent), myInteractive(interactive)
{
    QHash<KXAreaAbstract*, int> changeOfArea;
    for (const KXAreaMovementInstruction& instruction : instructions) {
        KXAreaAbstract* area = instruction.area();
        if (!area)
            continue;
        if (!changeOfArea.contains(area)) {
            changeOfArea.insert(area, myChanges.size());
            const Frame now{area->rect(), area->angle()};
            myChanges << Change{area, now, now};
        }
        Change& change = myChanges[changeOfArea.value(area)];
        // Instructions speak of the double page; the area keeps page coordinates.
        const QPointF pageOffset = area->rectInModel().topLeft() - area->rect().topLeft();
        const QRectF inModel = change.after.rect.translated(pageOffset);
        change.after.rect = instruction.movedRect(inModel).translated(-pageOffset);
        change.after.angle = instruction.turnedAngle(change.after.angle);
    }
}

void KXUndoCommandAreaMovement::redo()
{
    for (const Change& change : qAsConst(myChanges)) {
        if (change.area)
            change.area->applyGeometry(change.after.rect, change.after.angle);
    }
}

void KXUndoCommandAreaMovement::undo()
{
    for (int i = myChanges.size() - 1; i >= 0; --i) {
        const Change& change = myChanges.at(i);
        if (change.area)
            change.area->applyGeometry(change.before.rect, change.before.angle);
    }
}
