#pragma once

#include "KXGeoPosition.h"
#include "KXOsmMapStyle.h"

#include <QColor>
#include <QImage>
#include <QSize>

// Puts the tiles of a section together into one picture.
class KXOsmMapStitcher
{
public:
    explicit KXOsmMapStitcher(const KXOsmMapStyle& style) : myStyle(style) {}
    // The picture of the given pixel size at the whole zoom level, centred
    // on the position. With waitForTiles missing tiles are fetched first;
    // otherwise they are fetched in the background and pending is set.
    // A null image when a tile is missing.
    QImage stitchProductionImage(const KXGeoPosition& center, int zoom, const QSize& size, bool waitForTiles,
                                 bool* pending = nullptr) const;

    // Seam for tests of the map's users, which run without tiles: the next
    // stitches fail `failures` times (-1: always) and then deliver a plain
    // picture of the colour. The script stays until it is reset.
    static void scriptStitches(int failures, const QColor& fill);
    static void resetScript();
    // Stitches asked for since the script was set.
    static int scriptedAttempts();

private:
    KXOsmMapStyle myStyle;
};
