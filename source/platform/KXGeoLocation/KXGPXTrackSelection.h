#pragma once

#include "KXGPXConfiguredTrackList.h"

// The GPS tracks of a map area, in drawing order, and how strongly the map
// outside the tracks is faded (0 not at all, 255 fully).
class KXGPXTrackSelection
{
public:
    KXGPXTrackSelection() = default;
    explicit KXGPXTrackSelection(const KXGPXConfiguredTrackList& tracks, int croppingOpacity = 0)
        : myTracks(tracks) { setNominalCroppingOpacity(croppingOpacity); }
    // Plain tracks, drawn with the factory default.
    explicit KXGPXTrackSelection(const QList<KXGPXTrack>& tracks, int croppingOpacity = 0);

    KXGPXConfiguredTrackList tracks() const { return myTracks; }
    void setTracks(const KXGPXConfiguredTrackList& tracks) { myTracks = tracks; }
    void addTracks(const KXGPXConfiguredTrackList& tracks) { myTracks.append(tracks); }
    bool containsAnyMarking() const { return !myTracks.isEmpty(); }
    int nominalCroppingOpacity() const { return myCroppingOpacity; }
    void setNominalCroppingOpacity(int opacity) { myCroppingOpacity = qBound(0, opacity, 255); }
    // Without a marking there is nothing to crop to.
    int effectiveCroppingOpacity() const { return containsAnyMarking() ? myCroppingOpacity : 0; }

    bool operator==(const KXGPXTrackSelection& other) const
    {
        return myTracks == other.myTracks && myCroppingOpacity == other.myCroppingOpacity;
    }
    bool operator!=(const KXGPXTrackSelection& other) const { return !(*this == other); }

private:
    KXGPXConfiguredTrackList myTracks;
    int myCroppingOpacity = 0;
};
Q_DECLARE_METATYPE(KXGPXTrackSelection)
