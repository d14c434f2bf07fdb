#pragma once

#include "KXGPXTrack.h"

#include <QList>

// The GPS tracks of a map area, in drawing order, and how strongly the map
// outside the tracks is faded (0 not at all, 255 fully).
class KXGPXTrackSelection
{
public:
    KXGPXTrackSelection() = default;
    explicit KXGPXTrackSelection(const QList<KXGPXTrack>& tracks, int croppingOpacity = 0)
        : myTracks(tracks), myCroppingOpacity(croppingOpacity) {}

    QList<KXGPXTrack> tracks() const { return myTracks; }
    bool containsAnyMarking() const { return !myTracks.isEmpty(); }
    int nominalCroppingOpacity() const { return myCroppingOpacity; }
    void setNominalCroppingOpacity(int opacity) { myCroppingOpacity = qBound(0, opacity, 255); }

    bool operator==(const KXGPXTrackSelection& other) const
    {
        return myTracks == other.myTracks && myCroppingOpacity == other.myCroppingOpacity;
    }
    bool operator!=(const KXGPXTrackSelection& other) const { return !(*this == other); }

private:
    QList<KXGPXTrack> myTracks;
    int myCroppingOpacity = 0;
};
