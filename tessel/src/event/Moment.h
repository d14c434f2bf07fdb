#pragma once

#include "collection/ObjectList.h"
#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Media items taken close together in time and place. Where and when it
// happened are derived from the items once, at construction; they are not
// fields (outside equality, hash and text form).
class Moment final : public Object {
public:
    // No checks; the list may be empty. Its elements must be media items.
    Moment(Ref<MomentId> id, Ref<ObjectList> mediaItems);

    // The id is generated from the items' ids, in their order.
    static Ref<Moment> create(Ref<ObjectList> mediaItems);
    static Ref<Moment> create(const std::vector<Ref<MediaItem>>& mediaItems);

    const Ref<MomentId>& id() const { return id_; }
    const Ref<ObjectList>& mediaItems() const { return mediaItems_; }
    const std::vector<const MediaItem*>& items() const { return items_; }

    // Mean of the items' coordinates; null when none has one.
    const Ref<Coordinate>& coordinate() const { return coordinate_; }
    // Smallest, largest and median capture time; 0 without items. The median
    // of two timestamps near the top of the 64-bit range is their true
    // median: their sum is halved in 128 bits and never wraps around.
    int64_t startTimestamp() const { return startTimestamp_; }
    int64_t endTimestamp() const { return endTimestamp_; }
    int64_t keyTimestamp() const { return keyTimestamp_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<MomentId> id_;
    const Ref<ObjectList> mediaItems_;
    const std::vector<const MediaItem*> items_;
    Ref<Coordinate> coordinate_;
    int64_t startTimestamp_ = 0;
    int64_t endTimestamp_ = 0;
    int64_t keyTimestamp_ = 0;
};

} // namespace tessel
