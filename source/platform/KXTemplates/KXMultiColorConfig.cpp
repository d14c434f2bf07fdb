/*
 * Builds the fixed lists of colour schemes and recolours images pixel by pixel.
 */
#include "KXMultiColorConfig.h"

#include <QColor>
#include <QImage>

QList<KXMultiColorConfig> KXMultiColorConfig::configurations2021()
{
    QList<KXMultiColorConfig> configurations;
    // Six schemes, hues 0 to 300, all faded by 30.
    for (int hue = 0; hue < 360; hue += 60)
        configurations << KXMultiColorConfig(hue, 30, true);
    return configurations;
}

QList<KXMultiColorConfig> KXMultiColorConfig::classicalConfigurations()
{
    QList<KXMultiColorConfig> configurations;
    for (int hue : {0, 120, 240})
        configurations << KXMultiColorConfig(hue, 0, true) << KXMultiColorConfig(hue, 60, true);
    return configurations;
}

QImage KXMultiColorConfig::convertImage(const QImage& image) const
{
    if (image.isNull() || !myValid)
        return image;
    // Four bytes per pixel let a scan line be read as QRgb; transparency is lost.
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    const double fade = qBound(0, myFading, 100) / 100.0;
    // The double modulo brings negative hues into 0..359, so -60 becomes 300.
    const int hue = ((myHue % 360) + 360) % 360;
    for (int y = 0; y < converted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(converted.scanLine(y));
        for (int x = 0; x < converted.width(); ++x) {
            // The grey value becomes the brightness: black stays black, white turns into the full
            // hue.
            const QColor tinted = QColor::fromHsv(hue, 255, qGray(line[x]));
            // With fading 60, channel 0 becomes 153 and 255 stays 255.
            const auto faded = [fade](int channel) { return qRound(channel + (255 - channel) * fade); };
            line[x] = qRgb(faded(tinted.red()), faded(tinted.green()), faded(tinted.blue()));
        }
    }
    return converted;
}
