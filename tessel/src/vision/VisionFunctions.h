#pragma once

#include "collection/ObjectList.h"
#include "media/MediaItem.h"
#include "runtime/Ref.h"
#include "vision/Face.h"
#include "vision/Rect.h"
#include "vision/VisionAttributes.h"

#include <cstdint>

namespace tessel {

// The free functions over faces, rectangles and vision attributes.
class VisionFunctions {
public:
    // Probabilities compare against 0.6 in single precision.
    static bool areEyesOpen(const Face& face);
    static bool isSmiling(const Face& face);
    static bool canSeeLeftEye(const Face& face);
    static bool canSeeMostOfFace(const Face& face);
    static bool canSeeRightEye(const Face& face);
    // NaN for no faces.
    static float averageCaptureQuality(const ObjectList& faces);
    // The gap between two rectangles, 0 when they touch or overlap.
    static float distanceTo(const Rect& a, const Rect& b);
    static Ref<Rect> toRelative(const Rect& rect, int32_t width, int32_t height);
    // Present fields of attributes replace the item's; absent ones keep them.
    static Ref<MediaItem> combineVisionAttributes(const MediaItem& item, const VisionAttributes* attributes);
};

} // namespace tessel
