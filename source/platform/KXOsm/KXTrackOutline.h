#pragma once

#include "KXGeoPosition.h"

#include <QList>
#include <QPolygonF>

#include <atomic>

// A track's line as it is drawn: its points in the unit square of the
// tiles (KXOsmMercator), without those that do not change the drawing. A
// track of millions of points drawn on a page covers a few thousand
// pixels; projecting and stroking all of its points took seconds a paint.
class KXTrackOutline
{
public:
    // No point of the outline lies farther than the tolerance (in units of
    // the unit square) from the full line, and no point of the full line
    // farther from the outline. Invalid points are left out; the first and
    // the last point are kept. Empty once *stop turns true.
    static QPolygonF simplified(const QList<KXGeoPosition>& points, double tolerance,
                                const std::atomic<bool>* stop = nullptr);
    // The largest of the tolerances 2^k (k whole) not above the tolerance:
    // outlines are made and kept for these steps only, so a map zoomed or
    // resized by a little draws the outline it has.
    static double step(double tolerance);
};
