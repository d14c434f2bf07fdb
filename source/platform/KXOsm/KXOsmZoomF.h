#pragma once

// A fractional zoom value of a tile map: the finest step a map goes to
// when it is moved to a section (0.1, 0.2, 0.5), or the detail level of
// its tiles (3.0 low down to 0.0 ultra).
class KXOsmZoomF
{
public:
    KXOsmZoomF() = default;
    explicit KXOsmZoomF(double level) : myLevel(level) {}
    double zoomLevel() const { return myLevel; }
    bool operator==(const KXOsmZoomF& other) const { return myLevel == other.myLevel; }
    bool operator!=(const KXOsmZoomF& other) const { return !(*this == other); }

private:
    double myLevel = 0.0;
};
