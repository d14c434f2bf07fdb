#pragma once

#include "KXGPXMarkerShape.h"
#include "KXGPXTrackShape.h"

// A track shape with its marker: one entry of the shape choice.
class KXGPXFullShape
{
public:
    KXGPXFullShape() = default;
    KXGPXFullShape(const KXGPXTrackShape& trackShape, const KXGPXMarkerShape& markerShape)
        : myTrackShape(trackShape), myMarkerShape(markerShape) {}

    KXGPXTrackShape trackShape() const { return myTrackShape; }
    KXGPXMarkerShape markerShape() const { return myMarkerShape; }
    // German name for the choice.
    QString displayName() const;

    bool operator==(const KXGPXFullShape& other) const
    {
        return myTrackShape == other.myTrackShape && myMarkerShape == other.myMarkerShape;
    }
    bool operator!=(const KXGPXFullShape& other) const { return !(*this == other); }

private:
    KXGPXTrackShape myTrackShape;
    KXGPXMarkerShape myMarkerShape;
};
