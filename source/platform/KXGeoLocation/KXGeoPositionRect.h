#pragma once

#include "KXGeoPosition.h"

// A section of the earth between a north-west and a south-east corner.
class KXGeoPositionRect
{
public:
    KXGeoPositionRect() = default;
    KXGeoPositionRect(const KXGeoPosition& northWest, const KXGeoPosition& southEast)
        : myNorthWest(northWest), mySouthEast(southEast) {}

    bool isValid() const;
    KXGeoPosition northWest() const { return myNorthWest; }
    KXGeoPosition southEast() const { return mySouthEast; }
    KXGeoPosition center() const;
    // "north-west; south-east", each as KXGeoPosition writes it.
    QString toString(bool readable) const;
    // The text of toString(false); an unreadable text gives the empty section.
    static KXGeoPositionRect fromString(const QString& text);

    bool operator==(const KXGeoPositionRect& other) const
    {
        return myNorthWest == other.myNorthWest && mySouthEast == other.mySouthEast;
    }
    bool operator!=(const KXGeoPositionRect& other) const { return !(*this == other); }

private:
    KXGeoPosition myNorthWest;
    KXGeoPosition mySouthEast;
};
