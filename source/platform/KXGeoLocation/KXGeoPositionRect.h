#pragma once

#include "KXGeoPosition.h"

#include <QList>
#include <QMetaType>

// A section of the earth between a north-west and a south-east corner.
// The default section is empty (invalid).
class KXGeoPositionRect
{
public:
    KXGeoPositionRect() = default;
    KXGeoPositionRect(const KXGeoPosition& northWest, const KXGeoPosition& southEast)
        : myNorthWest(northWest), mySouthEast(southEast) {}

    // The smallest section holding the valid positions; empty without one.
    static KXGeoPositionRect boundingBox(const QList<KXGeoPosition>& positions);
    // The member states of the European Union on the continent.
    static KXGeoPositionRect europeanUnion();

    bool isValid() const;
    // The empty section a default-constructed one is.
    bool isDefault() const { return *this == KXGeoPositionRect(); }
    KXGeoPosition northWest() const { return myNorthWest; }
    KXGeoPosition southEast() const { return mySouthEast; }
    KXGeoPosition center() const;
    double latitudeSpan() const;
    double longitudeSpan() const;
    bool contains(const KXGeoPosition& position) const;

    // Grows the section to hold the position or section; an empty section
    // becomes it. Invalid arguments change nothing.
    void enlarge(const KXGeoPosition& position);
    void enlarge(const KXGeoPositionRect& other);
    KXGeoPositionRect enlargedTo(const KXGeoPosition& position) const;
    KXGeoPositionRect enlargedTo(const KXGeoPositionRect& other) const;
    // The section with a margin of the given percentage of its extent on
    // every side (at least a few hundred metres around a single point).
    KXGeoPositionRect withPadding(double percent) const;
    // At least about one kilometre wide and high, at most the world.
    KXGeoPositionRect toReasonableSize() const;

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
Q_DECLARE_METATYPE(KXGeoPositionRect)
