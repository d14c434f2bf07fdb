#pragma once

#include <QPointF>
#include <QRectF>

// The point of a pin area that marks the place: its top-left corner or its
// centre.
class KXRelativePinAnchorPoint
{
public:
    // Top-left.
    KXRelativePinAnchorPoint() = default;
    static KXRelativePinAnchorPoint topLeft() { return KXRelativePinAnchorPoint(); }
    static KXRelativePinAnchorPoint center() { return KXRelativePinAnchorPoint(0.5, 0.5); }

    double relativeX() const { return myX; }
    double relativeY() const { return myY; }
    bool isCenter() const { return myX == 0.5 && myY == 0.5; }
    // The anchor inside a rectangle.
    QPointF pointIn(const QRectF& rect) const
    {
        return QPointF(rect.left() + myX * rect.width(), rect.top() + myY * rect.height());
    }

    bool operator==(const KXRelativePinAnchorPoint& other) const { return myX == other.myX && myY == other.myY; }
    bool operator!=(const KXRelativePinAnchorPoint& other) const { return !(*this == other); }

private:
    KXRelativePinAnchorPoint(double x, double y) : myX(x), myY(y) {}
    double myX = 0.0;
    double myY = 0.0;
};
