#pragma once

#include "data/TypedIdentifier.h"
#include "media/MediaItem.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// A photo to distribute, with the moment the caller assigned it to.
class DistributionItem final : public Object {
public:
    // No checks; both fields are required at the table.
    DistributionItem(Ref<MediaItem> mediaItem, Ref<MomentId> momentId);

    const Ref<MediaItem>& mediaItem() const { return mediaItem_; }
    const Ref<MomentId>& momentId() const { return momentId_; }
    int64_t timestamp() const { return mediaItem_->metadata()->timestamp(); }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<MediaItem> mediaItem_;
    const Ref<MomentId> momentId_;
};

} // namespace tessel
