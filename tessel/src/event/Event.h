#pragma once

#include "collection/ObjectList.h"
#include "data/TypedIdentifier.h"
#include "event/Moment.h"
#include "geo/Coordinate.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// A group of moments. mediaItems (all items of all moments, duplicates
// kept), the place and the time span are derived once at construction and
// are not fields.
class Event final : public Object {
public:
    // No checks; the list may be empty. Its elements must be moments.
    Event(Ref<EventId> id, Ref<ObjectList> moments);

    // The id is generated from the ids of all items of all moments.
    static Ref<Event> create(Ref<ObjectList> moments);

    const Ref<EventId>& id() const { return id_; }
    const Ref<ObjectList>& moments() const { return moments_; }
    const Ref<ObjectList>& mediaItems() const { return mediaItems_; }
    const std::vector<const MediaItem*>& items() const { return items_; }

    // Mean of the moments' coordinates, each moment weighing the same.
    const Ref<Coordinate>& coordinate() const { return coordinate_; }
    int64_t startTimestamp() const { return startTimestamp_; }
    int64_t endTimestamp() const { return endTimestamp_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<EventId> id_;
    const Ref<ObjectList> moments_;
    std::vector<const MediaItem*> items_;
    Ref<ObjectList> mediaItems_;
    Ref<Coordinate> coordinate_;
    int64_t startTimestamp_ = 0;
    int64_t endTimestamp_ = 0;
};

} // namespace tessel
