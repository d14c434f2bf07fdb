#pragma once

#include <QString>

// How a tile map is drawn: the name of its tile style and the edge length
// of its tiles in pixels.
class KXOsmMapStyle
{
public:
    KXOsmMapStyle() = default;
    explicit KXOsmMapStyle(const QString& name, int tileLength = 256) : myName(name), myTileLength(tileLength) {}
    QString name() const { return myName; }
    // The name as the tile address and the usage lines take it.
    QString internalName() const { return myName; }
    int tileLength() const { return myTileLength; }
    static KXOsmMapStyle defaultStyle();
    bool operator==(const KXOsmMapStyle& other) const
    {
        return myName == other.myName && myTileLength == other.myTileLength;
    }
    bool operator!=(const KXOsmMapStyle& other) const { return !(*this == other); }

private:
    QString myName = QStringLiteral("standard");
    int myTileLength = 256;
};
