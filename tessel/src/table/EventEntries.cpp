// Entries of moments and events and the free functions about them.

#include "event/Event.h"
#include "event/EventFunctions.h"
#include "event/Moment.h"
#include "runtime/Immortal.h"
#include "runtime/PlainSingleObject.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

namespace {

using MomentClass = PlainSingleObject<types::Moment_Class>;
using EventClass = PlainSingleObject<types::Event_Class>;

// File-level objects, made once and shared by the calls of the matching _Class_instance entry.
// PlainSingleObject is given a type tag per class, so the two are distinct C++ types and a handle
// to one is not meant to pass for the other.
Immortal<MomentClass> momentClass;
Immortal<EventClass> eventClass;

} // namespace

tessel_bool hasCoordinate_event(tessel_handle event)
{
    // Event and moment have separate entries, told apart by suffix, though both calls go to the
    // one overloaded name EventFunctions::hasCoordinate.
    return guarded([&] { return toFlag(EventFunctions::hasCoordinate(object<Event>(event, "The event"))); });
}

tessel_bool hasCoordinate_moment(tessel_handle moment)
{
    return guarded([&] { return toFlag(EventFunctions::hasCoordinate(object<Moment>(moment, "The moment"))); });
}

tessel_bool isCloseTo(tessel_handle event, tessel_handle coordinate)
{
    return guarded([&] {
        // A NULL coordinate is allowed and reaches the function as nullptr. The Ref made by
        // optional is a temporary that lasts until the end of the full expression, so the raw
        // pointer from get() holds for the whole call; storing that pointer for later would not be
        // covered.
        return toFlag(EventFunctions::isCloseTo(object<Event>(event, "The event"), optional<Coordinate>(coordinate, "The coordinate").get()));
    });
}

tessel_bool isMajorEvent(tessel_handle event)
{
    return guarded([&] { return toFlag(EventFunctions::isMajorEvent(object<Event>(event, "The event"))); });
}

tessel_bool isNear(tessel_handle event, tessel_handle coordinate)
{
    return guarded([&] {
        // Same handling of the coordinate as in isCloseTo; the event itself is required in both.
        return toFlag(EventFunctions::isNear(object<Event>(event, "The event"), optional<Coordinate>(coordinate, "The coordinate").get()));
    });
}

// Event

tessel_handle Event_new(tessel_handle id, tessel_handle moments)
{
    return guarded([&] {
        // The id is chosen by the caller here, unlike in Event_Class_create, which takes the
        // moments alone. The moments arrive as an untyped ObjectList, so this entry checks the
        // list but not the class of its elements.
        return handle(make<Event>(required<EventId>(id, "The id"), required<ObjectList>(moments, "The moments")));
    });
}

tessel_handle Event_coordinate(tessel_handle self)
{
    // The value comes from the event's own accessor at each call; nothing is cached at this level.
    return get<Event>(self, [](const Event& event) { return handle(event.coordinate()); });
}

int64_t Event_endTimestamp(tessel_handle self)
{
    // Timestamps are returned as bare 64-bit numbers, which leaves no spare value here to signal
    // an error; a bad self aborts instead.
    return get<Event>(self, [](const Event& event) { return event.endTimestamp(); });
}

tessel_handle Event_id(tessel_handle self)
{
    return get<Event>(self, [](const Event& event) { return handle(event.id()); });
}

tessel_handle Event_mediaItems(tessel_handle self)
{
    return get<Event>(self, [](const Event& event) { return handle(event.mediaItems()); });
}

tessel_handle Event_moments(tessel_handle self)
{
    return get<Event>(self, [](const Event& event) { return handle(event.moments()); });
}

int64_t Event_startTimestamp(tessel_handle self)
{
    return get<Event>(self, [](const Event& event) { return event.startTimestamp(); });
}

tessel_handle Event_component1(tessel_handle self)
{
    // The components cover just the two constructor arguments, id and moments. Coordinate, media
    // items and timestamps have getters but no component.
    return Event_id(self);
}

tessel_handle Event_component2(tessel_handle self)
{
    return Event_moments(self);
}

tessel_handle Event_copy(tessel_handle self, tessel_handle id, tessel_handle moments)
{
    // A throwaway lookup: it proves self is a live Event and nothing more. Id and moments both
    // come from the arguments, so a changed list of moments keeps the old id only if the caller
    // passes that id again.
    guarded([&] { object<Event>(self, "The object"); });
    return Event_new(id, moments);
}

TESSEL_VALUE_MEMBERS(Event)

tessel_handle Event_Class_instance(void)
{
    // Hands out the shared object through a new handle, so repeated calls give separate handles to
    // one object.
    return guarded([] { return handleTo(eventClass.get()); });
}

tessel_handle Event_Class_create(tessel_handle self, tessel_handle moments)
{
    // The class object has no part in the result, hence the unnamed parameter. Going through get
    // still makes a wrong or released self abort.
    return get<EventClass>(self, [&](const EventClass&) {
        return handle(Event::create(required<ObjectList>(moments, "The moments")));
    });
}

// Moment

tessel_handle Moment_new(tessel_handle id, tessel_handle mediaItems)
{
    return guarded([&] {
        // Both arguments become Refs before the moment is made, so it is never built from a handle
        // that failed its lookup.
        return handle(
            make<Moment>(required<MomentId>(id, "The id"), required<ObjectList>(mediaItems, "The media items")));
    });
}

tessel_handle Moment_coordinate(tessel_handle self)
{
    return get<Moment>(self, [](const Moment& moment) { return handle(moment.coordinate()); });
}

int64_t Moment_endTimestamp(tessel_handle self)
{
    return get<Moment>(self, [](const Moment& moment) { return moment.endTimestamp(); });
}

tessel_handle Moment_id(tessel_handle self)
{
    return get<Moment>(self, [](const Moment& moment) { return handle(moment.id()); });
}

int64_t Moment_keyTimestamp(tessel_handle self)
{
    // Separate from the start and end timestamps; it is read from the moment in the same way, by
    // value.
    return get<Moment>(self, [](const Moment& moment) { return moment.keyTimestamp(); });
}

tessel_handle Moment_mediaItems(tessel_handle self)
{
    return get<Moment>(self, [](const Moment& moment) { return handle(moment.mediaItems()); });
}

int64_t Moment_startTimestamp(tessel_handle self)
{
    return get<Moment>(self, [](const Moment& moment) { return moment.startTimestamp(); });
}

tessel_handle Moment_component1(tessel_handle self)
{
    return Moment_id(self);
}

tessel_handle Moment_component2(tessel_handle self)
{
    return Moment_mediaItems(self);
}

tessel_handle Moment_copy(tessel_handle self, tessel_handle id, tessel_handle mediaItems)
{
    // As with events, self is checked and then left aside, and the new moment is built from the
    // arguments alone.
    guarded([&] { object<Moment>(self, "The object"); });
    return Moment_new(id, mediaItems);
}

TESSEL_VALUE_MEMBERS(Moment)

tessel_handle Moment_Class_instance(void)
{
    // The object exists before the first call, so this entry creates a handle but no class object.
    return guarded([] { return handleTo(momentClass.get()); });
}

tessel_handle Moment_Class_create(tessel_handle self, tessel_handle mediaItems)
{
    // Checks self as MomentClass, so passing the Event class object here is an error rather than a
    // silent match.
    return get<MomentClass>(self, [&](const MomentClass&) {
        return handle(Moment::create(required<ObjectList>(mediaItems, "The media items")));
    });
}

} // namespace tessel::entries
