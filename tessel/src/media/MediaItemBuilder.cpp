/*
 * Gathers the values of a media item and makes a new item from them on each build(). Building
 * leaves the builder as it was, so it can be changed and built again; the items then have separate
 * metadata but share the id.
 */
#include "media/MediaItemBuilder.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"

namespace tessel {

MediaItemBuilder::MediaItemBuilder(Ref<MediaId> id, int32_t width, int32_t height)
    : id_(std::move(id)), width_(width), height_(height)
{
    // Tests the member, as the parameter has already been moved from.
    if (!id_)
        throw NullPointerError("A media item builder requires an id");
}

MediaItemBuilder::MediaItemBuilder(const MediaItem& item)
    : id_(item.id()), width_(item.metadata()->width()), height_(item.metadata()->height()),
      coordinate_(item.metadata()->coordinate()), favorite_(item.metadata()->favorite()),
      rating_(item.metadata()->rating()), screenshot_(item.metadata()->screenshot()),
      timestamp_(item.metadata()->timestamp()), visionAttributes_(item.visionAttributes())
{
}

Ref<MediaItem> MediaItemBuilder::build() const
{
    // Clamped first because the metadata constructor throws on a negative time: -5 is passed as 0.
    // The std::nullopt is the file name.
    auto metadata = make<MediaMetadata>(width_, height_, timestamp_ >= 0 ? timestamp_ : 0, coordinate_, screenshot_,
                                        rating_, favorite_, std::nullopt, digitalZoomRatio_);
    return make<MediaItem>(id_, std::move(metadata), visionAttributes_);
}

Ref<MediaItem> MediaItemBuilder::buildOrNull() const
{
    try {
        return build();
    } catch (const Error&) {
        return nullptr;
    }
}

const TypeRecord& MediaItemBuilder::type() const
{
    return types::MediaItem_Builder;
}

} // namespace tessel
