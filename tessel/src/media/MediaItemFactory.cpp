/*
 * Makes media items in two ways: through a builder that the caller's callback fills in, or
 * directly from plain values. Both end in the MediaMetadata constructor, which checks the numbers.
 * The factory itself holds no data of its own.
 */
#include "media/MediaItemFactory.h"

#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"

namespace tessel {

namespace {
Immortal<MediaItemFactory> theMediaItemFactory;
}

MediaItemFactory& MediaItemFactory::instance()
{
    return theMediaItemFactory.get();
}

Ref<MediaItem> MediaItemFactory::build(Ref<MediaId> id, int32_t width, int32_t height, const Configure& configure) const
{
    MediaItemBuilder builder(std::move(id), width, height);
    // Runs before any value is checked, so the callback may set them in any order.
    configure(builder);
    return builder.build();
}

Ref<MediaItem> MediaItemFactory::buildOrNull(Ref<MediaId> id, int32_t width, int32_t height,
                                             const Configure& configure) const
{
    // Only the last step below turns errors into null; a null id still throws from this
    // constructor.
    MediaItemBuilder builder(std::move(id), width, height);
    configure(builder);
    return builder.buildOrNull();
}

Ref<MediaItem> MediaItemFactory::createOrNull(const std::u16string& id, int64_t timestamp, int32_t width,
                                              int32_t height, Ref<Coordinate> coordinate, bool screenshot,
                                              int32_t rating, bool favorite) const
{
    // Tested before anything is allocated. A rating of 6 passes this line and throws in the
    // metadata constructor instead.
    if (id.empty() || width <= 0 || height <= 0)
        return nullptr;
    auto mediaId = make<MediaId>(id);
    auto metadata = make<MediaMetadata>(width, height, timestamp >= 0 ? timestamp : 0, std::move(coordinate),
                                        screenshot, rating, favorite, std::nullopt, std::nullopt);
    // Without vision attributes, MediaClassification::isConvenience() is false for this item.
    return make<MediaItem>(std::move(mediaId), std::move(metadata), nullptr);
}

const TypeRecord& MediaItemFactory::type() const
{
    return types::MediaItem_Class;
}

} // namespace tessel
