/*
 * Looks for the first pixel that is not fully opaque and stops there.
 */
#include "KXImageTester.h"

bool KXImageTester::imageContainsAlphaInformation(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return false;
    // One common 32-bit layout lets the loop read QRgb values whatever the source format was.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}
