/*
 * Picks the form of a video to use: an existing converted copy wins, and only without one is the
 * container asked for its own child of the video, temporary or persistent.
 */
#include "KXVideoStripManifestation.h"

#include "KXFotoSafeContainer.h"

KXFoto KXVideoStripManifestation::createManifestedSafeVideo(const KXFoto& video, const KXFotoSafeContainer* container)
{
    if (!video.isValid() || !video.isVideo())
        return KXFoto();
    if (!container)
        return video;
    const KXFoto converted = container->findSafeConvertedVideo(video);
    if (converted.isValid())
        return converted;
    return container->safeChild(video, KXFotoSafeContainer::TEMPORARY | KXFotoSafeContainer::PERSISTENT);
}
