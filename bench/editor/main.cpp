// The editor benchmark: opens, shows, walks through, renders, saves and
// puts into the cart a 50-double-page photo book of 200 twelve-megapixel
// photos, five times, each figure beside a floor measured in the same run.
//
//   editor_bench [--photos <folder>] [--repetitions <n>] [--project <file>]
//
// The photos are written once into the folder (by default in the temporary
// folder) and reused by later runs. With --project the project file stays
// there afterwards, to be opened in the program.

#include "BenchClock.h"
#include "BenchBook.h"
#include "BenchOptions.h"
#include "BenchWindow.h"
#include "ResidentMemory.h"
#include "Samples.h"
#include "SyntheticPhotos.h"

#include "KXAreaFotoAbstract.h"
#include "KXDecorationRegistry.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"
#include "KXPhotoFunController.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneRenderer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {
// Used for the rendering and for the decoding that is its floor; both must have the same size to
// be comparable.
const QSize RENDER_SIZE(740, 493);

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when all bytes were taken and commit() has put the file in place, so the timed floor
// includes the commit.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// What rendering a double page cannot do without: decoding its photos at
// the size they are drawn.
double decodePhotosOfMs(const KXScene* scene, const QSize& size)
{
    // The pages lie side by side: widths add up, the tallest sets the height. Two pages of 2100 x
    // 2970 make 4200 x 2970, and for 740 x 493 the scale is the smaller of 0.176 and 0.166.
    QSizeF total;
    for (const KXPage* page : scene->pages()) {
        total.rwidth() += page->size().width();
        total.rheight() = qMax(total.height(), page->size().height());
    }
    const qreal scale = qMin(size.width() / total.width(), size.height() / total.height());
    QElapsedTimer clock;
    clock.start();
    for (const KXAreaAbstract* area : scene->areas()) {
        const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area);
        if (!photo || !photo->hasContent())
            continue;
        QImageReader reader(photo->foto().path());
        const QSize frame = (area->rect().size() * scale).toSize();
        // The photo has to cover its frame with its proportions kept: 4000 x 3000 for a frame of
        // 300 x 200 is decoded at 300 x 225. The size must be set before read(), which then need
        // not deliver the full picture.
        reader.setScaledSize(reader.size().scaled(frame, Qt::KeepAspectRatioByExpanding));
        reader.read();
    }
    return msSince(clock);
}

// Returns all that follows the line's first colon, later colons included. /proc/cpuinfo repeats
// its entries for each processor, so the first match is enough.
QString firstLine(const QString& path, const QString& prefix)
{
    const QStringList lines = QString::fromLocal8Bit(readBytes(path)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            return line.section(QLatin1Char(':'), 1).trimmed();
    }
    return QString();
}

// One row of the final table. The ratio is taken for each run and summarised by itself, so its
// median need not equal the median value divided by the median floor.
struct Figure
{
    Figure(const QString& theName, const QString& theUnit, const QString& theFloorName)
        : name(theName), unit(theUnit), floorName(theFloorName)
    {
    }

    QString name;
    QString unit;
    QString floorName;
    Samples value;
    Samples floor;
    Samples ratio;

    void add(double measured, double floorValue)
    {
        value.add(measured);
        floor.add(floorValue);
        // 30 over a floor of 12 gives 2.5; a floor of 0 gives 0 instead of a division by zero.
        ratio.add(floorValue > 0 ? measured / floorValue : 0);
    }
};
}

int main(int argc, char** argv)
{
    // The cart's copies and previews go to a data folder of this run.
    QTemporaryDir dataHome;
    qputenv("TAV_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    BenchOptions shared(&options);
    shared.addPhotos();
    shared.addRepetitions();
    options.addOption({QStringLiteral("project"), QStringLiteral("Where the project file is written and kept."),
                       QStringLiteral("file")});
    // Needs all options added before it; it ends the program itself for --help and for unknown
    // options.
    options.process(application);
    QTextStream out(stdout);
    out.setCodec("UTF-8");

    // Taken before the photos are made, so that the benchmark's own work does not show in it.
    const QString loadBefore = loadAverage();
    QElapsedTimer clock;
    clock.start();
    const int photoCount = BenchBook::DOUBLE_PAGES * BenchBook::PHOTOS_PER_DOUBLE_PAGE;
    const QStringList photos = SyntheticPhotos::ensure(shared.photos(), photoCount);
    if (photos.isEmpty()) {
        fprintf(stderr, "The photo files cannot be written.\n");
        return 1;
    }
    qint64 photoBytes = 0;
    for (const QString& photo : photos)
        photoBytes += QFileInfo(photo).size();
    out << "Photos: " << photos.size() << " files of " << SyntheticPhotos::WIDTH << " x " << SyntheticPhotos::HEIGHT
        << ", " << photoBytes / (1024 * 1024) << " MB in " << QFileInfo(photos.first()).absolutePath() << " (ready after "
        << qRound(msSince(clock) / 1000) << " s)\n";

    KXDecorationRegistry::instance()->init();
    QTemporaryDir folder;
    const QString project = options.isSet(QStringLiteral("project"))
                                ? QFileInfo(options.value(QStringLiteral("project"))).absoluteFilePath()
                                : folder.filePath(QStringLiteral("fotobuch.vbk"));
    const QString copy = folder.filePath(QStringLiteral("kopie.vbk"));
    const QString plain = folder.filePath(QStringLiteral("bytes.vbk"));
    {
        // This book lives only inside the block. It is gone before the resident memory is first
        // read, and the runs work on the model opened from the file.
        const std::unique_ptr<KXModel> book(BenchBook::create(photos));
        if (!KXModelSaver::save(*book, project)) {
            fprintf(stderr, "The project file cannot be written.\n");
            return 1;
        }
    }
    out << "Project file: " << QFileInfo(project).size() / 1024 << " KB, " << BenchBook::DOUBLE_PAGES
        << " double pages, " << photoCount << " photo areas, texts and cliparts\n";
    out.flush();

    Figure open(QStringLiteral("open the project file"), QStringLiteral("ms"),
                QStringLiteral("read the file's bytes"));
    Figure block(QStringLiteral("longest block of the window while opening"), QStringLiteral("ms"),
                QStringLiteral("heartbeat interval (10 ms)"));
    // The floor here is another figure of the same run: a ratio of 1.5 means the page stood half
    // as long again after the start as the opening took.
    Figure firstPage(QStringLiteral("first double page drawn with its photos"), QStringLiteral("ms"),
                QStringLiteral("open the project file"));
    Figure allDrawn(QStringLiteral("canvas and storyboard drawn completely"), QStringLiteral("ms"),
                QStringLiteral("open the project file"));
    Figure switchPage(QStringLiteral("switch double page (per switch, until painted)"), QStringLiteral("ms"),
                QStringLiteral("repaint with all photos in memory"));
    Figure switchPhotos(QStringLiteral("switch double page (per switch, until photos drawn)"), QStringLiteral("ms"),
                QStringLiteral("repaint with all photos in memory"));
    Figure render(QStringLiteral("render double page 740 x 493 (per page)"), QStringLiteral("ms"),
                QStringLiteral("decode its photos at drawn size"));
    Figure save(QStringLiteral("save the project file"), QStringLiteral("ms"),
                QStringLiteral("write the same bytes"));
    Figure cart(QStringLiteral("put the product into the cart (project copy, preview asked for)"), QStringLiteral("ms"),
                QStringLiteral("save the project file"));
    Figure cartPreview(QStringLiteral("from the hand-over until its preview is on disk"), QStringLiteral("ms"),
                       QStringLiteral("save the project file"));
    Figure memory(QStringLiteral("peak resident memory"), QStringLiteral("MB"),
                QStringLiteral("resident before the first opening"));

    // Created before the baseline is read, so the empty window counts as part of the floor and not
    // as memory of the book.
    BenchWindow window;
    ResidentMemory::resetPeak();
    const double residentBefore = ResidentMemory::currentMB();
    const int repetitions = shared.repetitions();
    for (int run = 0; run < repetitions; ++run) {
        // Done before the clock starts, so that putting away the previous run's book is not
        // charged to this opening.
        window.close();

        clock.restart();
        // Reading the bytes first also brings the file into the system's page cache, so the
        // opening is compared with a read under like conditions.
        const QByteArray bytes = readBytes(project);
        const double readMs = msSince(clock);
        const BenchWindow::Opening opening = window.open(project);
        if (!window.model()) {
            fprintf(stderr, "The project file cannot be opened.\n");
            return 1;
        }
        open.add(opening.openMs, readMs);
        // The floor is the fixed interval and not a measurement: a block of 45 ms gives a ratio of
        // 4.5.
        block.add(opening.longestBlockMs, 10);
        firstPage.add(opening.firstDoublePageMs, opening.openMs);
        allDrawn.add(opening.everythingDrawnMs, opening.openMs);

        const QList<KXScene*> scenes = window.model()->scenes();
        double switchMs = 0;
        double photosMs = 0;
        double repaintMs = 0;
        for (KXScene* scene : scenes) {
            // One start serves two sums: when painting takes 8 ms and the photos another 30,
            // switchMs grows by 8 and photosMs by 38. Only the floor below gets a fresh start.
            clock.restart();
            window.canvas()->setPageBundle(scene);
            // repaint() draws before it returns; update() would merely queue the painting and the
            // clock would miss it.
            window.canvas()->viewport()->repaint();
            switchMs += msSince(clock);
            BenchWindow::waitForPictures();
            window.canvas()->viewport()->repaint();
            photosMs += msSince(clock);
            clock.restart();
            // Nothing has changed since the last repaint, so this is the bare cost of drawing and
            // the floor for both figures.
            window.canvas()->viewport()->repaint();
            repaintMs += msSince(clock);
        }
        // The sums become means per double page: 600 ms over 50 of them enter as a single sample
        // of 12 ms.
        switchPage.add(switchMs / scenes.size(), repaintMs / scenes.size());
        switchPhotos.add(photosMs / scenes.size(), repaintMs / scenes.size());

        double renderMs = 0;
        double decodeMs = 0;
        for (KXScene* scene : scenes) {
            // Decoding has its own clock inside the function; the restart below keeps it out of
            // the rendering time.
            decodeMs += decodePhotosOfMs(scene, RENDER_SIZE);
            clock.restart();
            KXSceneRenderer::renderIntoImage(scene, RENDER_SIZE);
            renderMs += msSince(clock);
        }
        render.add(renderMs / scenes.size(), decodeMs / scenes.size());

        clock.restart();
        // Goes to the copy, so the project file that the next run opens stays as it was written at
        // the start.
        const bool saved = KXModelSaver::save(*window.model(), copy);
        const double saveMs = msSince(clock);
        // Read back between the two timings, so that the floor writes exactly the bytes the save
        // produced and reading them counts for neither.
        const QByteArray written = readBytes(copy);
        clock.restart();
        const bool wrote = writeBytes(plain, written);
        const double writeMs = msSince(clock);
        // A save that reports success must also have a plausible size: after opening 400 KB, a
        // copy under 200 KB ends the benchmark. This also catches a copy that could not be read
        // back.
        if (!saved || !wrote || written.size() < bytes.size() / 2) {
            fprintf(stderr, "The project file cannot be saved.\n");
            return 1;
        }
        save.add(saveMs, writeMs);

        clock.restart();
        const bool inCart = KXPhotoFunController::instance()->putModelIntoCart(window.model());
        // The clock runs on after this reading, so previewMs below includes the hand-over itself.
        const double cartMs = msSince(clock);
        if (!inCart) {
            fprintf(stderr, "The product cannot be put into the cart.\n");
            return 1;
        }
        cart.add(cartMs, saveMs);
        // The preview follows in the background; the window stays free.
        const KXOrderItemList positions = KXOrderGroup::instance()->allActiveOrderItems();
        // The last position is taken as the one just added. A file that does not exist has size 0
        // too, so the loop waits for it to appear and to have content; a new QFileInfo each time
        // avoids a remembered size. Events are processed meanwhile, so the GUI thread keeps
        // working.
        while (QFileInfo(positions.last()->orderedItem()->iconFile()).size() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double previewMs = msSince(clock);
        cartPreview.add(previewMs, saveMs);
        // The peak was reset once before the first run, so this value covers all runs so far and
        // can only stay or grow from one to the next.
        memory.add(ResidentMemory::peakMB(), residentBefore);
        out << "run " << run + 1 << " done\n";
        // Shows the progress at once even when the output goes to a pipe or file.
        out.flush();
    }
    window.close();

    out << "\nMachine: " << QThread::idealThreadCount() << " cores ("
        << firstLine(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")) << "), load " << loadBefore
        << " before and " << loadAverage() << " after the run\n";
    out << QStringLiteral("Median (min–max) of %1 runs\n\n").arg(repetitions);
    out << "| Figure | Value | Floor | Floor is | Ratio to floor |\n|---|---|---|---|---|\n";
    // This list sets the rows and their order; a new figure appears in the table only when it is
    // added here.
    for (const Figure* figure : {&open, &block, &firstPage, &allDrawn, &switchPage, &switchPhotos, &render, &save, &cart, &cartPreview, &memory}) {
        // Megabytes are shown whole, milliseconds with one decimal; the ratio has one decimal in
        // either case.
        const int decimals = figure->unit == QLatin1String("MB") ? 0 : 1;
        out << "| " << figure->name << " | " << figure->value.summary(decimals) << ' ' << figure->unit << " | "
            << figure->floor.summary(decimals) << ' ' << figure->unit << " | " << figure->floorName << " | "
            << figure->ratio.summary(1) << " |\n";
    }
    return 0;
}
