/*
 * Builds an event from a list of moments and derives its flat item list, place and time span in
 * the constructor. The creation path walks the moments first to generate an id from their item
 * ids, and the constructor then walks the same list again for the derived values. The raw item
 * pointers borrow from the moments, which the event holds for as long as it lives. Equality, hash
 * and text form rest on the id and the moments.
 */
#include "event/Event.h"

#include "data/IdentifierFactory.h"
#include "event/MediaItems.h"
#include "geo/GeoDistance.h"
#include "runtime/Cast.h"
#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

namespace {

std::vector<const Moment*> momentsOf(const Ref<ObjectList>& moments)
{
    // Checked before the list is dereferenced, so a null list ends in a NullPointerError both here
    // in creation and in the constructor.
    if (!moments)
        throw NullPointerError("The moments of an event are null");
    std::vector<const Moment*> typed;
    typed.reserve(moments->elements().size());
    for (const auto& element : moments->elements())
        typed.push_back(&as<Moment>(element.get(), "A moment"));
    return typed;
}

} // namespace

Event::Event(Ref<EventId> id, Ref<ObjectList> moments) : id_(std::move(id)), moments_(std::move(moments))
{
    if (!id_)
        throw NullPointerError("The id of an event is null");
    std::vector<Ref<Object>> allItems;
    std::vector<const Coordinate*> coordinates;
    for (const Moment* moment : momentsOf(moments_)) {
        for (const auto& item : moment->mediaItems()->elements())
            allItems.push_back(item);
        // Each moment's raw pointers follow the order of its media item list, so items_ and
        // mediaItems_ line up index by index.
        items_.insert(items_.end(), moment->items().begin(), moment->items().end());
        // Moments without a place are left out of the mean instead of pulling it towards a default
        // position.
        if (moment->coordinate())
            coordinates.push_back(moment->coordinate().get());
    }
    mediaItems_ = ObjectList::readOnly(std::move(allItems));
    coordinate_ = GeoDistance::meanCoordinate(coordinates);
    startTimestamp_ = MediaItems::startTimestamp(items_);
    endTimestamp_ = MediaItems::endTimestamp(items_);
    freeze();
}

Ref<Event> Event::create(Ref<ObjectList> moments)
{
    std::vector<const MediaItem*> items;
    for (const Moment* moment : momentsOf(moments))
        items.insert(items.end(), moment->items().begin(), moment->items().end());
    return make<Event>(EventIdFactory::instance().generate(*MediaItems::idsOf(items)), std::move(moments));
}

void Event::freezeReferences()
{
    id_->freeze();
    moments_->freeze();
    mediaItems_->freeze();
}

const TypeRecord& Event::type() const
{
    return types::Event;
}

bool Event::equals(const Object* other) const
{
    const auto* event = dynamic_cast<const Event*>(other);
    return event && Fields::same(id_.get(), event->id_.get()) && Fields::same(moments_.get(), event->moments_.get());
}

int32_t Event::hashCode() const
{
    return Fields::combine(Fields::hash(id_.get()), Fields::hash(moments_.get()));
}

std::u16string Event::toString() const
{
    return TextForm("Event").field("id", id_.get()).field("moments", moments_.get()).text();
}

} // namespace tessel
