#pragma once

#include <QRectF>

// Conversions of page units (tenths of a millimetre) into the millimetres
// that the production describes parts in.
class KXProductCoordinates
{
public:
    static double posXMM(const QRectF& rect) { return rect.x() / UNITS_PER_MM; }
    static double posYMM(const QRectF& rect) { return rect.y() / UNITS_PER_MM; }
    static double posWidthMM(const QRectF& rect) { return rect.width() / UNITS_PER_MM; }
    static double posHeightMM(const QRectF& rect) { return rect.height() / UNITS_PER_MM; }

private:
    static constexpr double UNITS_PER_MM = 10.0;
};
