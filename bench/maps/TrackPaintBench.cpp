// A tile map of a page's size (1200 × 900 pixels) whose eight tracks hold
// 500,000 points each, painted as the page canvas paints it (its plain
// background, the cropping, the tracks): the paint once the tracks'
// outlines are at hand, and the first paint at a new zoom, which asks for
// them aside and draws without them. Floor in the same run: stroking, per
// track, a line across the map with one point per pixel of its width (the
// least a drawing of a line over the map does). The outlines' making on
// the worker threads against one pass projecting every point onto the
// tiles' square. Without --check the paint through every point (as it was
// drawn before) is measured once, for comparison.
//
//   QT_QPA_PLATFORM=offscreen track_paint_bench [--repetitions <n>] [--check]
//
// --check: tracks of 125,000 points, three runs; exits with 1 when a median
// ratio exceeds three times its goal.

#include "BenchClock.h"
#include "BenchOptions.h"
#include "Samples.h"

#include "KXGpxTrackRendererOsm.h"
#include "KXMapAreaPainter.h"
#include "KXOsmMercator.h"
#include "KXTrackOutline.h"
#include "KXTrackOutlineCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QTextStream>

#include <cmath>
#include <random>

namespace {
const double PAINT_GOAL = 3.0;
const double MAKING_GOAL = 3.0;
const int TRACKS = 8;
const QSize CANVAS(1200, 900);

// A day's walk recorded at a high rate: a wandering line with the jitter
// of the receiver.
QList<KXGeoPosition> walk(int track, int count)
{
    std::mt19937 random(track + 1);
    std::normal_distribution<double> jitter(0.0, 0.00002);
    QList<KXGeoPosition> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        points << KXGeoPosition(50.9 + 0.01 * track + 0.03 * t + 0.01 * std::sin(t * 60 + track) + jitter(random),
                                6.85 + 0.2 * t + jitter(random));
    }
    return points;
}

KXGPXTrackSelection selectionOf(int points)
{
    KXGPXConfiguredTrackList tracks;
    for (int track = 0; track < TRACKS; ++track)
        tracks << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Tag %1").arg(track), walk(track, points)));
    // Cropped, as a map of a hike usually is.
    return KXGPXTrackSelection(tracks, 128);
}

QRectF section()
{
    return KXOsmMercator::toUnit(KXGeoPositionRect(KXGeoPosition(51.02, 6.8), KXGeoPosition(50.86, 7.1)));
}

// What the canvas does for a tile map without its tiles.
double paintMs(const KXGPXTrackSelection& selection, const QRectF& unit, bool* pending)
{
    QImage image(CANVAS, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&image);
    const QRectF rect(0, 0, CANVAS.width(), CANVAS.height());
    KXMapAreaPainter::paintPlain(painter, rect, unit);
    const KXGpxTrackRendererOsm tracks(selection, unit, rect, 1.0, false);
    tracks.crop(painter);
    tracks.renderWith(painter);
    painter.end();
    *pending = tracks.outlinesPending();
    return msSince(clock);
}

double floorMs(const KXGPXTrackSelection& selection)
{
    QImage image(CANVAS, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const KXGPXConfiguredTrack& track : selection.tracks()) {
        painter.setPen(QPen(track.configuration().lineColor(), track.configuration().lineWidth().value(),
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF line;
        for (int x = 0; x < CANVAS.width(); ++x)
            line << QPointF(x, CANVAS.height() / 2 + 100 * std::sin(x / 40.0));
        painter.drawPolyline(line);
    }
    return msSince(clock);
}

volatile double theSum = 0;

double projectionMs(const KXGPXTrackSelection& selection)
{
    QElapsedTimer clock;
    clock.start();
    double sum = 0;
    for (const KXGPXConfiguredTrack& track : selection.tracks()) {
        for (const KXGeoPosition& point : track.track().points())
            sum += KXOsmMercator::toUnit(point).x();
    }
    theSum = sum;
    return msSince(clock);
}

// The paint through every point, as the canvas drew before the outlines.
double everyPointMs(const KXGPXTrackSelection& selection, const QRectF& unit)
{
    QImage image(CANVAS, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0, 0, CANVAS.width(), CANVAS.height());
    for (const KXGPXConfiguredTrack& track : selection.tracks()) {
        QPainterPath path;
        for (const KXGeoPosition& point : track.track().points()) {
            const QPointF at = KXOsmMercator::toTarget(point, unit, rect);
            path.elementCount() ? path.lineTo(at) : path.moveTo(at);
        }
        painter.setPen(QPen(track.configuration().lineColor(), track.configuration().lineWidth().value()));
        painter.drawPath(path);
    }
    return msSince(clock);
}
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchOptions options(&parser);
    options.addRepetitions();
    options.addCheck(QStringLiteral("Short run (tracks of 125,000 points); fails beyond three times a goal."));
    parser.process(application);

    const int points = options.checking() ? 125000 : 500000;
    QTextStream out(stdout);
    out << "track_paint_bench, load " << loadAverage() << ", " << options.repetitions() << " runs, " << TRACKS
        << " tracks of " << points << " points on " << CANVAS.width() << " x " << CANVAS.height() << "\n";
    const KXGPXTrackSelection selection = selectionOf(points);
    KXTrackOutlineCache* cache = KXTrackOutlineCache::instance();
    Samples floor, first, atHand, firstRatio, atHandRatio, projection, making, makingRatio;
    for (int run = 0; run < options.repetitions(); ++run) {
        cache->forget();
        // Each run a little farther in: a zoom of its own.
        const QRectF unit = section().adjusted(0, 0, -section().width() * run / 7.0, -section().height() * run / 7.0);
        const double floorRun = floorMs(selection);
        bool pending = false;
        QElapsedTimer madeIn;
        madeIn.start();
        const double firstRun = paintMs(selection, unit, &pending);
        // The outlines come one track at a time.
        while (cache->beingMade() > 0) {
            QEventLoop ready;
            QObject::connect(cache, &KXTrackOutlineCache::outlineReady, &ready, &QEventLoop::quit);
            QTimer::singleShot(100, &ready, &QEventLoop::quit);
            ready.exec();
        }
        const double makingRun = msSince(madeIn);
        const double atHandRun = paintMs(selection, unit, &pending);
        const double projectionRun = projectionMs(selection);
        floor.add(floorRun);
        first.add(firstRun);
        atHand.add(atHandRun);
        firstRatio.add(firstRun / floorRun);
        atHandRatio.add(atHandRun / floorRun);
        projection.add(projectionRun);
        making.add(makingRun);
        makingRatio.add(makingRun / projectionRun);
    }
    const bool firstBeyond = firstRatio.median() > 3 * PAINT_GOAL;
    const bool atHandBeyond = atHandRatio.median() > 3 * PAINT_GOAL;
    const bool makingBeyond = makingRatio.median() > 3 * MAKING_GOAL;
    out << "  floor (a line per track, a point per pixel): " << floor.summary(2) << " ms\n"
        << "  paint, outlines at hand: " << atHand.summary(2) << " ms, x floor " << atHandRatio.summary(2)
        << " (goal <= " << PAINT_GOAL << ")" << (atHandBeyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n"
        << "  first paint at a zoom, outlines made aside: " << first.summary(2) << " ms, x floor "
        << firstRatio.summary(2) << " (goal <= " << PAINT_GOAL << ")"
        << (firstBeyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n"
        << "  outlines made aside until all are at hand: " << making.summary(1) << " ms, x projecting every point ("
        << projection.summary(1) << " ms) " << makingRatio.summary(2) << " (goal <= " << MAKING_GOAL << ")"
        << (makingBeyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n";
    if (!options.checking())
        out << "  for comparison, a paint through every point: " << everyPointMs(selection, section()) << " ms\n";
    out.flush();
    return options.checking() && (firstBeyond || atHandBeyond || makingBeyond) ? 1 : 0;
}
