/*
 * Builds a moment from a list of media items and works out its mean position and its first, last
 * and median times during construction. Creation from a vector first wraps it into an object list,
 * then takes the same path as creation from a list: read the item ids, generate the moment id,
 * construct. The typed item pointers borrow from the list that the moment holds.
 */
#include "event/Moment.h"

#include "data/IdentifierFactory.h"
#include "event/MediaItems.h"
#include "geo/GeoDistance.h"
#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "statistics/Median.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

namespace {

Ref<ObjectList> listOf(const std::vector<Ref<MediaItem>>& mediaItems)
{
    // The range constructor converts each MediaItem reference to an Object reference and keeps the
    // order, on which the generated id depends.
    return ObjectList::readOnly(std::vector<Ref<Object>>(mediaItems.begin(), mediaItems.end()));
}

const ObjectList& required(const Ref<ObjectList>& mediaItems)
{
    if (!mediaItems)
        throw NullPointerError("The media items of a moment are null");
    return *mediaItems;
}

} // namespace

// Members initialize in declaration order, so mediaItems_ is filled before items_ reads it. The
// initializer must use the member, as the parameter has been moved from by then. A null list
// therefore throws before the id is checked.
Moment::Moment(Ref<MomentId> id, Ref<ObjectList> mediaItems)
    : id_(std::move(id)), mediaItems_(std::move(mediaItems)), items_(MediaItems::of(required(mediaItems_)))
{
    if (!id_)
        throw NullPointerError("The id of a moment is null");
    std::vector<const Coordinate*> coordinates;
    std::vector<int64_t> timestamps;
    timestamps.reserve(items_.size());
    for (const MediaItem* item : items_) {
        if (const Coordinate* coordinate = item->metadata()->coordinate().get())
            coordinates.push_back(coordinate);
        // Each item adds a timestamp, with or without a position, so the median covers all items
        // while the mean position covers the located ones.
        timestamps.push_back(item->metadata()->timestamp());
    }
    coordinate_ = GeoDistance::meanCoordinate(coordinates);
    startTimestamp_ = MediaItems::startTimestamp(items_);
    endTimestamp_ = MediaItems::endTimestamp(items_);
    keyTimestamp_ = Median::of(std::move(timestamps)).value_or(0);
    freeze();
}

Ref<Moment> Moment::create(Ref<ObjectList> mediaItems)
{
    const auto ids = MediaItems::idsOf(MediaItems::of(required(mediaItems)));
    return make<Moment>(MomentIdFactory::instance().generate(*ids), std::move(mediaItems));
}

Ref<Moment> Moment::create(const std::vector<Ref<MediaItem>>& mediaItems)
{
    return create(listOf(mediaItems));
}

void Moment::freezeReferences()
{
    id_->freeze();
    mediaItems_->freeze();
}

const TypeRecord& Moment::type() const
{
    return types::Moment;
}

bool Moment::equals(const Object* other) const
{
    const auto* moment = dynamic_cast<const Moment*>(other);
    return moment && Fields::same(id_.get(), moment->id_.get())
        && Fields::same(mediaItems_.get(), moment->mediaItems_.get());
}

int32_t Moment::hashCode() const
{
    return Fields::combine(Fields::hash(id_.get()), Fields::hash(mediaItems_.get()));
}

std::u16string Moment::toString() const
{
    return TextForm("Moment").field("id", id_.get()).field("mediaItems", mediaItems_.get()).text();
}

} // namespace tessel
