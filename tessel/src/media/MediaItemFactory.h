#pragma once

#include "data/TypedIdentifier.h"
#include "geo/Coordinate.h"
#include "media/MediaItem.h"
#include "media/MediaItemBuilder.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <functional>
#include <string>

namespace tessel {

// Class-level object of MediaItem: factories over plain values.
class MediaItemFactory final : public Object {
public:
    using Configure = std::function<void(MediaItemBuilder&)>;

    static MediaItemFactory& instance();

    Ref<MediaItem> build(Ref<MediaId> id, int32_t width, int32_t height, const Configure& configure) const;
    // A failure of the callback itself is not caught.
    Ref<MediaItem> buildOrNull(Ref<MediaId> id, int32_t width, int32_t height, const Configure& configure) const;
    // Absent for an empty id or a size below 1; other checks still throw.
    Ref<MediaItem> createOrNull(const std::u16string& id, int64_t timestamp, int32_t width, int32_t height,
                                Ref<Coordinate> coordinate, bool screenshot, int32_t rating, bool favorite) const;

    const TypeRecord& type() const override;

private:
    MediaItemFactory() { freeze(); }
    template <class> friend class Immortal;
};

} // namespace tessel
