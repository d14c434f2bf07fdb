#pragma once

#include <QRectF>

// One area of a layout template: its kind (KXAreaType), where it lies on
// the page (page units) and its turn in degrees.
class KXTemplateAreaDefinition
{
public:
    KXTemplateAreaDefinition(int areaType, const QRectF& rect, double angle = 0)
        : myAreaType(areaType), myRect(rect), myAngle(angle)
    {
    }
    int areaType() const { return myAreaType; }
    QRectF rect() const { return myRect; }
    double angle() const { return myAngle; }

private:
    int myAreaType;
    QRectF myRect;
    double myAngle;
};
