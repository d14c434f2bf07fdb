#pragma once

#include "event/Event.h"
#include "event/Moment.h"
#include "geo/Coordinate.h"

namespace tessel {

// Questions about moments and events: whether they have a place, whether
// they happened at or near one, whether they are large.
class EventFunctions {
public:
    static bool hasCoordinate(const Moment& moment);
    static bool hasCoordinate(const Event& event);
    // Within 0.08 km of the event's coordinate; false when either is absent.
    static bool isCloseTo(const Event& event, const Coordinate* coordinate);
    // Within 30 km.
    static bool isNear(const Event& event, const Coordinate* coordinate);
    // More than 39 items that are neither low resolution nor screenshots.
    static bool isMajorEvent(const Event& event);
};

} // namespace tessel
