// Restoring the cart at start (KXOrderSaver::restoreRecentOrder): cart
// files of photo prints at a number of positions and at ten times that
// number, read, checked and put into the cart as the program's start does,
// with a 5 ms heartbeat on the GUI thread. Floor in the same run: reading
// the same file and one pass of a bare XML reader over its elements. The
// figure is the growth: the time per floor at ten times the positions over
// the time per floor at the smaller number (1 linear, 10 quadratic); and
// the longest the window did not answer.
//
// Then the cart at its bound (KXCartFileCheck::MAX_POSITIONS, 50,000
// positions) restored with the program's main window, as at a start: read
// and the cart page entered and drawn. Its figure is its longest block
// over the floor, the longest block of a one-position cart restored the
// same way in the same run (the page's own cost, 14 ms on the machine of
// docs/performance.md); goal: at most 7 times the floor, which there is
// the window answering within 100 ms at the bound. Last, that cart emptied
// with its files (KXOrderSaver::removeAll), against the goal of 100 ms.
//
//   cart_restore_bench [--repetitions <n>] [--check]
//
// --check is the short mode of ./test.sh: smaller carts, three runs; it
// exits with 1 when the median growth exceeds 3 (three times the goal of
// 1), the longest block exceeds 300 ms (three times the goal of 100 ms)
// or the bound's block exceeds 21 times its floor (three times the goal).

#include "BenchClock.h"
#include "BenchOptions.h"
#include "Heartbeat.h"
#include "ResidentMemory.h"
#include "Samples.h"

#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXCartFileCheck.h"
#include "KXEditorDockBuilder.h"
#include "KXMainWindow.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXProgramMode.h"
#include "KXRequest.h"
#include "KXVersionConfig.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {
const double GROWTH_GOAL = 1.0;
const double BLOCK_GOAL_MS = 100;
const int SCALE = 10;
const int PHOTOS = 16;
const double BOUND_BLOCK_GOAL = 7.0;
// After the restore the page is laid out and drawn, and what it put off
// to the next turns runs: counted too.
const int SETTLE_MS = 300;

// A few photos the prints share, as a cart of many prints of few photos.
QStringList writePhotos(const QDir& folder)
{
    QStringList paths;
    for (int i = 0; i < PHOTOS; ++i) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 360 / PHOTOS, 200, 220));
        paths << folder.filePath(QStringLiteral("foto-%1.jpg").arg(i));
        image.save(paths.last(), "JPG");
    }
    return paths;
}

QByteArray cartFile(int positions, const QStringList& photos)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<shopcart version=\"2.0\" programversion=\"" +
                      KXVersionConfig::currentVersion().prettyPrinted().toUtf8() + "\" count=\"" +
                      QByteArray::number(positions) + "\" papertype-standardfotos=\"glossy\">\n";
    for (int i = 0; i < positions; ++i) {
        text += "  <foto path=\"" + photos.at(i % photos.size()).toUtf8() +
                "\" croptype=\"crop\" optimize=\"true\" count=\"1\" orderitemid=\"" + QByteArray::number(i + 1) +
                "\" datetimeadded=\"2026-12-01T10:00:00\" bundledProjectId=\"\" articleid=\"5001\"/>\n";
    }
    return text + "</shopcart>\n";
}

// The least work over the file: reading it and walking its elements.
volatile int theElementsSeen = 0;

double floorMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(file.readAll());
    int elements = 0;
    while (!reader.atEnd())
        elements += reader.readNext() == QXmlStreamReader::StartElement;
    theElementsSeen = elements;
    return msSince(clock);
}

struct Restore
{
    double ms = 0;
    double longestBlockMs = 0;
    int positions = 0;
};

Restore restore(Heartbeat& heartbeat)
{
    KXOrderSaver::deleteInstance();
    KXOrderGroup::deleteInstance();
    Restore result;
    QElapsedTimer clock;
    heartbeat.start();
    clock.start();
    KXOrderSaver::instance()->restoreRecentOrder();
    result.ms = msSince(clock);
    heartbeat.stop();
    result.longestBlockMs = heartbeat.longestMs();
    result.positions = KXOrderGroup::instance()->allActiveOrderItems().size();
    return result;
}

void writeCart(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(KXOrderSaver::cartFile()).absolutePath());
    QFile file(KXOrderSaver::cartFile());
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The cart file restored as at a start, from the start page into the
// cart page of the main window: the longest block until the page is drawn
// and settled.
double restoreIntoPage(Heartbeat& heartbeat, const QByteArray& cart)
{
    KXApplicationController* application = KXApplicationController::instance();
    KXOrderSaver::instance()->removeAll();
    application->changeTo(KXProgramModeStartPage);
    QCoreApplication::processEvents();
    writeCart(cart);
    heartbeat.start();
    KXOrderSaver::instance()->restoreRecentOrder();
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < SETTLE_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    heartbeat.stop();
    return heartbeat.longestMs();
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
    options.addCheck(QStringLiteral("Short run; fails beyond three times a goal."));
    parser.process(application);
    // Nobody answers: a message would be given its default.
    KXRequest::setNonInteractive(true);

    const int smallPositions = options.checking() ? 300 : 1000;
    QTemporaryDir photoFolder;
    const QStringList photos = writePhotos(QDir(photoFolder.path()));
    const QByteArray small = cartFile(smallPositions, photos);
    const QByteArray large = cartFile(smallPositions * SCALE, photos);

    QTextStream out(stdout);
    out << "cart_restore_bench, load " << loadAverage() << ", " << options.repetitions() << " runs\n";
    Samples smallMs, largeMs, smallFloor, largeFloor, growth, block, peak;
    Heartbeat heartbeat;
    bool complete = true;
    for (int run = 0; run < options.repetitions(); ++run) {
        writeCart(small);
        const double floorOfSmall = floorMs(KXOrderSaver::cartFile());
        const Restore ofSmall = restore(heartbeat);
        writeCart(large);
        const double floorOfLarge = floorMs(KXOrderSaver::cartFile());
        ResidentMemory::resetPeak();
        const Restore ofLarge = restore(heartbeat);
        peak.add(ResidentMemory::peakMB());
        complete = complete && ofSmall.positions == smallPositions && ofLarge.positions == smallPositions * SCALE;
        smallMs.add(ofSmall.ms);
        largeMs.add(ofLarge.ms);
        smallFloor.add(floorOfSmall);
        largeFloor.add(floorOfLarge);
        growth.add((ofLarge.ms / floorOfLarge) / (ofSmall.ms / floorOfSmall));
        block.add(qMax(ofSmall.longestBlockMs, ofLarge.longestBlockMs));
        KXOrderSaver::instance()->removeAll();
    }
    const bool grewBeyond = growth.median() > 3 * GROWTH_GOAL;
    const bool blockedBeyond = block.median() > 3 * BLOCK_GOAL_MS;

    // The bound, with the main window.
    KXApplicationFactory().createMainWindow();
    KXMainWindow* window = KXMainWindow::instance();
    window->resize(1280, 800);
    window->show();
    KXEditorDockBuilder::instance()->ensureBuilt();
    QCoreApplication::processEvents();
    const int bound = KXCartFileCheck::MAX_POSITIONS;
    const QByteArray atBound = cartFile(bound, photos);
    const QByteArray single = cartFile(1, photos);
    Samples boundBlock, boundFloor, boundRatio, emptying;
    for (int run = 0; run < options.repetitions(); ++run) {
        const double floor = restoreIntoPage(heartbeat, single);
        const double longest = restoreIntoPage(heartbeat, atBound);
        complete = complete && KXOrderGroup::instance()->allActiveOrderItems().size() == bound;
        boundFloor.add(floor);
        boundBlock.add(longest);
        boundRatio.add(longest / floor);
        // The cart at its bound emptied with its files, as when the program
        // ends without keeping it.
        heartbeat.start();
        KXOrderSaver::instance()->removeAll();
        heartbeat.stop();
        emptying.add(heartbeat.longestMs());
    }
    const bool boundBeyond = boundRatio.median() > 3 * BOUND_BLOCK_GOAL;
    out << "  " << smallPositions << " positions (" << small.size() / 1024 << " kB): " << smallMs.summary(1)
        << " ms (floor " << smallFloor.summary(2) << ")\n"
        << "  " << smallPositions * SCALE << " positions (" << large.size() / 1024 << " kB): " << largeMs.summary(1)
        << " ms (floor " << largeFloor.summary(2) << "), resident peak " << peak.summary(0) << " MB\n"
        << "  growth (goal " << GROWTH_GOAL << "): " << growth.summary(2) << (grewBeyond ? "  BEYOND THREE TIMES THE GOAL" : "")
        << "\n  longest block of the window (goal " << BLOCK_GOAL_MS << " ms): " << block.summary(1) << " ms"
        << (blockedBeyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n";
    out << "  " << bound << " positions (" << atBound.size() / 1024
        << " kB) into the cart page: longest block (goal " << BLOCK_GOAL_MS << " ms) " << boundBlock.summary(1)
        << " ms, floor (one position) "
        << boundFloor.summary(1) << " ms\n  block over its floor (goal " << BOUND_BLOCK_GOAL
        << "): " << boundRatio.summary(2) << (boundBeyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n"
        << "  the cart at its bound emptied: longest block (goal " << BLOCK_GOAL_MS << " ms) " << emptying.summary(1)
        << " ms\n";
    if (!complete)
        out << "  NOT EVERY POSITION CAME BACK\n";
    out.flush();
    return options.checking() && (grewBeyond || blockedBeyond || boundBeyond || !complete) ? 1 : 0;
}
