#pragma once

#include "KXGPXTrackSelection.h"
#include "KXGeoPositionRect.h"

#include <QImage>
#include <QSize>

// The tracks of a legacy map as a picture of their own, to lay over the
// map: the map's bounding box stretched over the picture.
class KXGpxTrackRendererLocr
{
public:
    // scale: pixels per tenth of a millimetre (widths of the track configuration).
    KXGpxTrackRendererLocr(const KXGPXTrackSelection& selection, const KXGeoPositionRect& boundingBox,
                           const QSize& size, double scale)
        : mySelection(selection), myBoundingBox(boundingBox), mySize(size), myScale(scale) {}
    // Transparent where no track is; null for an invalid box or size.
    QImage render(int highlighted = -1) const;

private:
    KXGPXTrackSelection mySelection;
    KXGeoPositionRect myBoundingBox;
    QSize mySize;
    double myScale;
};
