#pragma once

#include <QRectF>

class KXAreaAbstract;
class QPainter;

// Draws a map area of either kind into its rectangle: the tiles of its
// section (a plain background with a faint grid of degrees while there
// are none), its tracks and cropping, the scale bar and the map-data
// credit of tile maps.
class KXMapAreaPainter
{
public:
    // With waitForTiles missing tiles are fetched and the tracks' outlines
    // made first (renderings); otherwise in the background. False while
    // tiles or outlines are still coming.
    static bool paint(QPainter& painter, const KXAreaAbstract* map, const QRectF& rect, bool waitForTiles);
    // The background of a map without tiles.
    static void paintPlain(QPainter& painter, const QRectF& rect, const QRectF& shownUnitRect);
};
