#pragma once

#include <QRectF>

class QPainter;

// The scale bar in the lower left corner of a map: a round distance
// (1, 2 or 5 times a power of ten, in m or km) about a fifth of the map wide.
class KXOsmScaleRenderer
{
public:
    // kilometre: how long one kilometre is in the painter's units.
    explicit KXOsmScaleRenderer(double kilometre) : myKilometre(kilometre) {}
    // The distance drawn, in metres, for a map of the width; 0 when none fits.
    double distanceFor(double mapWidth) const;
    // scale as for KXCopyrightRenderer.
    void renderScale(QPainter& painter, const QRectF& rect, double scale) const;

private:
    double myKilometre;
};
