#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

// Pictures of the kind a person takes on a trip, made for tests: a scene
// of one day (the day's sky, light and ground, a horizon, buildings, trees
// and people, textured ground and sensor grain), and the same moment shot
// again as it goes wrong: blurred (camera moved), far too dark or too
// bright (wrong exposure), grainy, or framed a little differently.
namespace KXScenePictures {

// The light of one day: every scene of the day shares it.
struct Day
{
    QColor skyTop;
    QColor skyBottom;
    QColor ground;
};

inline Day dayOf(unsigned seed)
{
    std::mt19937 random(seed * 7919u + 17u);
    std::uniform_int_distribution<int> hue(0, 359);
    std::uniform_int_distribution<int> part(0, 99);
    const int skyHue = 190 + part(random) % 40;
    return Day{QColor::fromHsv(skyHue, 120 + part(random), 170 + part(random) / 2),
               QColor::fromHsv(skyHue, 30 + part(random) / 2, 220 + part(random) / 4),
               QColor::fromHsv(hue(random) % 120, 90 + part(random), 90 + part(random))};
}

// Adds grain of the given spread to every pixel (a sensor's noise).
inline QImage noisy(const QImage& picture, double sigma, unsigned seed)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::mt19937 random(seed);
    // The sum of four bytes of one draw is close to normal: mean 510, spread 147.8.
    const double scale = sigma / 147.8;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const unsigned bits = random();
            const int n = int(std::lround(((bits & 255) + ((bits >> 8) & 255) + ((bits >> 16) & 255) + (bits >> 24) - 510.0)
                                          * scale));
            const auto add = [n](int value) { return std::clamp(value + n, 0, 255); };
            line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
        }
    }
    return image;
}

// One scene of the day: the seed decides where the horizon lies and what
// stands on the ground.
inline QImage scene(const Day& day, unsigned seed, const QSize& size = QSize(2000, 1500))
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    QImage image(size, QImage::Format_RGB32);
    const double w = size.width();
    const double h = size.height();
    const double horizon = h * (0.3 + 0.4 * share(random));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, day.skyTop);
    sky.setColorAt(1, day.skyBottom);
    painter.fillRect(QRectF(0, 0, w, horizon), sky);
    QLinearGradient ground(0, horizon, 0, h);
    ground.setColorAt(0, day.ground.lighter(115));
    ground.setColorAt(1, day.ground.darker(140));
    painter.fillRect(QRectF(0, horizon, w, h - horizon), ground);
    painter.setPen(Qt::NoPen);
    // Clouds.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawEllipse(QRectF(share(random) * w, share(random) * horizon * 0.6, w * 0.25, h * 0.06));
    }
    // Buildings with windows, trees and people on the horizon and ground.
    const int things = 5 + int(share(random) * 5);
    for (int i = 0; i < things; ++i) {
        const QColor colour = QColor::fromHsv(int(share(random) * 360), 60 + int(share(random) * 150),
                                              60 + int(share(random) * 170));
        const double x = share(random) * w * 0.9;
        const int kind = int(share(random) * 3);
        if (kind == 0) {
            const double bw = w * (0.08 + 0.12 * share(random));
            const double bh = h * (0.15 + 0.3 * share(random));
            const QRectF building(x, horizon - bh, bw, bh + h * 0.02);
            painter.setBrush(colour);
            painter.drawRect(building);
            painter.setBrush(colour.darker(220));
            for (double wy = building.top() + bh * 0.08; wy < horizon - bh * 0.1; wy += bh * 0.15)
                for (double wx = building.left() + bw * 0.1; wx < building.right() - bw * 0.15; wx += bw * 0.22)
                    painter.drawRect(QRectF(wx, wy, bw * 0.12, bh * 0.07));
        } else if (kind == 1) {
            const double r = w * (0.04 + 0.06 * share(random));
            painter.setBrush(QColor(90, 60, 30));
            painter.drawRect(QRectF(x + r * 0.8, horizon - r * 0.6, r * 0.4, r * 1.2));
            painter.setBrush(QColor::fromHsv(80 + int(share(random) * 60), 150, 60 + int(share(random) * 80)));
            painter.drawEllipse(QRectF(x, horizon - r * 2.2, r * 2, r * 2));
        } else {
            const double ph = h * (0.12 + 0.2 * share(random));
            const double y = horizon + share(random) * (h - horizon) * 0.5;
            painter.setBrush(colour);
            painter.drawRoundedRect(QRectF(x, y, ph * 0.3, ph * 0.7), ph * 0.1, ph * 0.1);
            painter.setBrush(QColor(225, 180, 150));
            painter.drawEllipse(QRectF(x + ph * 0.05, y - ph * 0.22, ph * 0.2, ph * 0.22));
        }
    }
    // Fine texture on the ground: stones and grass.
    for (int i = 0; i < 1500; ++i) {
        const double y = horizon + share(random) * (h - horizon);
        const double d = 2.0 + 6.0 * (y - horizon) / (h - horizon);
        painter.setBrush(share(random) < 0.5 ? day.ground.darker(130 + int(share(random) * 60))
                                             : day.ground.lighter(120 + int(share(random) * 40)));
        painter.drawEllipse(QRectF(share(random) * w, y, d * 1.6, d));
    }
    painter.end();
    return noisy(image, 3.0, seed + 1);
}

// A blur of about the given radius (three box passes, close to a Gaussian
// of that spread): the camera moved or focused elsewhere.
inline QImage blurred(const QImage& picture, int radius)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (radius < 1)
        return image;
    const int w = image.width();
    const int h = image.height();
    // Three channels as planes of integers, blurred along rows, then columns.
    std::vector<int> planes[3];
    for (auto& plane : planes)
        plane.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            planes[0][at] = qRed(line[x]);
            planes[1][at] = qGreen(line[x]);
            planes[2][at] = qBlue(line[x]);
        }
    }
    const int box = std::max(1, int(std::lround(std::sqrt(4.0 * radius * radius + 1.0)))) | 1;
    const int half = box / 2;
    std::vector<int> line(size_t(std::max(w, h)));
    const auto pass = [&](std::vector<int>& plane, int length, int lines, size_t step, size_t lineStep) {
        for (int l = 0; l < lines; ++l) {
            int* first = plane.data() + size_t(l) * lineStep;
            const auto at = [&](int i) { return first[size_t(std::clamp(i, 0, length - 1)) * step]; };
            int sum = 0;
            for (int i = -half; i <= half; ++i)
                sum += at(i);
            for (int i = 0; i < length; ++i) {
                line[size_t(i)] = sum / box;
                sum += at(i + half + 1) - at(i - half);
            }
            for (int i = 0; i < length; ++i)
                first[size_t(i) * step] = line[size_t(i)];
        }
    };
    for (auto& plane : planes) {
        for (int i = 0; i < 3; ++i) {
            pass(plane, w, h, 1, size_t(w));
            pass(plane, h, w, size_t(w), 1);
        }
    }
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            out[x] = qRgb(planes[0][at], planes[1][at], planes[2][at]);
        }
    }
    return image;
}

// The same moment exposed by the given stops more (positive, bright parts
// burn out) or less (negative): the light is scaled, then the sensor's
// grain, which a dark shot shows strongly.
inline QImage exposed(const QImage& picture, double stops, unsigned seed = 5)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const double factor = std::pow(2.0, stops);
    std::array<int, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double linear = std::pow(v / 255.0, 2.2) * factor;
        table[size_t(v)] = std::clamp(int(std::lround(255.0 * std::pow(std::min(1.0, linear), 1.0 / 2.2))), 0, 255);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(table[size_t(qRed(line[x]))], table[size_t(qGreen(line[x]))], table[size_t(qBlue(line[x]))]);
    }
    return stops < 0 ? noisy(image, 2.5, seed) : image;
}

// The same moment framed a little differently: the share of the width and
// height cut away at the left and top, the rest at the full size again.
inline QImage reframed(const QImage& picture, double share)
{
    const QRect kept(int(picture.width() * share), int(picture.height() * share),
                     int(picture.width() * (1.0 - share)), int(picture.height() * (1.0 - share)));
    return picture.copy(kept).scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}
