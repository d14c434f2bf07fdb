// Turning the double pages of a photo book of twelve-megapixel photos on
// the page canvas, at 100 % (photo frames of about 300 × 210 pixels) and at
// 200 % (600 × 420, as every frame is on a screen of device pixel ratio 2):
// each double page the first time, again in the same session, and again
// after a restart (the pictures in memory gone, the desktop's shared
// previews kept), with a heartbeat on the GUI thread every 5 ms.
//
//   page_turn_bench [--photos <folder>] [--repetitions <n>] [--double-pages <n>] [--check]
//
// The photos are the editor benchmark's (written once into the folder);
// the shared previews go to a cache folder of this run, never the user's.
// --check is the short mode of ./test.sh: three runs over six double pages;
// it fails only when a figure exceeds three times its goal.

#include "BenchBook.h"
#include "BenchClock.h"
#include "BenchOptions.h"
#include "Heartbeat.h"
#include "PageTurnCanvas.h"
#include "Samples.h"
#include "SyntheticPhotos.h"

#include "KXAreaFotoAbstract.h"
#include "KXDecorationRegistry.h"
#include "KXModel.h"
#include "KXScene.h"
#include "KXSharedThumbnails.h"
#include "KXThumbnailCache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
const int GIVE_UP_MS = 30000;
// Page units (tenths of a millimetre) on a screen pixel at 100 %.
const qreal UNITS_PER_PIXEL = 6.0;
const double FIRST_PAGE_GOAL = 1.5;
const double SEEN_BEFORE_GOAL_MS = 50;
const double BLOCK_GOAL_MS = 100;
// The check fails beyond this many times a goal: noise stays below it.
const double CHECK_FACTOR = 3;

// What showing the double page's photos cannot do without: decoding each
// at the size it is drawn, one after the other.
double decodePhotosOfMs(const KXScene* scene, int zoom)
{
    const qreal pixelsPerUnit = zoom / 100.0 / UNITS_PER_PIXEL;
    QElapsedTimer clock;
    clock.start();
    for (const KXAreaAbstract* area : scene->areas()) {
        const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
        if (!photo || !photo->hasContent())
            continue;
        QImageReader reader(photo->foto().path());
        const QSize frame = (area->rect().size() * pixelsPerUnit).toSize();
        reader.setScaledSize(reader.size().scaled(frame, Qt::KeepAspectRatioByExpanding));
        reader.read();
    }
    return msSince(clock);
}

struct Turn
{
    double picturesMs = -1;
    double sharpMs = -1;
};

// Turns to the double page and lets the event loop run until its sharp
// pictures are drawn.
Turn turnTo(PageTurnCanvas* canvas, KXScene* scene)
{
    canvas->turnTo(scene);
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (canvas->sharpAtMs() >= 0 || waited.elapsed() > GIVE_UP_MS)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return {canvas->picturesAtMs(), canvas->sharpAtMs()};
}

// The pictures read in the background are all in, the previews written.
void settle()
{
    KXThumbnailCache::instance()->waitUntilIdle();
    QCoreApplication::processEvents();
}

struct ZoomFigures
{
    Samples firstPage;
    Samples firstPageFloor;
    Samples firstPageRatio;
    Samples seenInSession;
    Samples seenAfterRestart;
    Samples sharpAfterRestart;
    Samples block;
};

// One run at one zoom: every double page the first time, again, and again
// after a restart. False when a double page never showed its photos.
bool runOnce(PageTurnCanvas* canvas, const QList<KXScene*>& scenes, int zoom, ZoomFigures* figures)
{
    Heartbeat heartbeat;
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    canvas->turnTo(nullptr);
    canvas->setZoomFactor(zoom);
    settle();
    cache->clear();
    QDir(KXSharedThumbnails::root()).removeRecursively();

    double turnsMs = 0;
    double floorMs = 0;
    for (KXScene* scene : scenes) {
        floorMs += decodePhotosOfMs(scene, zoom);
        heartbeat.resume();
        const Turn turn = turnTo(canvas, scene);
        heartbeat.stop();
        if (turn.sharpMs < 0)
            return false;
        turnsMs += turn.sharpMs;
        settle();
    }
    figures->firstPage.add(turnsMs / scenes.size());
    figures->firstPageFloor.add(floorMs / scenes.size());
    figures->firstPageRatio.add(turnsMs / floorMs);

    const auto turnAll = [&](Samples* pictures, Samples* sharp) {
        double picturesMs = 0;
        double sharpMs = 0;
        for (KXScene* scene : scenes) {
            heartbeat.resume();
            const Turn turn = turnTo(canvas, scene);
            heartbeat.stop();
            if (turn.picturesMs < 0 || turn.sharpMs < 0)
                return false;
            picturesMs += turn.picturesMs;
            sharpMs += turn.sharpMs;
            settle();
        }
        pictures->add(picturesMs / scenes.size());
        if (sharp)
            sharp->add(sharpMs / scenes.size());
        return true;
    };
    if (!turnAll(&figures->seenInSession, nullptr))
        return false;
    canvas->turnTo(nullptr);
    settle();
    cache->clear();
    if (!turnAll(&figures->seenAfterRestart, &figures->sharpAfterRestart))
        return false;
    figures->block.add(heartbeat.longestMs());
    return true;
}
}

int main(int argc, char** argv)
{
    // The shared previews of this run go to a folder of its own.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    BenchOptions shared(&options);
    shared.addPhotos();
    shared.addRepetitions();
    options.addOption({QStringLiteral("double-pages"), QStringLiteral("Double pages turned to in each pass."),
                       QStringLiteral("n"), QStringLiteral("12")});
    shared.addCheck();
    options.process(application);
    const bool checking = shared.checking();
    const int repetitions = shared.repetitions();
    const int doublePages = checking ? 6
                                     : qBound(1, options.value(QStringLiteral("double-pages")).toInt(),
                                              int(BenchBook::DOUBLE_PAGES));
    QTextStream out(stdout);
    out.setCodec("UTF-8");

    const QString loadBefore = loadAverage();
    const QStringList photos =
        SyntheticPhotos::ensure(shared.photos(), doublePages * BenchBook::PHOTOS_PER_DOUBLE_PAGE);
    if (photos.isEmpty()) {
        fprintf(stderr, "The photo files cannot be written.\n");
        return 1;
    }
    KXDecorationRegistry::instance()->init();
    const std::unique_ptr<KXModel> book(BenchBook::create(photos));
    const QList<KXScene*> scenes = book->scenes().mid(0, doublePages);

    // Big enough for the whole double page at 200 %: every frame is drawn.
    PageTurnCanvas canvas;
    canvas.resize(1600, 1150);
    canvas.show();
    QCoreApplication::processEvents();

    const QList<int> zooms{100, 200};
    QVector<ZoomFigures> figures(zooms.size());
    for (int run = 0; run < repetitions; ++run) {
        for (int z = 0; z < zooms.size(); ++z) {
            if (!runOnce(&canvas, scenes, zooms.at(z), &figures[z])) {
                fprintf(stderr, "A double page did not show its photos within %d s.\n", GIVE_UP_MS / 1000);
                return 1;
            }
        }
        out << "run " << run + 1 << " done\n";
        out.flush();
    }

    out << "\n" << doublePages << " double pages of " << BenchBook::PHOTOS_PER_DOUBLE_PAGE << " photos ("
        << SyntheticPhotos::WIDTH << " x " << SyntheticPhotos::HEIGHT << "), " << QThread::idealThreadCount()
        << " cores seen, load " << loadBefore << " before and " << loadAverage() << " after\n";
    out << QStringLiteral("Median (min–max) of %1 runs, each the mean over the turns\n\n").arg(repetitions);
    out << "| Figure | Zoom | Value | Floor | Ratio | Goal |\n|---|---|---|---|---|---|\n";
    bool failed = false;
    const auto row = [&](const QString& name, int zoom, const Samples& value, const QString& floor,
                         const QString& ratio, double goal, double measured, const QString& goalText) {
        out << "| " << name << " | " << zoom << " % | " << value.summary(1) << " ms | " << floor << " | " << ratio
            << " | " << goalText << " |\n";
        if (goal > 0 && measured > goal * CHECK_FACTOR) {
            failed = true;
            fprintf(stderr, "%s at %d %%: %.1f, more than %g times the goal %g\n", qPrintable(name), zoom, measured,
                    CHECK_FACTOR, goal);
        }
    };
    for (int z = 0; z < zooms.size(); ++z) {
        const ZoomFigures& f = figures.at(z);
        const int zoom = zooms.at(z);
        row(QStringLiteral("first double page with photos"), zoom, f.firstPage,
            f.firstPageFloor.summary(1) + QStringLiteral(" ms (decoding its photos at the drawn size, one core)"),
            f.firstPageRatio.summary(2), FIRST_PAGE_GOAL, f.firstPageRatio.median(), QStringLiteral("≤ 1.5 ×"));
        row(QStringLiteral("page seen before drawn with photos, same session"), zoom, f.seenInSession, QString(),
            QString(), SEEN_BEFORE_GOAL_MS, f.seenInSession.median(), QStringLiteral("≤ 50 ms"));
        row(QStringLiteral("page seen before drawn with photos, after a restart"), zoom, f.seenAfterRestart,
            QString(), QString(), SEEN_BEFORE_GOAL_MS, f.seenAfterRestart.median(), QStringLiteral("≤ 50 ms"));
        row(QStringLiteral("page seen before drawn sharp, after a restart"), zoom, f.sharpAfterRestart, QString(),
            QString(), 0, 0, QString());
        row(QStringLiteral("longest block of the GUI thread (heartbeat 5 ms)"), zoom, f.block, QString(), QString(),
            BLOCK_GOAL_MS, f.block.median(), QStringLiteral("≤ 100 ms"));
    }
    if (checking)
        out << (failed ? "Check failed\n" : "Check passed: every figure within three times its goal\n");
    return failed && checking ? 1 : 0;
}
