/*
 * Boils a list of instructions down to one change per area, holding its frame and page before and
 * after. The constructor works all of this out without touching an area; redo() and undo() then
 * apply the stored frames and hand areas over between pages.
 */
#include "KXUndoCommandAreaMovement.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXScene.h"

#include <climits>

KXUndoCommandAreaMovement::KXUndoCommandAreaMovement(const QList<KXAreaMovementInstruction>& instructions,
                                                     QUndoCommand* parent, bool interactive)
    : QUndoCommand(parent), myInteractive(interactive)
{
    // Maps an area to its index in myChanges, so that further instructions for it extend the same
    // change.
    QHash<KXAreaAbstract*, int> changeOfArea;
    for (const KXAreaMovementInstruction& instruction : instructions) {
        KXAreaAbstract* area = instruction.area();
        if (!area)
            continue;
        if (!changeOfArea.contains(area)) {
            changeOfArea.insert(area, myChanges.size());
            const Frame now{area->rect(), area->angle()};
            myChanges << Change{area, now, now, nullptr, nullptr, 0};
        }
        Change& change = myChanges[changeOfArea.value(area)];
        // Instructions speak of the double page; the area keeps page coordinates.
        const QPointF pageOffset = area->rectInModel().topLeft() - area->rect().topLeft();
        // With a page offset of 300, a frame at 10 is 310 in the model; moved by 20 it is 330, and
        // is stored as 30.
        const QRectF inModel = change.after.rect.translated(pageOffset);
        change.after.rect = instruction.movedRect(inModel).translated(-pageOffset);
        change.after.angle = instruction.turnedAngle(change.after.angle);
    }
    // Only after all instructions are combined, so a page passed on the way does not count.
    for (Change& change : myChanges)
        findPageAfter(change);
}

void KXUndoCommandAreaMovement::findPageAfter(Change& change)
{
    KXPage* page = change.area->page();
    change.pageBefore = page;
    // The area stays on its page when there is no scene or no other page holds the centre.
    change.pageAfter = page;
    KXScene* scene = page ? page->scene() : nullptr;
    if (!scene)
        return;
    const QPointF pageOffset = scene->offsetBetween(scene->leftPage(), page);
    const QPointF centre = change.after.rect.translated(pageOffset).center();
    for (KXPage* candidate : scene->pages()) {
        const QPointF candidateOffset = scene->offsetBetween(scene->leftPage(), candidate);
        if (candidate == page || !QRectF(candidateOffset, candidate->size()).contains(centre))
            continue;
        change.pageAfter = candidate;
        // The frame keeps its place on the double page but is now measured from the new page: with
        // offsets 0 and 300, 320 becomes 20.
        change.after.rect.translate(pageOffset - candidateOffset);
        return;
    }
}

void KXUndoCommandAreaMovement::redo()
{
    for (Change& change : myChanges) {
        if (!change.area)
            continue;
        change.area->applyGeometry(change.after.rect, change.after.angle);
        if (change.pageBefore && change.pageAfter && change.pageAfter != change.pageBefore) {
            // Must be read before the transfer, while the area is still on its old page.
            change.indexBefore = change.pageBefore->indexOfArea(change.area);
            change.pageBefore->transferArea(change.area, change.pageAfter, INT_MAX);
        }
    }
}

void KXUndoCommandAreaMovement::undo()
{
    // Backwards, so each recorded index fits again: of areas at 2 and 3, both record 2, as the
    // first has left when the second goes. The second returns to 2, then the first takes 2 and
    // pushes it to 3.
    for (int i = myChanges.size() - 1; i >= 0; --i) {
        const Change& change = myChanges.at(i);
        if (!change.area)
            continue;
        change.area->applyGeometry(change.before.rect, change.before.angle);
        if (change.pageBefore && change.pageAfter && change.pageAfter != change.pageBefore)
            change.pageAfter->transferArea(change.area, change.pageBefore, change.indexBefore);
    }
}
