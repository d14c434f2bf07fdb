#pragma once

#include "KXGPXTrackSelection.h"
#include "KXGeoPosition.h"
#include "KXRelativePinAnchorPoint.h"

class KXPhotoFunPosition;

// What the pin operations need of a map area, whichever kind of map it is.
class KXGeoMap
{
public:
    virtual ~KXGeoMap() = default;

    // The place shown under the anchor point of a pin at that page position.
    virtual KXGeoPosition geoPositionAt(const KXPhotoFunPosition& position,
                                        const KXRelativePinAnchorPoint& anchor) const = 0;
    // Where a photo without its own position is pinned.
    virtual KXGeoPosition fallbackGeoPosition() const = 0;
    // Where a clipart dropped at that place is pinned.
    virtual KXGeoPosition adjustClipartDropPosition(const KXGeoPosition& position) const = 0;
    virtual bool isGeoPositionVisible(const KXGeoPosition& position) const = 0;
    virtual KXGPXTrackSelection trackSelection() const = 0;
};
