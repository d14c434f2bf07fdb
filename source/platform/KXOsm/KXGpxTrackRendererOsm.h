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
    // track configuration). Without waitForOutlines a track's outline at a
    // new zoom is made aside (KXTrackOutlineCache), and the drawing makes
    // do with what is at hand meanwhile (outlinesPending()).
    KXGpxTrackRendererOsm(const KXGPXTrackSelection& selection, const QRectF& shownUnitRect, const QRectF& target,
                          double scale, bool waitForOutlines = true);
    // highlighted: the row of a track drawn flashing, -1 for none.
    void renderWith(QPainter& painter, int highlighted = -1) const;
    // Fades what lies outside the tracks' halos by the selection's
    // effective cropping opacity.
    void crop(QPainter& painter) const;
    // Whether a drawing so far lacked an outline still being made.
    bool outlinesPending() const { return myPending; }

private:
    QPointF toTarget(const class KXGeoPosition& position) const;
    // The track's line in target units, within the tolerance (target
    // units) of the full line: its outline, laid onto the target.
    QPainterPath pathOf(const KXGPXConfiguredTrack& track, bool closed, double tolerance) const;
    void paintMarker(QPainter& painter, const QPointF& at, const KXGPXTrackConfiguration& configuration) const;

    KXGPXTrackSelection mySelection;
    QRectF myUnitRect;
    QRectF myTarget;
    double myScale;
    bool myWait;
    mutable bool myPending = false;
};
