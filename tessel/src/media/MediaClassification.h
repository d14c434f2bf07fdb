#pragma once

#include "media/MediaItem.h"

namespace tessel {

// Classifies a media item; the selection relies on these rules exactly.
class MediaClassification {
public:
    static bool isConvenience(const MediaItem& item);
    static bool isLandscape(const MediaItem& item);
    static bool isPortrait(const MediaItem& item);
    // Neither side above 1600 pixels, after undoing a digital zoom of 1.0 or more.
    static bool isLowResolution(const MediaItem& item);
};

} // namespace tessel
