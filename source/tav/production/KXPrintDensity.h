#pragma once

#include <QImage>
#include <QSizeF>

// How large the pixels of a production image are printed. Qt writes an
// image's dots per metre into the file (the JFIF header of a JPEG, pHYs of
// a PNG), and the lab reads the print size from it: every image production
// writes is given the density of the size it covers first. A mask made of
// an image covers the same size and takes that image's density.
class KXPrintDensity
{
public:
    // The page's units are tenths of a millimetre.
    static constexpr double MODEL_UNITS_PER_METRE = 10000.0;

    // pixels / metres, rounded; 0 where there is no size.
    static int dotsPerMetre(int pixels, double metres);
    // The image covers the size in page units, each side by its pixels.
    static void setModelSize(QImage& image, const QSizeF& modelSize);
    // The image is a photo print of the size in millimetres: its shorter
    // side fills the print's shorter side, the longer one is cut to the
    // print or follows the photo.
    static void setPrintSize(QImage& image, const QSizeF& millimetres);
    static void takeFrom(const QImage& source, QImage& image);

private:
    static void set(QImage& image, int dotsPerMetreX, int dotsPerMetreY);
};
