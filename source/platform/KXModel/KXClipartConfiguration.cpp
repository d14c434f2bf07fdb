/*
 * Applies a clipart's colour replacements and mirroring to a picture, working on a converted copy.
 * Colours are matched without their alpha.
 */
#include "KXClipartConfiguration.h"

#include <QHash>

namespace {
const int MIRROR_X = 1;
const int MIRROR_Y = 2;
}

QImage KXClipartConfiguration::appliedTo(const QImage& image) const
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Keys are made opaque to match the lookup below. Each pixel is looked up once, so red to blue
    // and blue to red swap cleanly.
    QHash<QRgb, QRgb> replaced;
    for (auto it = myReplacements.cbegin(); it != myReplacements.cend(); ++it) {
        if (it.value().rgba() != it.key())
            replaced.insert(qRgb(qRed(it.key()), qGreen(it.key()), qBlue(it.key())), it.value().rgb());
    }
    if (!replaced.isEmpty()) {
        for (int y = 0; y < result.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                const auto found = replaced.constFind(line[x] | 0xff000000u);
                if (found != replaced.constEnd())
                    line[x] = (*found & 0x00ffffffu) | (line[x] & 0xff000000u);
            }
        }
    }
    // Mirrored at the X axis turns top and bottom, at the Y axis left and right.
    if (myMirror)
        result = result.mirrored(myMirror & MIRROR_Y, myMirror & MIRROR_X);
    return result;
}
