/*
 * Settles in the constructor which areas change and both mask ids of each, so redo and undo only
 * walk that list and pass over areas deleted since.
 */
#include "KXUndoCommandAreaSetMask.h"

#include "KXAreaMaskable.h"

KXUndoCommandAreaSetMask::KXUndoCommandAreaSetMask(const KXAreaAbstractList& areas, const KXConfiguredDecoration& mask,
                                                   bool replaceExisting, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    for (KXAreaAbstract* area : areas) {
        auto* maskable = qobject_cast<KXAreaMaskable*>(area);
        if (!maskable || !maskable->canHaveMask() || maskable->mask() == mask.designElementID())
            continue;
        if (maskable->hasMask() && !replaceExisting)
            continue;
        myChanges << Change{maskable, maskable->mask(), mask.designElementID()};
    }
}

KXUndoCommandAreaSetMask* KXUndoCommandAreaSetMask::removeMask(const KXAreaAbstractList& areas)
{
    // The id of a default decoration is the new mask, so areas that already have that id drop out.
    // The flag must be true: with false each masked area would be skipped, and those are the ones
    // meant here.
    return new KXUndoCommandAreaSetMask(areas, KXConfiguredDecoration(), true);
}

void KXUndoCommandAreaSetMask::redo()
{
    for (const Change& change : myChanges) {
        if (change.area)
            change.area->applyMaskId(change.after);
    }
}

void KXUndoCommandAreaSetMask::undo()
{
    for (const Change& change : myChanges) {
        if (change.area)
            change.area->applyMaskId(change.before);
    }
}
