#pragma once

#include <QImage>
#include <QRectF>

class KXAreaAbstract;
class QPainter;

// Draws a photo through the mask of its area: a mask drawn in black is a
// shape that cuts the photo, one drawn in colours (a frame, a passe-partout)
// lies over it.
class KXMaskPainter
{
public:
    // False when the area carries no mask whose picture can be read; the
    // photo is then to be drawn as it is.
    static bool paint(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect, const QSize& pixels,
                      const QImage& photo, const QRectF& visiblePart);
    // Whether the picture is a shape: everything it covers is black.
    static bool isShape(const QImage& mask);
};
