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
    // scale: pixels per tenth of a millimetre (widths of the track
    // configuration). waitForOutlines as KXGpxTrackRendererOsm takes it.
    KXGpxTrackRendererLocr(const KXGPXTrackSelection& selection, const KXGeoPositionRect& boundingBox,
                           const QSize& size, double scale, bool waitForOutlines = true)
        : mySelection(selection), myBoundingBox(boundingBox), mySize(size), myScale(scale), myWait(waitForOutlines) {}
    // Transparent where no track is; null for an invalid box or size.
    // pending: whether an outline was still being made.
    QImage render(int highlighted = -1, bool* pending = nullptr) const;

private:
    KXGPXTrackSelection mySelection;
    KXGeoPositionRect myBoundingBox;
    QSize mySize;
    double myScale;
    bool myWait;
};
