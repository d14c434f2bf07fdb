#pragma once

#include <QString>
#include <QUrl>

// Where map tiles come from: an address with the placeholders {z}, {x},
// {y} (and {style} for the tile style). TAV_TILE_URL overrides the stored
// setting "Network/tileUrl"; without either, no tile is asked for.
class KXOsmTileAddress
{
public:
    static QString pattern();
    static void setPattern(const QString& pattern);
    static bool isConfigured() { return !pattern().isEmpty(); }
    // The tile's address; empty when none is configured.
    static QUrl tileUrl(const QString& style, int zoom, int x, int y);
};
