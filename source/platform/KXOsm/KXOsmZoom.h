#pragma once

// A zoom level of a tile map; fractional levels lie between the tile sets.
class KXOsmZoom
{
public:
    KXOsmZoom() = default;
    explicit KXOsmZoom(double level) : myLevel(level) {}
    double zoomLevel() const { return myLevel; }
    bool operator==(const KXOsmZoom& other) const { return myLevel == other.myLevel; }
    bool operator!=(const KXOsmZoom& other) const { return !(*this == other); }

private:
    double myLevel = 12.0;
};
