#include "KXPrintDensity.h"

#include <QtMath>

int KXPrintDensity::dotsPerMetre(int pixels, double metres)
{
    if (pixels <= 0 || !(metres > 0))
        return 0;
    return qRound(pixels / metres);
}

void KXPrintDensity::setModelSize(QImage& image, const QSizeF& modelSize)
{
    set(image, dotsPerMetre(image.width(), modelSize.width() / MODEL_UNITS_PER_METRE),
        dotsPerMetre(image.height(), modelSize.height() / MODEL_UNITS_PER_METRE));
}

void KXPrintDensity::setPrintSize(QImage& image, const QSizeF& millimetres)
{
    const int shorterSide = qMin(image.width(), image.height());
    const int density = dotsPerMetre(shorterSide, qMin(millimetres.width(), millimetres.height()) / 1000.0);
    set(image, density, density);
}

void KXPrintDensity::takeFrom(const QImage& source, QImage& image)
{
    set(image, source.dotsPerMeterX(), source.dotsPerMeterY());
}

void KXPrintDensity::set(QImage& image, int dotsPerMetreX, int dotsPerMetreY)
{
    // Without a size the image keeps what it says; a density of its own
    // is only given where it differs, so that a shared image is not copied.
    if (image.isNull() || dotsPerMetreX <= 0 || dotsPerMetreY <= 0)
        return;
    if (image.dotsPerMeterX() != dotsPerMetreX)
        image.setDotsPerMeterX(dotsPerMetreX);
    if (image.dotsPerMeterY() != dotsPerMetreY)
        image.setDotsPerMeterY(dotsPerMetreY);
}
