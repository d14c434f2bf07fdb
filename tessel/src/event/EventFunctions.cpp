/*
 * Answers yes-or-no questions about moments and events from values they already derived, without
 * changing them. The two distance questions share one helper and differ in the radius they pass.
 */
#include "event/EventFunctions.h"

#include "event/MediaItems.h"
#include "geo/GeoDistance.h"
#include "media/MediaClassification.h"

namespace tessel {

namespace {

constexpr double closeKm = 0.08;
constexpr double nearKm = 30.0;
constexpr int majorEventItemsAbove = 39;

// A NaN distance is not within any radius.
bool isWithin(const Event& event, const Coordinate* coordinate, double radiusKm)
{
    // A missing place on either side answers false, and the check must precede the dereferences
    // below.
    if (!event.coordinate() || !coordinate)
        return false;
    return GeoDistance::haversine(*event.coordinate(), *coordinate) <= radiusKm;
}

} // namespace

bool EventFunctions::hasCoordinate(const Moment& moment)
{
    return MediaItems::hasCoordinate(moment.items());
}

bool EventFunctions::hasCoordinate(const Event& event)
{
    return MediaItems::hasCoordinate(event.items());
}

bool EventFunctions::isCloseTo(const Event& event, const Coordinate* coordinate)
{
    return isWithin(event, coordinate, closeKm);
}

bool EventFunctions::isNear(const Event& event, const Coordinate* coordinate)
{
    return isWithin(event, coordinate, nearKm);
}

bool EventFunctions::isMajorEvent(const Event& event)
{
    // An item that occurs twice in the event counts twice, since its item list keeps duplicates.
    // With 39 qualifying items the answer is false, with 40 it is true.
    int qualifying = 0;
    for (const MediaItem* item : event.items())
        if (!MediaClassification::isLowResolution(*item) && !item->metadata()->screenshot())
            ++qualifying;
    return qualifying > majorEventItemsAbove;
}

} // namespace tessel
