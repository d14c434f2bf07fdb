#pragma once

#include "KXGeoPosition.h"
#include "KXGeoPositionRect.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A GPS track: its name and its points in the order they were recorded.
class KXGPXTrack
{
public:
    KXGPXTrack() = default;
    KXGPXTrack(const QString& name, const QList<KXGeoPosition>& points) : myName(name), myPoints(points) {}

    QString name() const { return myName; }
    QList<KXGeoPosition> points() const { return myPoints; }
    bool isEmpty() const { return myPoints.isEmpty(); }
    bool isSinglePoint() const { return myPoints.size() == 1; }
    // More than two points whose last is the first.
    bool isClosed() const { return myPoints.size() > 2 && myPoints.first() == myPoints.last(); }
    KXGeoPositionRect boundingBox() const { return KXGeoPositionRect::boundingBox(myPoints); }
    // Along the track over the earth's surface, in metres.
    double length() const;
    // The position at a share of the length (0 start, 1 end); invalid for
    // an empty track.
    KXGeoPosition positionRelativeFromStart(double relativePosition) const;

    bool operator==(const KXGPXTrack& other) const { return myName == other.myName && myPoints == other.myPoints; }
    bool operator!=(const KXGPXTrack& other) const { return !(*this == other); }
    // Importance: the track covering the smaller part of the earth is the
    // lesser one; equal boxes compare by their number of points.
    bool operator<(const KXGPXTrack& other) const;

private:
    QString myName;
    QList<KXGeoPosition> myPoints;
};
Q_DECLARE_METATYPE(KXGPXTrack)
