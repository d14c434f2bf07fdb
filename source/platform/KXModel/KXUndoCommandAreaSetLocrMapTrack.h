/*
 * Hands the base command a getter and a setter for a legacy map's whole track selection, so redo
 * and undo swap complete selections.
 */
#pragma once

#include "KXAreaLocrMapAbstract.h"
#include "KXUndoCommandMapValue.h"

// Gives a legacy map other GPS tracks.
class KXUndoCommandAreaSetLocrMapTrack : public KXUndoCommandMapValue<KXAreaLocrMapAbstract, KXGPXTrackSelection>
{
public:
    // A map of another class casts to null, and the command then applies nothing.
    KXUndoCommandAreaSetLocrMapTrack(KXAreaAbstract* map, const KXGPXTrackSelection& selection, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaLocrMapAbstract*>(map), selection, [](const KXAreaLocrMapAbstract* target) { return target->trackSelection(); },
              [](KXAreaLocrMapAbstract* target, const KXGPXTrackSelection& value) { target->applyTrackSelection(value); }, parent)
    {
    }
};
