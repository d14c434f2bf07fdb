#pragma once

#include <QRectF>

class QPainter;

// Writes the map-data credit small into the lower right corner of a map.
class KXCopyrightRenderer
{
public:
    // rect in the painter's units; scale gives the painter's units per
    // point of text (tenths of a millimetre: about 3.5).
    static void renderCopyRight(QPainter& painter, const QRectF& rect, double scale);
};
