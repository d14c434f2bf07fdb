// A photo book at the bounds of project files (99 MB: a map of ten tracks of
// 520,000 points each) opened, edited and saved in the program's main
// window: how long the window does not answer at each step, measured by a
// 5 ms heartbeat of the GUI thread. The steps, as a user takes them: the
// opening, a new map on the double page, a track of 500,000 points read
// from its file and put on that map (the book then lies beyond the bound),
// the autosave of the book beyond the bound, the removal of that track, the
// autosave within the bound and the save of the book.
// Goal: no block over 100 ms.
//
//   big_book_bench [--repetitions <n>] [--check]
//
// --check is the short mode of ./test.sh (one run): it exits with 1 when the
// longest block of a step exceeds 300 ms (three times the goal).

#include "BenchClock.h"
#include "BenchOptions.h"
#include "Heartbeat.h"
#include "ResidentMemory.h"
#include "Samples.h"

#include "KXApplicationFactory.h"
#include "KXAreaCreationController.h"
#include "KXAreaOsm.h"
#include "KXBackgroundJobManager.h"
#include "KXEditorDockBuilder.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXGPXTrackSelection.h"
#include "KXMainWindow.h"
#include "KXMapPointsOfInterestController.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXApplicationController.h"
#include "KXProjectFileWriter.h"
#include "KXRequest.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"
#include "KXTrackFileReader.h"
#include "KXTrackLayerCache.h"
#include "KXTrackOutlineCache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {
const double GOAL_MS = 100;
const int LONG_TRACKS = 10;
const int LONG_TRACK_POINTS = 520000;
const int ADDED_TRACK_POINTS = 500000;

QList<KXGeoPosition> trackPoints(int count, int seed)
{
    QList<KXGeoPosition> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points << KXGeoPosition(47.3 + 0.2 * std::sin((i + seed) / 997.0), 10.0 + 1.5 * (i % 50000) / 50000.0);
    return points;
}

// Two double pages; the first holds a tile map of the long tracks.
QString writeBook(const QString& path)
{
    KXModel book;
    book.setArticleId(1001);
    book.setTitle(QStringLiteral("Alpen"));
    KXPage* page = book.addScene()->addPage(8);
    page->setSize(QSizeF(4200, 2970));
    book.addScene()->addPage(8)->setSize(QSizeF(4200, 2970));
    auto* map = page->addArea<KXAreaOsm>(KXAreaTypeTileMap);
    map->setRect(QRectF(200, 200, 1800, 1300));
    map->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(47.6, 9.9), KXGeoPosition(47.0, 11.6)));
    KXGPXConfiguredTrackList tracks;
    for (int t = 0; t < LONG_TRACKS; ++t)
        tracks << KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Etappe %1").arg(t + 1), trackPoints(LONG_TRACK_POINTS, t)));
    map->setTrackSelection(KXGPXTrackSelection(tracks));
    KXModelSaver::save(book, path);
    return path;
}

QString writeGpx(const QString& path, int points)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk>"
               "<name>Gipfeltour</name><trkseg>\n");
    for (const KXGeoPosition& point : trackPoints(points, 7))
        file.write(QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"/>\n").arg(point.latitude(), 0, 'f', 5).arg(point.longitude(), 0, 'f', 5).toUtf8());
    file.write("</trkseg></trk></gpx>\n");
    return path;
}

// Runs the step while the heartbeat beats, then lets the window take its
// events until done() says the step's work is over (or a minute passed).
double longestBlock(Heartbeat& heartbeat, const std::function<void()>& step, const std::function<bool()>& done)
{
    heartbeat.start();
    step();
    QElapsedTimer waiting;
    waiting.start();
    while (!done() && waiting.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // What the step left to the next turns of the loop.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    heartbeat.stop();
    return heartbeat.longestMs();
}

// The window shows the tracks: none of their pictures is still drawn aside.
bool tracksShown()
{
    return KXTrackLayerCache::instance()->beingMade() == 0 && KXTrackOutlineCache::instance()->beingMade() == 0;
}

bool jobsDone()
{
    return KXBackgroundJobManager::instance()->waitUntilIdle(0);
}
}

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("TAV_DATA_HOME", data.path().toUtf8());
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchOptions options(&parser);
    options.addRepetitions();
    options.addCheck(QStringLiteral("One run; fails beyond three times the goal."));
    parser.process(application);
    KXRequest::setNonInteractive(true);
    const int repetitions = options.checking() ? 1 : options.repetitions();

    QTemporaryDir folder;
    const QString book = writeBook(folder.filePath(QStringLiteral("Alpen.vbk")));
    const QString gpx = writeGpx(folder.filePath(QStringLiteral("Gipfeltour.gpx")), ADDED_TRACK_POINTS);
    QTextStream out(stdout);
    out << "big_book_bench, load " << loadAverage() << ", book of " << QFileInfo(book).size() / (1024 * 1024)
        << " MB, " << repetitions << " runs\n";
    out.flush();

    KXApplicationFactory().createMainWindow();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(1440, 900);
    window->show();
    KXEditorDockBuilder::instance()->ensureBuilt();
    QCoreApplication::processEvents();

    const QStringList steps = {QStringLiteral("open"), QStringLiteral("new map"), QStringLiteral("track added"),
                               QStringLiteral("autosave beyond the bound"), QStringLiteral("track removed"),
                               QStringLiteral("autosave"), QStringLiteral("save")};
    QVector<Samples> blocks(steps.size());
    Samples peak;
    Heartbeat heartbeat;
    bool complete = true;
    for (int run = 0; run < repetitions; ++run) {
        ResidentMemory::resetPeak();
        KXPhotoFunController* editor = KXPhotoFunController::instance();
        int step = 0;
        blocks[step++].add(longestBlock(
            heartbeat, [&] { KXApplicationController::instance()->loadProjectFromFile(QFileInfo(book), KXModelLoadNormal); },
            tracksShown));
        KXModel* product = editor->model();
        if (!product) {
            complete = false;
            break;
        }
        KXAreaOsm* added = nullptr;
        blocks[step++].add(longestBlock(
            heartbeat, [&] { added = qobject_cast<KXAreaOsm*>(editor->areaCreationController()->newOsmArea()); },
            tracksShown));
        if (!added) {
            complete = false;
            break;
        }
        blocks[step++].add(longestBlock(
            heartbeat,
            [&] {
                const KXGPXConfiguredTrackList tracks = KXTrackFileReader::read(gpx);
                KXMapPointsOfInterestController::instance()->setOsmTracks(KXGPXTrackSelection(tracks), added);
            },
            tracksShown));
        complete = complete && added->trackSelection().tracks().size() == 1;
        blocks[step++].add(longestBlock(heartbeat, [] { KXSaveInBackground::instance()->saveModel(); }, jobsDone));
        blocks[step++].add(longestBlock(
            heartbeat, [&] { KXMapPointsOfInterestController::instance()->setOsmTracks(KXGPXTrackSelection(), added); },
            tracksShown));
        blocks[step++].add(longestBlock(heartbeat, [] { KXSaveInBackground::instance()->saveModel(); }, jobsDone));
        bool written = false;
        const QMetaObject::Connection watch = QObject::connect(
            KXProjectFileWriter::instance(), &KXProjectFileWriter::written,
            [&written](const QString&, bool ok, const QString&) { written = ok; });
        blocks[step++].add(longestBlock(heartbeat, [&] { editor->saveInBackground(); }, [&written] { return written; }));
        QObject::disconnect(watch);
        complete = complete && written;
        peak.add(ResidentMemory::peakMB());
        product->setModified(false);
    }
    bool beyond = false;
    for (int i = 0; i < steps.size(); ++i) {
        const bool over = blocks[i].median() > 3 * GOAL_MS;
        beyond = beyond || over;
        out << "  " << steps[i] << ": longest block " << blocks[i].summary(1) << " ms (goal " << GOAL_MS << ")"
            << (over ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n";
    }
    out << "  resident peak " << peak.summary(0) << " MB\n";
    if (!complete)
        out << "  A STEP DID NOT TAKE PLACE\n";
    out.flush();
    // Nothing is left running when the program ends.
    KXBackgroundJobManager::instance()->waitUntilIdle(-1);
    KXProjectFileWriter::instance()->waitUntilWritten();
    KXPhotoFunController::instance()->setModel(nullptr);
    QCoreApplication::processEvents();
    return options.checking() && (beyond || !complete) ? 1 : 0;
}
