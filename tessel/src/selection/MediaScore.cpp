#include "selection/MediaScore.h"

#include "media/MediaClassification.h"
#include "vision/VisionFunctions.h"

namespace tessel {

float MediaScore::mediaScore(const MediaItem& item)
{
    const VisionAttributes* attributes = item.visionAttributes().get();
    // Without analysis even a favourite scores nothing.
    if (!attributes)
        return 0.0f;
    const MediaMetadata& metadata = *item.metadata();
    if (metadata.favorite())
        return 1.0f;
    switch (metadata.rating()) {
    case -1:
        return 0.0f;
    case 4:
        return 0.998f;
    case 5:
        return 1.0f;
    default:
        break;
    }
    // Known only for a list of faces that is not empty: the faces
    // themselves are not read then.
    const std::optional<float> known = attributes->faceCaptureQuality();
    const ObjectList* faces = known ? nullptr : attributes->faces().get();
    if (known || (faces && faces->size() > 0)) {
        const float capture = known ? *known : VisionFunctions::averageCaptureQuality(*faces);
        const float aesthetics = attributes->aestheticsScore().value_or(capture);
        return 0.8f * capture + 0.2f * aesthetics;
    }
    return attributes->aestheticsScore().value_or(0.0f);
}

bool MediaScore::isCandidate(const MediaItem& item, bool representsSeries)
{
    const MediaMetadata& metadata = *item.metadata();
    // A convenience shot (receipt, document) must be rated highly to count,
    // unless the user marked it as a favourite.
    if (MediaClassification::isConvenience(item) && !metadata.favorite() && metadata.rating() < 4)
        return false;
    if (!representsSeries)
        return false;
    if (MediaClassification::isLowResolution(item))
        return false;
    if (metadata.screenshot())
        return false;
    return metadata.rating() != -1;
}

} // namespace tessel
