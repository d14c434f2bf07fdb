/*
 * Finds how far from an edge the first column or row lies in which one colour part reaches a
 * threshold. Both entry points share a single scan and differ only in its direction.
 */
#include "KXImageAnalyzerUtil.h"

namespace {
int part(QRgb pixel, int colourPart)
{
    switch (colourPart) {
    case 0:
        return qRed(pixel);
    case 1:
        return qGreen(pixel);
    case 2:
        return qBlue(pixel);
    default:
        return qAlpha(pixel);
    }
}

int offset(const QImage& source, bool columns, bool fromEnd, int colourPart, int margin, double threshold)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int lines = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    // The threshold is a fraction of the full level: 0.5 asks for 128 or more.
    const int wanted = qRound(threshold * 255);
    for (int i = qMax(0, margin); i < lines; ++i) {
        const int line = fromEnd ? lines - 1 - i : i;
        for (int k = 0; k < length; ++k) {
            const QRgb pixel = columns ? image.pixel(line, k) : image.pixel(k, line);
            if (part(pixel, colourPart) >= wanted)
                return i;
        }
    }
    // Without a match the distance is the full line count.
    return lines;
}
}

int KXImageAnalyzerUtil::horizontalOffset(const QImage& image, bool fromEnd, int colourPart, int margin,
                                          double threshold)
{
    return offset(image, true, fromEnd, colourPart, margin, threshold);
}

int KXImageAnalyzerUtil::verticalOffset(const QImage& image, bool fromEnd, int colourPart, int margin, double threshold)
{
    return offset(image, false, fromEnd, colourPart, margin, threshold);
}
