#pragma once

#include "KXGPXTrackSelection.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// Draws the GPS tracks of a map over its tiles, each as its configuration
// says (line, fill, markers): the shown section (a part of the world's
// unit square, KXOsmMercator) is laid onto the target rectangle of the
// painter. Tracks are drawn in their order, the last on top. The cropping
// fades the map outside the tracks and their halo.
class KXGpxTrackRendererOsm
{
public:
    // scale: the painter's units per tenth of a millimetre (widths of the
    // track configuration).
    KXGpxTrackRendererOsm(const KXGPXTrackSelection& selection, const QRectF& shownUnitRect, const QRectF& target,
                          double scale);
    // highlighted: the row of a track drawn flashing, -1 for none.
    void renderWith(QPainter& painter, int highlighted = -1) const;
    // Fades what lies outside the tracks' halos by the selection's
    // effective cropping opacity.
    void crop(QPainter& painter) const;
    // What the cropping keeps; points closer than the step to the one
    // before are left out.
    QPainterPath keptRegion(double step = 0) const;

private:
    QPointF toTarget(const class KXGeoPosition& position) const;
    // The track's line in target units, leaving out each point closer than
    // the step to the point kept before it (but never the last): a track of
    // half a million points drawn at the size of a page has a few thousand
    // that tell apart, and stroking the rest took minutes.
    QPainterPath pathOf(const KXGPXConfiguredTrack& track, bool closed, double step) const;
    void paintMarker(QPainter& painter, const QPointF& at, const KXGPXTrackConfiguration& configuration) const;

    KXGPXTrackSelection mySelection;
    QRectF myUnitRect;
    QRectF myTarget;
    double myScale;
};
