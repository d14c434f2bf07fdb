#pragma once

#include "KXAngle.h"

#include <QRectF>

// A rectangle in page units (tenths of a millimetre), turned clockwise
// about its centre by whole degrees: where production places a part.
class KXRotatedRect
{
public:
    KXRotatedRect() = default;
    KXRotatedRect(const QRectF& rect, const KXAngle& rotationCW) : myRect(rect), myRotation(rotationCW) {}

    QRectF rectF() const { return myRect; }
    KXAngle rotationCW() const { return myRotation; }

private:
    QRectF myRect;
    KXAngle myRotation;
};
