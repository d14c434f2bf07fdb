/*
 * Works out the old and new text state of each area on the first redo, then replays these stored
 * states on later runs.
 */
#include "KXUndoCommandAreaSetTextFormat.h"

#include "KXAreaText.h"

KXUndoCommandAreaSetTextFormat::KXUndoCommandAreaSetTextFormat(const KXAreaAbstractList& areas,
                                                               const KXTextFormatChange& change)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model()), myChange(change)
{
    for (KXAreaText* area : areas.filter<KXAreaText>())
        myAreas << area;
}

void KXUndoCommandAreaSetTextFormat::redo()
{
    // Worked out when first run: commands of one step build on each other.
    if (!myWorkedOut) {
        // A flag is needed because an empty list of changes is also a valid result, when no area
        // would look different.
        myWorkedOut = true;
        for (KXAreaText* area : qAsConst(myAreas)) {
            const KXAreaTextState changed = area ? myChange.appliedTo(*area) : KXAreaTextState();
            // Unchanged areas are not recorded, which keeps them out of count() too. All states
            // are worked out before the first one is applied.
            if (area && changed != area->textState())
                myChanges.append({area, area->textState(), changed});
        }
    }
    for (const Change& change : qAsConst(myChanges)) {
        if (change.area)
            change.area->applyTextState(change.newState);
    }
}

void KXUndoCommandAreaSetTextFormat::undo()
{
    for (int i = myChanges.size() - 1; i >= 0; --i) {
        if (myChanges.at(i).area)
            myChanges.at(i).area->applyTextState(myChanges.at(i).oldState);
    }
}
