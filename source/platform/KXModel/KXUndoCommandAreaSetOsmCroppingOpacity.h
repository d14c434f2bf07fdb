/*
 * Changes the cropping opacity of a tile map by applying a full copy of its track selection in
 * which just that number differs.
 */
#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"

// How strongly a tile map is faded outside its tracks (0 to 255).
class KXUndoCommandAreaSetOsmCroppingOpacity : public KXUndoCommandMapValue<KXAreaOsm, KXGPXTrackSelection>
{
public:
    KXUndoCommandAreaSetOsmCroppingOpacity(KXAreaAbstract* map, int opacity, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), withOpacity(qobject_cast<KXAreaOsm*>(map), opacity),
              [](const KXAreaOsm* target) { return target->trackSelection(); },
              [](KXAreaOsm* target, const KXGPXTrackSelection& value) { target->applyTrackSelection(value); }, parent)
    {
    }

private:
    static KXGPXTrackSelection withOpacity(const KXAreaOsm* map, int opacity)
    {
        // The copy is taken when the command is made, so its tracks are those of that moment; redo
        // applies them along with the opacity.
        KXGPXTrackSelection selection = map ? map->trackSelection() : KXGPXTrackSelection();
        selection.setNominalCroppingOpacity(opacity);
        return selection;
    }
};
