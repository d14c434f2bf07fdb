#include "KXPhotoQuality.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace {
// Detail beyond the grain (standard deviation of the Laplacian) relative to
// the brightness spread at which a photo counts as half sharp: a scene of
// fine detail lies far above, its copy blurred by a few pixels far below.
const double HALF_SHARP_DETAIL = 0.12;
// Mean brightness (0..255) of a well exposed photo, and the distances below
// and above it at which the brightness alone makes the photo worthless
// (a photo too bright has lost more: its light parts are gone). A bright
// scene (a sunny sky over light ground) lies a little above the middle
// without having lost anything, and shot again a stop darker it looks
// worse, not better: up to GOOD_BRIGHTNESS_UP_TO a photo counts as well
// exposed as at the middle; brighter still, it is worthless at the same
// brightness as before.
const double GOOD_BRIGHTNESS = 120.0;
const double GOOD_BRIGHTNESS_UP_TO = 145.0;
const double WORTHLESS_DARKER = 110.0;
const double WORTHLESS_BRIGHTER = 95.0 - (GOOD_BRIGHTNESS_UP_TO - GOOD_BRIGHTNESS);
// Brightness at or above which a pixel is burnt out (also when two of its
// channels are), at or below which black.
const int BURNT = 250;
const int BLACK = 6;
// Shares of burnt-out and of black pixels that a good photo may have.
const double ALLOWED_BURNT = 0.03;
const double ALLOWED_BLACK = 0.08;
// Grain relative to the brightness spread at which a photo counts as half spoilt.
const double HALF_SPOILT_GRAIN = 0.08;
// Brightness spread (standard deviation) of a photo of full contrast.
const double FULL_CONTRAST_DEVIATION = 64.0;
// Mean saturation (0..255) of a photo of full colour.
const double FULL_COLOUR_SATURATION = 160.0;
const int HUE_BINS = 12;

double clamped(double value)
{
    return std::isfinite(value) ? std::max(0.0, std::min(1.0, value)) : 0.0;
}

float rating(double share)
{
    return float(std::max(-1.0, std::min(1.0, 2.0 * clamped(share) - 1.0)));
}

// The hue in degrees (0..359) of a colour that is not grey.
int hueOf(int red, int green, int blue, int high, int low)
{
    const double range = high - low;
    double hue = high == red     ? 60.0 * (green - blue) / range
                 : high == green ? 120.0 + 60.0 * (blue - red) / range
                                 : 240.0 + 60.0 * (red - green) / range;
    if (hue < 0.0)
        hue += 360.0;
    return std::min(359, int(hue));
}

struct Luma
{
    int width = 0;
    int height = 0;
    std::vector<float> values;
    float at(int x, int y) const { return values[size_t(y) * size_t(width) + size_t(x)]; }
};

Luma lumaOf(const QImage& image)
{
    Luma luma;
    luma.width = image.width();
    luma.height = image.height();
    luma.values.resize(size_t(luma.width) * size_t(luma.height));
    for (int y = 0; y < luma.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < luma.width; ++x)
            luma.values[size_t(y) * size_t(luma.width) + size_t(x)] =
                float(0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]));
    }
    return luma;
}

// The grain's standard deviation: the median response of a mask that
// cancels every plane and ramp, read where most pixels are (not at edges).
double grainOf(const Luma& l)
{
    std::vector<float> responses;
    responses.reserve(size_t(l.width) * size_t(l.height) / 4);
    for (int y = 1; y + 1 < l.height; y += 2) {
        for (int x = 1; x + 1 < l.width; x += 2) {
            const float r = 4 * l.at(x, y) - 2 * (l.at(x - 1, y) + l.at(x + 1, y) + l.at(x, y - 1) + l.at(x, y + 1))
                            + l.at(x - 1, y - 1) + l.at(x + 1, y - 1) + l.at(x - 1, y + 1) + l.at(x + 1, y + 1);
            responses.push_back(std::abs(r));
        }
    }
    if (responses.empty())
        return 0.0;
    auto middle = responses.begin() + std::ptrdiff_t(responses.size() / 2);
    std::nth_element(responses.begin(), middle, responses.end());
    // The mask's weights have a norm of 6; 1.4826 turns a median of absolute values into a deviation.
    return 1.4826 * double(*middle) / 6.0;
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
    QImage analysed = image;
    if (std::max(image.width(), image.height()) > ANALYSED_SIDE)
        analysed = image.scaled(ANALYSED_SIDE, ANALYSED_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    analysed = analysed.convertToFormat(QImage::Format_RGB32);
    QImage small = analysed;
    if (std::max(analysed.width(), analysed.height()) > MEASURED_SIDE)
        small = analysed.scaled(MEASURED_SIDE, MEASURED_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Detail and grain on the larger copy.
    const Luma luma = lumaOf(analysed);
    double sum = 0.0;
    double squares = 0.0;
    for (float v : luma.values) {
        sum += v;
        squares += double(v) * v;
    }
    const double count = std::max<double>(1.0, double(luma.values.size()));
    const double spread = std::sqrt(std::max(0.0, squares / count - (sum / count) * (sum / count)));
    double laplacianSum = 0.0;
    double laplacianSquares = 0.0;
    double centreSquares = 0.0;
    int inner = 0;
    int centre = 0;
    for (int y = 1; y + 1 < luma.height; ++y) {
        const bool middleRow = 3 * y >= luma.height && 3 * y < 2 * luma.height;
        for (int x = 1; x + 1 < luma.width; ++x) {
            const double l =
                4.0 * luma.at(x, y) - luma.at(x - 1, y) - luma.at(x + 1, y) - luma.at(x, y - 1) - luma.at(x, y + 1);
            laplacianSum += l;
            laplacianSquares += l * l;
            ++inner;
            if (middleRow && 3 * x >= luma.width && 3 * x < 2 * luma.width) {
                centreSquares += l * l;
                ++centre;
            }
        }
    }
    const double grain = grainOf(luma);
    if (inner > 0) {
        const double mean = laplacianSum / inner;
        const double variance = laplacianSquares / inner - mean * mean;
        // The Laplacian of the grain alone has 20 times its variance.
        const double detail = std::sqrt(std::max(0.0, variance - 20.0 * grain * grain));
        const double relative = detail / std::max(spread, 4.0);
        quality.mySharpness = relative / (relative + HALF_SHARP_DETAIL);
        const double everywhere = laplacianSquares / inner;
        const double middle = centre > 0 ? centreSquares / centre : 0.0;
        quality.myEmphasis = everywhere > 0.0 ? middle / (middle + everywhere) : 0.5;
    }
    const double grainShare = grain / std::max(spread, 1.0) / HALF_SPOILT_GRAIN;
    quality.myNoise = 1.0 / (1.0 + grainShare * grainShare);

    // Brightness and colours on the smaller copy.
    const int w = small.width();
    const int h = small.height();
    double brightness = 0.0;
    double brightnessSquares = 0.0;
    double saturation = 0.0;
    int burnt = 0;
    int black = 0;
    std::vector<double> hues(HUE_BINS, 0.0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int red = qRed(line[x]);
            const int green = qGreen(line[x]);
            const int blue = qBlue(line[x]);
            const double value = 0.299 * red + 0.587 * green + 0.114 * blue;
            brightness += value;
            brightnessSquares += value * value;
            const int burntChannels = (red >= BURNT) + (green >= BURNT) + (blue >= BURNT);
            burnt += value >= BURNT || burntChannels >= 2 ? 1 : 0;
            black += value <= BLACK ? 1 : 0;
            const int high = std::max({red, green, blue});
            const int low = std::min({red, green, blue});
            const double s = high > 0 ? 255.0 * (high - low) / high : 0.0;
            saturation += s;
            if (high > low)
                hues[size_t(hueOf(red, green, blue, high, low) * HUE_BINS / 360) % HUE_BINS] += s;
        }
    }
    const double pixels = std::max(1.0, double(w) * double(h));
    const double meanBrightness = brightness / pixels;
    const double brightnessSpread =
        std::sqrt(std::max(0.0, brightnessSquares / pixels - meanBrightness * meanBrightness));
    const double off = meanBrightness < GOOD_BRIGHTNESS
                           ? (GOOD_BRIGHTNESS - meanBrightness) / WORTHLESS_DARKER
                           : std::max(0.0, meanBrightness - GOOD_BRIGHTNESS_UP_TO) / WORTHLESS_BRIGHTER;
    const double burntShare = burnt / pixels;
    const double blackShare = black / pixels;
    quality.myExposure = clamped(1.0 - off * off) * clamped(1.0 - 2.0 * std::max(0.0, burntShare - ALLOWED_BURNT))
                         * clamped(1.0 - 1.5 * std::max(0.0, blackShare - ALLOWED_BLACK));
    quality.myContrast = clamped(brightnessSpread / FULL_CONTRAST_DEVIATION);
    quality.myColourfulness = clamped(saturation / pixels / FULL_COLOUR_SATURATION);
    const double allHues = std::accumulate(hues.begin(), hues.end(), 0.0);
    std::sort(hues.begin(), hues.end(), std::greater<double>());
    // Three neighbouring hue ranges of twelve hold a quarter of an even spread.
    quality.myHarmony = allHues > 0.0 ? clamped(((hues[0] + hues[1] + hues[2]) / allHues - 0.25) / 0.75) : 0.5;
    return quality;
}

KXPhotoQuality KXPhotoQuality::measureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && std::max(full.width(), full.height()) > ANALYSED_SIDE)
        reader.setScaledSize(full.scaled(ANALYSED_SIDE, ANALYSED_SIDE, Qt::KeepAspectRatio));
    KXPhotoQuality quality = measure(reader.read());
    if (quality.isValid() && full.isValid()) {
        quality.myWidth = full.width();
        quality.myHeight = full.height();
    }
    return quality;
}

double KXPhotoQuality::clarity() const
{
    if (!myValid)
        return 0.0;
    return std::pow(mySharpness, 0.7) * std::pow(myExposure, 1.3) * std::pow(myNoise, 0.5);
}

double KXPhotoQuality::aestheticsScore() const
{
    if (!myValid)
        return 0.0;
    // A photo that did not come out is poor however colourful; among the
    // ones that did, contrast and colour make the difference.
    return clamped(clarity() * (0.75 + 0.125 * myContrast + 0.125 * myColourfulness));
}

KXAestheticRatings KXPhotoQuality::ratings() const
{
    KXAestheticRatings r;
    if (!myValid)
        return r;
    r.colorHarmony = rating(myHarmony);
    r.depthOfField = rating(mySharpness);
    r.goodLighting = rating(myExposure);
    r.interestingContent = rating(0.6 * clarity() + 0.2 * myColourfulness + 0.2 * myContrast);
    r.objectEmphasis = rating(myEmphasis);
    r.vividColors = rating(myColourfulness);
    return r;
}
