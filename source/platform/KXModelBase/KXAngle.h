#pragma once

#include <QLineF>
#include <QPointF>
#include <QTransform>

// An angle in whole degrees, kept within [0, 360).
class KXAngle
{
public:
    KXAngle() = default;
    KXAngle(int degrees) : myDegrees(((degrees % 360) + 360) % 360) {}

    int degrees() const { return myDegrees; }
    // Whole quarter turns, rounded down.
    int quaterTurns() const { return myDegrees / 90; }
    // Upright or upside down: the axes keep their direction.
    bool isStraight() const { return myDegrees == 0 || myDegrees == 180; }
    bool isDividableBy90Degree() const { return myDegrees % 90 == 0; }
    bool isNull() const { return myDegrees == 0; }
    bool isNotNull() const { return myDegrees != 0; }
    // The point turned clockwise (screen axes) about the centre.
    QPointF rotatePoint(const QPointF& point, const QPointF& centre) const
    {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(myDegrees);
        turn.translate(-centre.x(), -centre.y());
        return turn.map(point);
    }

    KXAngle operator+(const KXAngle& other) const { return KXAngle(myDegrees + other.myDegrees); }
    KXAngle operator-(const KXAngle& other) const { return KXAngle(myDegrees - other.myDegrees); }
    bool operator==(const KXAngle& other) const { return myDegrees == other.myDegrees; }
    bool operator!=(const KXAngle& other) const { return myDegrees != other.myDegrees; }

private:
    int myDegrees = 0;
};
