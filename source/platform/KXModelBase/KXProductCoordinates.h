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
    // Whole page units, as order requests place parts: half a unit
    // rounds up.
    static int posX(const QRectF& rect) { return qRound(rect.x()); }
    static int posY(const QRectF& rect) { return qRound(rect.y()); }
    static int posWidth(const QRectF& rect) { return qRound(rect.width()); }
    static int posHeight(const QRectF& rect) { return qRound(rect.height()); }
    // Page units per millimetre, as production requests name them.
    static int productionUPM() { return qRound(UNITS_PER_MM); }

private:
    static constexpr double UNITS_PER_MM = 10.0;
};
