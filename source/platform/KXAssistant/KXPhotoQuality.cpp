#include "KXPhotoQuality.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Mean absolute Laplacian (brightness 0..255) at which a photo counts as
// half sharp; a smooth gradient stays near 0, a detailed scene far above.
const double HALF_SHARP_LAPLACIAN = 6.0;
// Brightness spread (standard deviation) of a photo of full contrast.
const double FULL_CONTRAST_DEVIATION = 64.0;
// Mean saturation (0..255) of a photo of full colour.
const double FULL_COLOUR_SATURATION = 160.0;

double clamped(double value)
{
    return std::max(0.0, std::min(1.0, value));
}
}

KXPhotoQuality KXPhotoQuality::measure(const QImage& image)
{
    KXPhotoQuality quality;
    if (image.isNull())
        return quality;
    quality.myValid = true;
    quality.myWidth = image.width();
    quality.myHeight = image.height();
    QImage small = image;
    if (std::max(image.width(), image.height()) > MEASURED_SIDE)
        small = image.scaled(MEASURED_SIDE, MEASURED_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    small = small.convertToFormat(QImage::Format_RGB32);
    const int w = small.width();
    const int h = small.height();
    std::vector<double> luma(size_t(w) * size_t(h));
    double sum = 0.0;
    double saturation = 0.0;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = line[x];
            const double value = 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
            luma[size_t(y) * size_t(w) + size_t(x)] = value;
            sum += value;
            const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            saturation += high > 0 ? 255.0 * (high - low) / high : 0.0;
        }
    }
    const double count = double(w) * double(h);
    const double mean = sum / count;
    double spread = 0.0;
    for (double value : luma)
        spread += (value - mean) * (value - mean);
    double laplacian = 0.0;
    int inner = 0;
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            laplacian += std::abs(4 * luma[at] - luma[at - 1] - luma[at + 1] - luma[at - size_t(w)] - luma[at + size_t(w)]);
            ++inner;
        }
    }
    const double edge = inner > 0 ? laplacian / inner : 0.0;
    quality.mySharpness = edge / (edge + HALF_SHARP_LAPLACIAN);
    quality.myContrast = clamped(std::sqrt(spread / count) / FULL_CONTRAST_DEVIATION);
    quality.myExposure = clamped(1.0 - std::abs(mean - 128.0) / 128.0);
    quality.myColourfulness = clamped(saturation / count / FULL_COLOUR_SATURATION);
    return quality;
}

KXPhotoQuality KXPhotoQuality::measureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && std::max(full.width(), full.height()) > MEASURED_SIDE)
        reader.setScaledSize(full.scaled(MEASURED_SIDE, MEASURED_SIDE, Qt::KeepAspectRatio));
    KXPhotoQuality quality = measure(reader.read());
    if (quality.isValid() && full.isValid()) {
        quality.myWidth = full.width();
        quality.myHeight = full.height();
    }
    return quality;
}

double KXPhotoQuality::aestheticsScore() const
{
    if (!myValid)
        return 0.0;
    // Sharpness weighs most: a blurred photo is the first one to leave out.
    return 0.4 * mySharpness + 0.25 * myContrast + 0.2 * myExposure + 0.15 * myColourfulness;
}
