#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaMetadata.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "vision/VisionAttributes.h"

#include <cstdint>
#include <vector>

namespace tessel {

// One photo as the library sees it. Building an item freezes its metadata.
class MediaItem final : public Object {
public:
    MediaItem(Ref<MediaId> id, Ref<MediaMetadata> metadata, Ref<VisionAttributes> visionAttributes);
    ~MediaItem() override;

    const Ref<MediaId>& id() const { return id_; }
    const Ref<MediaMetadata>& metadata() const { return metadata_; }
    const Ref<VisionAttributes>& visionAttributes() const { return visionAttributes_; }
    // A number no other item of this process gets, not even one built later
    // at the same address: tells whether a remembered address is still
    // the item it was.
    uint64_t serial() const { return serial_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<MediaId> id_;
    const Ref<MediaMetadata> metadata_;
    const Ref<VisionAttributes> visionAttributes_;
    const uint64_t serial_;
};

// Orders items by capture time, equal times by identifier; a list that is
// already in this order is left as it is.
void sortByCaptureTime(std::vector<const MediaItem*>& items);

} // namespace tessel
