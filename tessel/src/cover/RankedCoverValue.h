#pragma once

#include "media/MediaItem.h"
#include "selection/RankedValue.h"

namespace tessel {

// The exported form of one cover result. The ranking itself returns
// RankedValue objects with the same two fields, so the exported accessors
// read both through the base class.
class RankedCoverValue final : public RankedValue {
public:
    RankedCoverValue(int32_t rank, Ref<MediaItem> value);

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    std::u16string toString() const override;
};

} // namespace tessel
