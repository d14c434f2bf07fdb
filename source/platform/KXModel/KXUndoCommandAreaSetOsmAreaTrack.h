/*
 * Swaps the tracks of a tile map by building a complete new selection from the given tracks and
 * the map's present opacity.
 */
#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"

// Gives a tile map other GPS tracks, in drawing order; the rest of its
// track settings stays.
class KXUndoCommandAreaSetOsmAreaTrack : public KXUndoCommandMapValue<KXAreaOsm, KXGPXTrackSelection>
{
public:
    using Tracks = decltype(KXGPXTrackSelection().tracks());

    KXUndoCommandAreaSetOsmAreaTrack(KXAreaAbstract* map, const Tracks& tracks, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), withTracks(qobject_cast<KXAreaOsm*>(map), tracks),
              [](const KXAreaOsm* target) { return target->trackSelection(); },
              [](KXAreaOsm* target, const KXGPXTrackSelection& value) { target->applyTrackSelection(value); }, parent)
    {
    }

private:
    static KXGPXTrackSelection withTracks(const KXAreaOsm* map, const Tracks& tracks)
    {
        // Tracks and cropping opacity travel in one value, so the old opacity is copied over: new
        // tracks on a map with opacity 100 are applied with 100 again.
        const KXGPXTrackSelection old = map ? map->trackSelection() : KXGPXTrackSelection();
        return KXGPXTrackSelection(tracks, old.nominalCroppingOpacity());
    }
};
