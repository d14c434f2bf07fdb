#pragma once

#include "KXGeoPosition.h"

#include <QList>
#include <QString>

// A GPS track: its name and its points in the order they were recorded.
class KXGPXTrack
{
public:
    KXGPXTrack() = default;
    KXGPXTrack(const QString& name, const QList<KXGeoPosition>& points) : myName(name), myPoints(points) {}

    QString name() const { return myName; }
    QList<KXGeoPosition> points() const { return myPoints; }

    bool operator==(const KXGPXTrack& other) const { return myName == other.myName && myPoints == other.myPoints; }
    bool operator!=(const KXGPXTrack& other) const { return !(*this == other); }

private:
    QString myName;
    QList<KXGeoPosition> myPoints;
};
