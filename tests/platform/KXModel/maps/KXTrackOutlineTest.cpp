#include "KXGpxTrackRendererOsm.h"
#include "KXOsmMercator.h"
#include "KXTrackOutline.h"
#include "KXTrackOutlineCache.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace {
// A section around Cologne, and the track shapes a recording gives.
const KXGeoPosition origin(50.93, 6.95);

enum class Shape { JitteredWalk, Zigzag, Pauses, Loop };

QList<KXGeoPosition> recording(Shape shape, int count)
{
    std::mt19937 random(int(shape) + 7);
    std::normal_distribution<double> jitter(0.0, 0.00002);
    QList<KXGeoPosition> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        double lat = origin.latitude();
        double lon = origin.longitude();
        switch (shape) {
        case Shape::JitteredWalk:
            lat += 0.05 * t + 0.01 * std::sin(t * 40);
            lon += 0.08 * t;
            break;
        case Shape::Zigzag:
            lat += 0.02 * ((i / 50) % 2 ? (i % 50) / 50.0 : 1.0 - (i % 50) / 50.0);
            lon += 0.1 * t;
            break;
        case Shape::Pauses:
            // Long stretches on one spot between short walks.
            lat += 0.04 * std::floor(t * 10) / 10 + 0.004 * std::fmod(t * 10, 1.0) * (std::fmod(t * 10, 1.0) > 0.8);
            lon += 0.06 * t;
            break;
        case Shape::Loop:
            lat += 0.03 * std::sin(2 * M_PI * t);
            lon += 0.05 * std::cos(2 * M_PI * t) - 0.05;
            break;
        }
        points << KXGeoPosition(lat + jitter(random), lon + jitter(random));
    }
    return points;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t = length > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / length, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::sqrt(QPointF::dotProduct(d, d));
}

// The distance from p to the segments of the line from index "from" to "to".
double distanceToPart(const QPointF& p, const QPolygonF& line, int from, int to)
{
    if (from >= to)
        return std::hypot(p.x() - line.at(from).x(), p.y() - line.at(from).y());
    double nearest = std::numeric_limits<double>::max();
    for (int i = from; i < to; ++i)
        nearest = qMin(nearest, distanceToSegment(p, line.at(i), line.at(i + 1)));
    return nearest;
}

QPolygonF fullLine(const QList<KXGeoPosition>& points)
{
    QPolygonF line;
    for (const KXGeoPosition& point : points)
        line << KXOsmMercator::toUnit(point);
    return line;
}

struct OutlineCase
{
    Shape shape;
    // Pixels across the section's width of 0.15 degrees.
    double pixels;
};

void PrintTo(const OutlineCase& c, std::ostream* os)
{
    static const char* const names[] = {"jittered walk", "zigzag", "pauses", "loop"};
    *os << names[int(c.shape)] << " at " << c.pixels << " pixels";
}

class TrackOutline : public ::testing::TestWithParam<OutlineCase>
{
};
}

// However a recording wanders, its outline keeps within the tolerance of
// the full line both ways (no point of either farther from the other), and
// at a pixel of a page-sized map it keeps a small part of the points.
TEST_P(TrackOutline, StaysWithinTheToleranceOfTheFullLine)
{
    const QList<KXGeoPosition> points = recording(GetParam().shape, 20000);
    const QPolygonF full = fullLine(points);
    const double unitWidth =
        KXOsmMercator::toUnit(KXGeoPosition(0, 0.15)).x() - KXOsmMercator::toUnit(KXGeoPosition(0, 0)).x();
    const double pixel = unitWidth / GetParam().pixels;

    const QPolygonF outline = KXTrackOutline::simplified(points, pixel);

    ASSERT_GE(outline.size(), 2);
    EXPECT_EQ(outline.first(), full.first());
    EXPECT_EQ(outline.last(), full.last());
    // At the size of a page most points go; at ten times that the
    // receiver's jitter is a pixel and keeps many.
    EXPECT_LT(outline.size(), GetParam().pixels < 1000 ? full.size() / 4 : full.size());
    // Each point of the outline is one of the full line's; the part of the
    // full line between two of them is the one their segment stands for.
    QVector<int> at;
    for (int i = 0; i < full.size() && at.size() < outline.size(); ++i) {
        if (full.at(i) == outline.at(at.size()))
            at << i;
    }
    ASSERT_EQ(at.size(), outline.size());
    at.last() = full.size() - 1;
    for (int k = 0; k + 1 < outline.size(); ++k) {
        for (int i = at.at(k); i <= at.at(k + 1); ++i)
            ASSERT_LE(distanceToPart(full.at(i), outline, qMax(0, k - 1), qMin(outline.size() - 1, k + 2)),
                      pixel * 1.0001);
        for (double t : {0.25, 0.5, 0.75})
            ASSERT_LE(distanceToPart(outline.at(k) + t * (outline.at(k + 1) - outline.at(k)), full, at.at(k),
                                     at.at(k + 1)),
                      pixel * 1.0001);
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, TrackOutline,
                         ::testing::Values(OutlineCase{Shape::JitteredWalk, 800}, OutlineCase{Shape::Zigzag, 800},
                                           OutlineCase{Shape::Pauses, 800}, OutlineCase{Shape::Loop, 800},
                                           OutlineCase{Shape::JitteredWalk, 8000}, OutlineCase{Shape::Loop, 8000}));

// A long track drawn as the page canvas draws it: the first paint at a new
// zoom asks for its outline aside and says it is not complete; once the
// outline is there the track is drawn as its full line would be, within
// the anti-aliasing of a pixel.
TEST(TrackOutlineDrawing, TheCanvasDrawsTheOutlineOnceMadeAsTheFullLineWouldBeDrawn)
{
    KXTrackOutlineCache::instance()->forget();
    const QList<KXGeoPosition> points = recording(Shape::JitteredWalk, 200000);
    KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
    configuration.setMarkerShape(KXGPXMarkerNone);
    configuration.setLineWidth(KXDistance(1));
    const KXGPXTrackSelection selection(KXGPXConfiguredTrackList()
                                        << KXGPXConfiguredTrack(KXGPXTrack("Lang", points), configuration));
    const QRectF unit = KXOsmMercator::toUnit(KXGeoPositionRect(KXGeoPosition(51.0, 6.9), KXGeoPosition(50.9, 7.07)));
    const QRectF target(0, 0, 600, 400);
    const auto paint = [&](bool wait, bool* pending) {
        QImage image(target.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const KXGpxTrackRendererOsm tracks(selection, unit, target, 1.0, wait);
        tracks.renderWith(painter);
        *pending = tracks.outlinesPending();
        return image;
    };
    QSignalSpy ready(KXTrackOutlineCache::instance(), &KXTrackOutlineCache::outlineReady);

    bool pending = false;
    paint(false, &pending);
    EXPECT_TRUE(pending);
    ASSERT_TRUE(ready.wait(20000));
    const QImage drawn = paint(false, &pending);
    EXPECT_FALSE(pending);

    QImage full(target.size().toSize(), QImage::Format_ARGB32);
    full.fill(Qt::white);
    {
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(configuration.lineColor(), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF line;
        for (const KXGeoPosition& point : points)
            line << KXOsmMercator::toTarget(point, unit, target);
        painter.drawPolyline(line);
    }
    int inked = 0;
    int apart = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const bool fullInk = qGray(full.pixel(x, y)) < 200;
            const bool drawnInk = qGray(drawn.pixel(x, y)) < 200;
            inked += fullInk;
            // Ink of the one with no ink of the other anywhere in the pixels around.
            if (fullInk != drawnInk) {
                const QImage& other = fullInk ? drawn : full;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = other.valid(x + dx, y + dy) && qGray(other.pixel(x + dx, y + dy)) < 250;
                apart += !near;
            }
        }
    }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(apart, 0);
}
