/*
 * Gives a track, a track list and a selection the same call for their bounding box, each passed on
 * to the argument itself.
 */
#pragma once

#include "KXGPXTrackSelection.h"

// Geometry over tracks.
class KXGPXTrackElement
{
public:
    static KXGeoPositionRect boundingBox(const KXGPXTrack& track) { return track.boundingBox(); }
    static KXGeoPositionRect boundingBox(const KXGPXConfiguredTrackList& tracks) { return tracks.boundingBox(); }
    static KXGeoPositionRect boundingBox(const KXGPXTrackSelection& selection)
    {
        return selection.tracks().boundingBox();
    }
};
