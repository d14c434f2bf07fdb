// The opening benchmark: photo books of 50, 800 and 3,000 photos opened
// through the program's own path in its main window, five runs, each
// figure beside a floor measured in the same run:
//
// - the opening call, against reading and parsing the same file with
//   QDomDocument alone;
// - the longest block of the window (a 5 ms heartbeat on the GUI thread)
//   from the call until the first double page is drawn with its photos and
//   every photo is probed; goal: never over 100 ms;
// - the first double page drawn with its photos, against decoding them at
//   the size drawn on one core; goal: 1.5 times;
// - the resident peak meanwhile; goal for 3,000 photos: under 250 MB;
// - after opening the book of 50 photos: 400 more dropped on its first
//   page and spread over its inner pages (the dialog answered at once), the
//   drop's call and the longest block from it until the double page shown
//   is drawn with its photos again; goal: no block over 100 ms;
// - a diary of 4 MB of words in one text on the first double page, opened
//   first in every run (the first one enters the editor): the longest
//   block until the canvas shows it laid out; goal: 100 ms;
// - after opening each book: the longest block while a photo is moved and
//   drawn again, while the changed book is autosaved and while it is
//   saved; goal: 100 ms.
//
//   opening_bench [--photos <folder>] [--books <folder>] [--runs <n>] [--size <n>...] [--check]
//   opening_bench --write-book <file> [--book-photos <n>] [--photos <folder>]
//
// --check is the short mode of ./test.sh (three openings of 3,000 photos
// and of the diary): it exits with 1 only beyond three times a goal (a
// block over 300 ms, of either book, or 750 MB). --write-book writes a
// book (3,000 photos by default) for the program to open, and ends.

#include "BenchClock.h"
#include "BenchOptions.h"
#include "OpeningBook.h"
#include "OpeningRun.h"
#include "Samples.h"

#include "KXDecorationRegistry.h"
#include "KXRequest.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {
const double BLOCK_GOAL_MS = 100;
const double FIRST_PAGE_GOAL = 1.5;
const double MEMORY_GOAL_MB = 250;
const int MEMORY_GOAL_PHOTOS = 3000;
const int DROP_BOOK_PHOTOS = 50;
const int DROPPED_PHOTOS = 400;
const int DIARY_CHARACTERS = 4 << 20;

struct SizeFigures
{
    Samples open, parseFloor, openRatio;
    Samples block, blockRatio;
    Samples firstPage, decodeFloor, firstPageRatio;
    Samples peak;
    Samples moveBlock, autosaveBlock, saveBlock;

    void add(const OpeningRun::EditFigures& run)
    {
        moveBlock.add(run.moveBlockMs);
        autosaveBlock.add(run.autosaveBlockMs);
        saveBlock.add(run.saveBlockMs);
    }
    // The longest of the editing steps.
    double editBlock() const { return qMax(moveBlock.median(), qMax(autosaveBlock.median(), saveBlock.median())); }

    void add(const OpeningRun::Figures& run)
    {
        open.add(run.openMs);
        parseFloor.add(run.parseFloorMs);
        openRatio.add(run.openMs / run.parseFloorMs);
        block.add(run.longestBlockMs);
        blockRatio.add(run.longestBlockMs / run.parseFloorMs);
        firstPage.add(run.firstDoublePageMs);
        decodeFloor.add(run.decodeFloorMs);
        firstPageRatio.add(run.firstDoublePageMs / run.decodeFloorMs);
        peak.add(run.peakMB);
    }
};

struct DropSamples
{
    Samples drop, block;
};

void printDrop(QTextStream& out, const DropSamples& f)
{
    const QString row = QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n");
    const QString what = QStringLiteral("%1 + %2 dropped").arg(DROP_BOOK_PHOTOS).arg(DROPPED_PHOTOS);
    out << row.arg(what).arg(QStringLiteral("the drop (photo checks, dialog answered at once, macro)"),
                             f.drop.summary(1) + " ms", QStringLiteral("–"), QStringLiteral("–"), QStringLiteral("–"));
    out << row.arg(what).arg(QStringLiteral("longest block of the window until the double page is drawn again"),
                             f.block.summary(1) + " ms", QStringLiteral("–"), QStringLiteral("–"),
                             QStringLiteral("%1 ms").arg(BLOCK_GOAL_MS));
}

void printDiary(QTextStream& out, const SizeFigures& f)
{
    const QString row = QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n");
    const QString what = QStringLiteral("diary of %1 MB").arg(DIARY_CHARACTERS >> 20);
    out << row.arg(what).arg(QStringLiteral("open (until the editor shows it)"), f.open.summary(1) + " ms",
                             f.parseFloor.summary(1) + " ms", f.openRatio.summary(1), QStringLiteral("–"));
    out << row.arg(what).arg(QStringLiteral("longest block of the window until the text is drawn"),
                             f.block.summary(1) + " ms", f.parseFloor.summary(1) + " ms", f.blockRatio.summary(1),
                             QStringLiteral("%1 ms").arg(BLOCK_GOAL_MS));
    out << row.arg(what).arg(QStringLiteral("first double page with its text laid out"), f.firstPage.summary(0) + " ms",
                             QStringLiteral("–"), QStringLiteral("–"), QStringLiteral("–"));
}

void printTable(QTextStream& out, int photos, const SizeFigures& f)
{
    const QString row = QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n");
    out << row.arg(photos).arg(QStringLiteral("open (until the editor shows it)"), f.open.summary(1) + " ms",
                               f.parseFloor.summary(1) + " ms", f.openRatio.summary(1), QStringLiteral("–"));
    out << row.arg(photos).arg(QStringLiteral("longest block of the window"), f.block.summary(1) + " ms",
                               f.parseFloor.summary(1) + " ms", f.blockRatio.summary(1),
                               QStringLiteral("%1 ms").arg(BLOCK_GOAL_MS));
    out << row.arg(photos).arg(QStringLiteral("first double page with its photos"), f.firstPage.summary(0) + " ms",
                               f.decodeFloor.summary(0) + " ms", f.firstPageRatio.summary(1),
                               QStringLiteral("%1 ×").arg(FIRST_PAGE_GOAL));
    out << row.arg(photos).arg(QStringLiteral("resident peak"), f.peak.summary(0) + " MB", QStringLiteral("–"),
                               QStringLiteral("–"),
                               photos == MEMORY_GOAL_PHOTOS ? QStringLiteral("%1 MB").arg(MEMORY_GOAL_MB)
                                                            : QStringLiteral("–"));
    const QString goal = QStringLiteral("%1 ms").arg(BLOCK_GOAL_MS);
    out << row.arg(photos).arg(QStringLiteral("longest block: a photo moved until drawn again"),
                               f.moveBlock.summary(1) + " ms", QStringLiteral("–"), QStringLiteral("–"), goal);
    out << row.arg(photos).arg(QStringLiteral("longest block: the autosave of the changed book"),
                               f.autosaveBlock.summary(1) + " ms", QStringLiteral("–"), QStringLiteral("–"), goal);
    out << row.arg(photos).arg(QStringLiteral("longest block: the save until written"), f.saveBlock.summary(1) + " ms",
                               QStringLiteral("–"), QStringLiteral("–"), goal);
}
}

int main(int argc, char** argv)
{
    // Settings, registries and the desktop's previews of this run go to a
    // folder of its own, never the user's.
    QTemporaryDir dataHome;
    qputenv("TAV_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dataHome.filePath(QStringLiteral("cache"))));
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    BenchOptions shared(&options);
    shared.addPhotos(QStringLiteral("Folder of the camera-sized photos (written when missing)."));
    options.addOption({QStringLiteral("books"), QStringLiteral("Folder of the books and their photo links."),
                       QStringLiteral("folder"), QDir::temp().filePath(QStringLiteral("tav-opening-bench-books"))});
    shared.addRepetitions(QStringLiteral("Runs of every size."), QStringLiteral("runs"));
    options.addOption({QStringLiteral("size"), QStringLiteral("Photos of a book to open (repeatable; default 50, 800 "
                                                              "and 3000)."),
                       QStringLiteral("n")});
    shared.addCheck();
    options.addOption({QStringLiteral("write-book"), QStringLiteral("Writes a book to the file and ends."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("book-photos"), QStringLiteral("Photos of the book written."),
                       QStringLiteral("n"), QStringLiteral("3000")});
    options.process(application);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    KXRequest::setNonInteractive(true);
    KXDecorationRegistry::instance()->init();
    const QString photos = shared.photos();

    if (options.isSet(QStringLiteral("write-book"))) {
        const QString file = QFileInfo(options.value(QStringLiteral("write-book"))).absoluteFilePath();
        if (!OpeningBook::write(file, options.value(QStringLiteral("book-photos")).toInt(), photos)) {
            fprintf(stderr, "The book cannot be written.\n");
            return 1;
        }
        out << "Book written: " << file << '\n';
        return 0;
    }

    const bool checking = shared.checking();
    QList<int> sizes = checking ? QList<int>{MEMORY_GOAL_PHOTOS} : QList<int>{50, 800, MEMORY_GOAL_PHOTOS};
    if (!checking && options.isSet(QStringLiteral("size"))) {
        sizes.clear();
        for (const QString& size : options.values(QStringLiteral("size")))
            sizes << qMax(1, size.toInt());
    }
    const int runs = shared.repetitions();
    const QDir books(options.value(QStringLiteral("books")));
    QStringList files;
    for (int size : sizes) {
        files << books.filePath(QStringLiteral("fotobuch-%1.vbk").arg(size));
        if (!OpeningBook::write(files.last(), size, photos)) {
            fprintf(stderr, "The book of %d photos cannot be written.\n", size);
            return 1;
        }
    }
    // Photos seen before are not probed again: every run drops photos
    // of its own.
    QVector<QStringList> dropped(sizes.contains(DROP_BOOK_PHOTOS) ? runs : 0);
    for (int run = 0; run < dropped.size(); ++run) {
        const QString folder = books.filePath(QStringLiteral("drop_fotos-%1").arg(run + 1));
        QDir(folder).removeRecursively();
        dropped[run] = OpeningBook::photoLinks(folder, DROPPED_PHOTOS, photos);
        if (dropped.at(run).size() != DROPPED_PHOTOS) {
            fprintf(stderr, "The photos to drop cannot be written.\n");
            return 1;
        }
    }
    const QString diary = books.filePath(QStringLiteral("tagebuch.vbk"));
    if (!OpeningBook::writeDiary(diary, DIARY_CHARACTERS)) {
        fprintf(stderr, "The diary cannot be written.\n");
        return 1;
    }
    const QString loadBefore = loadAverage();
    OpeningRun opening;
    QVector<SizeFigures> figures(sizes.size());
    DropSamples drops;
    SizeFigures diaryFigures;
    for (int run = 0; run < runs; ++run) {
        // First, so that the first run's diary enters the editor.
        const OpeningRun::Figures text = opening.open(diary, dataHome.filePath(QStringLiteral("previews")));
        if (!text.opened) {
            fprintf(stderr, "The diary did not open or show its text.\n");
            return 1;
        }
        diaryFigures.add(text);
        for (int i = 0; i < sizes.size(); ++i) {
            const OpeningRun::Figures result = opening.open(files.at(i), dataHome.filePath(QStringLiteral("previews")));
            if (!result.opened) {
                fprintf(stderr, "The book of %d photos did not open or show its photos.\n", sizes.at(i));
                return 1;
            }
            figures[i].add(result);
            if (sizes.at(i) == DROP_BOOK_PHOTOS && !dropped.isEmpty()) {
                const OpeningRun::DropFigures drop = opening.drop(dropped.at(run));
                if (!drop.dropped) {
                    fprintf(stderr, "The drop of %d photos did not place them or show them.\n", DROPPED_PHOTOS);
                    return 1;
                }
                drops.drop.add(drop.dropMs);
                drops.block.add(drop.longestBlockMs);
            }
            const OpeningRun::EditFigures edit = opening.edit();
            if (!edit.edited) {
                fprintf(stderr, "The book of %d photos was not edited, autosaved and saved.\n", sizes.at(i));
                return 1;
            }
            figures[i].add(edit);
        }
        out << "run " << run + 1 << " done\n";
        out.flush();
    }

    out << "\nMachine: " << QThread::idealThreadCount() << " cores, load " << loadBefore << " before and " << loadAverage()
        << " after the run\n";
    out << QStringLiteral("Median (min–max) of %1 runs\n\n").arg(runs);
    out << "Floors: reading and parsing the file with QDomDocument alone; decoding the double page's photos at the "
           "size drawn on one core.\n\n";
    out << "| Photos | Figure | Value | Floor | Ratio to floor | Goal |\n|---|---|---|---|---|---|\n";
    for (int i = 0; i < sizes.size(); ++i)
        printTable(out, sizes.at(i), figures.at(i));
    if (!dropped.isEmpty())
        printDrop(out, drops);
    printDiary(out, diaryFigures);
    if (!checking)
        return 0;
    const SizeFigures& big = figures.last();
    // The diary's longest: its first opening enters the editor, once.
    const bool passed = big.block.median() <= 3 * BLOCK_GOAL_MS && big.peak.median() <= 3 * MEMORY_GOAL_MB
                        && diaryFigures.block.max() <= 3 * BLOCK_GOAL_MS && big.editBlock() <= 3 * BLOCK_GOAL_MS;
    out << QStringLiteral("Check: longest block %1 ms, the diary's longest %8 ms, of editing %9 ms (goal %2, fails "
                          "beyond %3), peak %4 MB (goal %5, fails beyond %6): %7\n")
               .arg(big.block.median(), 0, 'f', 1)
               .arg(BLOCK_GOAL_MS)
               .arg(3 * BLOCK_GOAL_MS)
               .arg(big.peak.median(), 0, 'f', 0)
               .arg(MEMORY_GOAL_MB)
               .arg(3 * MEMORY_GOAL_MB)
               .arg(passed ? QStringLiteral("passed") : QStringLiteral("FAILED"))
               .arg(diaryFigures.block.max(), 0, 'f', 1)
               .arg(big.editBlock(), 0, 'f', 1);
    return passed ? 0 : 1;
}
