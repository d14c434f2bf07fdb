/*
 * Turns plain tracks into configured ones, keeping their order, and clamps the opacity to 0..255.
 */
#include "KXGPXTrackSelection.h"

KXGPXTrackSelection::KXGPXTrackSelection(const QList<KXGPXTrack>& tracks, int croppingOpacity)
{
    for (const KXGPXTrack& track : tracks)
        myTracks << KXGPXConfiguredTrack(track);
    setNominalCroppingOpacity(croppingOpacity);
}
