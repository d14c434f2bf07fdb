/*
 * Chooses the shape for drawing a track, from its configuration or its data.
 */
#include "KXGPXConfiguredTrack.h"

KXGPXTrackShape KXGPXConfiguredTrack::naturalShape() const
{
    // Tested first, so a single point is never taken for an area.
    if (myTrack.isSinglePoint())
        return KXGPXTrackShapePoint;
    if (myTrack.isClosed())
        return KXGPXTrackShapeArea;
    return KXGPXTrackShapeLine;
}

KXGPXTrackShape KXGPXConfiguredTrack::effectiveShape() const
{
    const KXGPXTrackShape configured = myConfiguration.trackShape();
    return configured.isConcrete() ? configured : naturalShape();
}
