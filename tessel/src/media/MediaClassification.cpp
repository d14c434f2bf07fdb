/*
 * Answers yes-or-no questions about a single item from its metadata and vision attributes, keeping
 * no state.
 */
#include "media/MediaClassification.h"

#include "runtime/Saturate.h"

namespace tessel {

bool MediaClassification::isConvenience(const MediaItem& item)
{
    // Missing attributes or a missing classification count as "not convenience".
    const auto& attributes = item.visionAttributes();
    return attributes && attributes->convenienceClassification()
        && attributes->convenienceClassification()->isConvenience();
}

bool MediaClassification::isLandscape(const MediaItem& item)
{
    // Strict here and in isPortrait(), so a square photo is neither.
    return item.metadata()->height() < item.metadata()->width();
}

bool MediaClassification::isPortrait(const MediaItem& item)
{
    return item.metadata()->width() < item.metadata()->height();
}

bool MediaClassification::isLowResolution(const MediaItem& item)
{
    const MediaMetadata& metadata = *item.metadata();
    int32_t width = metadata.width();
    int32_t height = metadata.height();
    const auto zoom = metadata.digitalZoomRatio();
    // 4000 x 3000 at zoom 2.5 becomes 1600 x 1200 and counts as low resolution. An absent ratio or
    // one below 1.0, zero included, leaves the size alone.
    if (zoom && *zoom >= 1.0) {
        width = Saturate::toInt32(width / *zoom);
        height = Saturate::toInt32(height / *zoom);
    }
    return width < 1601 && height < 1601;
}

} // namespace tessel
