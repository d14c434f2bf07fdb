// The production benchmark: photo prints and a photo book of a cart
// produced through KXOptimizer as a disc order, each run beside a floor
// measured in the same run on the same files: djpeg of the photos the run
// reads plus cjpeg (at the same quality) of every JPEG it writes.
//
//   production_bench [--check] [--runs <n>] [--photos <folder>]
//                    [--prints <n>] [--double-pages <P>] [--areas <k>]
//
// The photos (noisy 12- and 24-megapixel JPEGs) are written once into the
// folder (by default in the temporary folder) and reused by later runs.
// --check is the short mode: one small run of each case that fails (exit
// code 1) only far beyond a goal.

#include "JpegBaseline.h"
#include "NoisyPhotos.h"
#include "ProductionBook.h"
#include "ProductionCart.h"
#include "ProductionRun.h"
#include "ResidentMemory.h"
#include "Samples.h"

#include "KXErrorHistory.h"
#include "KXModel.h"
#include "KXOptimizeJob.h"
#include "KXSettings.h"
#include "KXShippingGroupId.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <functional>

namespace {
const int PRINT_ARTICLE = 5001; // "Fotoabzug 10x15 Standard", 1795 × 1205 pixels at 300 dpi
const int BOOK_ARTICLE = 1001;  // "Fotobuch A4 Hochformat"
const KXShippingGroupId PRODUCTS(1);
const KXShippingGroupId PRINTS(2);
// Highest wanted ratio of production time to the floor. With the slack below, the short mode fails
// prints above 9.0 and the book above 12.0.
const double PRINTS_GOAL = 3.0;
const double BOOK_GOAL = 4.0;
// The short mode fails only this far beyond a goal.
const double CHECK_SLACK = 3.0;
const double MEMORY_SLACK = 2.0;

// The defaults are those of a full run. parse first puts the values of the short mode over them
// and then what the command line names explicitly.
struct Options
{
    bool check = false;
    int runs = 5;
    int prints = 50;
    int doublePages = 12;
    int areas = 4;
    int photos12 = 25;
    int photos24 = 25;
    QString photos;
};

// One case of the benchmark: how its cart is filled and what it reads.
struct Case
{
    QString name;
    KXShippingGroupId group;
    double goal = 0;
    // Called once per run with a new cart; on false it leaves the reason in the string.
    std::function<bool(ProductionCart&, QString*)> fill;
    QStringList sources; // every photo the production decodes, once per use
    // Used as a divisor in runCase, so it must not be 0; parse keeps the counts behind it at 1 or
    // more.
    int units = 0;       // prints, or pages of the book
    int photoAreas = 0;
    QString unitName;
};

// Each Samples member gets one value per run. The plain counts hold those of the latest run,
// produced stays true only while every run succeeded, and errors gathers each text once.
struct Figures
{
    Samples productionMs;
    Samples baselineMs;
    Samples ratio;
    Samples peakMB;
    Samples unitsPerSecond;
    Samples areasPerSecond;
    Samples megapixelsPerSecond;
    Samples bytesPerUnit;
    Samples handOffs;
    Samples handOffMedianMs;
    Samples handOffMaxMs;
    Samples drawingMaxMs;
    Samples guiBlockMs;
    int jobs = 0;
    int jobsInTree = 0;
    int files = 0;
    int jpegs = 0;
    bool produced = true;
    QStringList errors;
};

// A photo listed twice counts twice, to match production, which uses it twice. QImageReader::size
// takes the size of a JPEG from its header, without decoding the pixels.
double megapixels(const QStringList& photos)
{
    double total = 0;
    for (const QString& photo : photos) {
        const QSize size = QImageReader(photo).size();
        total += double(size.width()) * size.height() / 1e6;
    }
    return total;
}

// Four times the largest photo as 32-bit pixels, plus 200 MB for the
// program itself.
double memoryGoalMB(const QStringList& photos)
{
    // For 6000 × 4000 pixels this is 96,000,000 bytes, about 91.6 MB; four times that plus 200
    // gives a goal of about 566 MB.
    double largest = 0;
    for (const QString& photo : photos) {
        const QSize size = QImageReader(photo).size();
        largest = qMax(largest, double(size.width()) * size.height() * 4);
    }
    return 4 * largest / (1024 * 1024) + 200;
}

// Repeats one case and adds each run's values to the figures. It answers false when the cart
// cannot be filled or a tool fails, with the reason in the errors. A production that fails does
// not stop it: that shows in produced and the errors only.
bool runCase(const Case& bench, int runs, const QString& scratch, Figures* figures)
{
    const double sourceMP = megapixels(bench.sources);
    for (int run = 0; run < runs; ++run) {
        ProductionResult result;
        double peak = 0;
        {
            // The cart lives only in this block, so its items are gone from the order group before
            // the floor is measured and before the next run fills a new one. The result is
            // declared outside because it is needed afterwards.
            ProductionCart cart;
            QString error;
            if (!bench.fill(cart, &error)) {
                figures->errors << error;
                return false;
            }
            const QString output = QDir(scratch).filePath(QStringLiteral("output-%1").arg(run));
            // ProductionRun counts every file it finds below this folder, so leftovers would be
            // taken for output of this run.
            QDir(output).removeRecursively();
            QDir().mkpath(output);
            // Stands after the filling and right before the production, and the peak is read
            // straight after it, so that the two calls enclose nothing else.
            ResidentMemory::resetPeak();
            result = ProductionRun::produce(bench.group, output);
            peak = ResidentMemory::peakMB();
        }
        // The floor is measured anew in each run, so a ratio compares times taken close together.
        // The encoding reads the JPEGs just produced and so has to come before the output folder
        // is removed.
        const double decode = JpegBaseline::decodeMs(bench.sources);
        const double encode = JpegBaseline::encodeMs(result.jpegs, scratch);
        // Tested before the sum, in which a -1 would pass unnoticed as a slightly smaller floor.
        if (decode < 0 || encode < 0) {
            figures->errors << QStringLiteral("djpeg or cjpeg failed");
            return false;
        }
        const double baseline = decode + encode;
        const double seconds = result.wallMs / 1000;
        figures->productionMs.add(result.wallMs);
        figures->baselineMs.add(baseline);
        // A production of 12000 ms beside 3000 ms of decoding and 1000 ms of encoding gives 3.0.
        figures->ratio.add(result.wallMs / baseline);
        figures->peakMB.add(peak);
        // 24 pages produced in 8 seconds give 3 per second.
        figures->unitsPerSecond.add(bench.units / seconds);
        figures->areasPerSecond.add(bench.photoAreas / seconds);
        figures->megapixelsPerSecond.add(sourceMP / seconds);
        figures->bytesPerUnit.add(double(result.bytes) / bench.units);
        figures->handOffs.add(result.handOffs);
        figures->handOffMedianMs.add(result.handOffMs.median());
        figures->handOffMaxMs.add(result.handOffMs.max());
        figures->drawingMaxMs.add(result.drawingMs.max());
        figures->guiBlockMs.add(result.longestGuiBlockMs);
        figures->jobs = result.jobs;
        figures->jobsInTree = result.jobsInTree;
        figures->files = result.files.size();
        figures->jpegs = result.jpegs.size();
        figures->produced = figures->produced && result.produced;
        for (const QString& error : result.errors) {
            if (!figures->errors.contains(error))
                figures->errors << error;
        }
        QDir(QDir(scratch).filePath(QStringLiteral("output-%1").arg(run))).removeRecursively();
    }
    return true;
}

// Prints the case as a Markdown section. Texts with characters such as ≤ go through
// QString::fromUtf8, since QTextStream reads a plain char pointer as Latin-1.
void report(QTextStream& out, const Case& bench, const Figures& figures, double memoryGoal)
{
    out << "\n## " << bench.name << "\n\n"
        << "top jobs " << figures.jobs << " (" << figures.jobsInTree << " with their sub-jobs), files written " << figures.files << " (" << figures.jpegs
        << " JPEG), produced: " << (figures.produced ? "yes" : "no") << "\n";
    for (const QString& error : figures.errors)
        out << "error: " << error << "\n";
    // chopped(1) turns "prints" into "print" and "pages" into "page", so a unitName has to be a
    // plural formed with a single s.
    out << "\n| Figure | Value |\n|---|---|\n"
        << "| production | " << figures.productionMs.summary(0) << " ms |\n"
        << "| floor: djpeg of the sources + cjpeg of the JPEGs written | " << figures.baselineMs.summary(0) << " ms |\n"
        << QString::fromUtf8("| ratio to the floor (goal ≤ ") << bench.goal << ") | " << figures.ratio.summary(2) << " |\n"
        << "| " << bench.unitName << " per second at 300 dpi | " << figures.unitsPerSecond.summary(2) << " |\n"
        << "| photo areas per second | " << figures.areasPerSecond.summary(2) << " |\n"
        << "| source megapixels per second | " << figures.megapixelsPerSecond.summary(1) << " |\n"
        << QString::fromUtf8("| peak resident memory (VmHWM; goal ≤ ") << QString::number(memoryGoal, 'f', 0) << " MB) | "
        << figures.peakMB.summary(0) << " MB |\n"
        << "| bytes written per " << bench.unitName.chopped(1) << " | " << figures.bytesPerUnit.summary(0) << " |\n"
        << "| longest block of the GUI thread (a 5 ms timer's longest gap) | " << figures.guiBlockMs.summary(1)
        << " ms |\n"
        << "| hand-offs to the GUI thread | " << figures.handOffs.summary(0) << " |\n";
    // Without a single hand-off in the runs there is no latency to show, so these rows are left
    // out.
    if (figures.handOffs.max() > 0) {
        out << "| hand-off latency, median of a run | " << figures.handOffMedianMs.summary(2) << " ms |\n"
            << "| hand-off latency, longest of a run | " << figures.handOffMaxMs.summary(2) << " ms |\n"
            << QString::fromUtf8("| … of it drawing in the GUI thread, longest of a run | ") << figures.drawingMaxMs.summary(2)
            << " ms |\n";
    }
    // Lets the section appear at once instead of after the next case, which may take long.
    out.flush();
}

Options parse(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption check(QStringLiteral("check"), QStringLiteral("One short run; fails only far beyond a goal."));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Repetitions (5)."), QStringLiteral("n"));
    const QCommandLineOption photos(QStringLiteral("photos"), QStringLiteral("Folder of the photos."), QStringLiteral("folder"));
    const QCommandLineOption prints(QStringLiteral("prints"), QStringLiteral("Photo prints (50)."), QStringLiteral("n"));
    const QCommandLineOption pages(QStringLiteral("double-pages"), QStringLiteral("Double pages of the book (12)."),
                                   QStringLiteral("P"));
    const QCommandLineOption areas(QStringLiteral("areas"), QStringLiteral("Photo areas per double page (4)."),
                                   QStringLiteral("k"));
    parser.addOptions({check, runs, photos, prints, pages, areas});
    // Ends the program itself on --help or an unknown option.
    parser.process(application);
    Options options;
    // Applied before the explicit values are read, so --check --runs 3 makes three short runs. The
    // number of areas stays at its default here.
    if (parser.isSet(check)) {
        options.check = true;
        options.runs = 1;
        options.prints = 10;
        options.doublePages = 2;
        options.photos12 = 3;
        options.photos24 = 2;
    }
    // toInt gives 0 for a missing or unreadable number, which keeps the value set so far: --runs 0
    // means 5 runs, or 1 with --check. The counts below behave differently: once given, an
    // unreadable or too small number becomes 1.
    options.runs = qMax(1, parser.value(runs).toInt() > 0 ? parser.value(runs).toInt() : options.runs);
    if (parser.isSet(prints))
        options.prints = qMax(1, parser.value(prints).toInt());
    if (parser.isSet(pages))
        options.doublePages = qMax(1, parser.value(pages).toInt());
    if (parser.isSet(areas))
        options.areas = qMax(1, parser.value(areas).toInt());
    options.photos = parser.isSet(photos) ? parser.value(photos)
                                          : QDir::temp().filePath(QStringLiteral("production_bench-photos"));
    return options;
}

// Starts again from the first photo when there are too few: 5 photos for 10 prints are each used
// twice. The list must not be empty, which main makes sure of before calling.
QStringList cycled(const QStringList& photos, int count)
{
    QStringList used;
    for (int i = 0; i < count; ++i)
        used << photos.at(i % photos.size());
    return used;
}
} // namespace

// Sets up the environment, prepares the photos, then runs and reports the prints and the book. The
// exit code is 2 when the tools or photos are missing and 1 when a case could not be run or
// --check failed. Without --check, a missed goal shows in the report but does not change the code.
int main(int argc, char** argv)
{
    // The data folder (settings, cart) is the run's own; no window is shown.
    QTemporaryDir dataHome;
    // Set before the settings store is opened again, so that the store can pick up the new folder.
    // dataHome is declared first and thus removed last, after the application object is gone.
    qputenv("TAV_DATA_HOME", dataHome.path().toUtf8());
    KXSettings::reopenStore();
    // Has to happen before QApplication is created, which chooses its platform plugin then. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAV_PROMPTS", "defaults");
    QApplication application(argc, argv);
    // The drawing requests cross from the worker to the GUI thread as queued signals, and Qt can
    // only queue arguments whose types it knows.
    qRegisterMetaType<KXOptimizeJob*>("KXOptimizeJob*");
    qRegisterMetaType<KXErrorHistory*>("KXErrorHistory*");
    const Options options = parse(application);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    // Checked before the photos are made, which takes far longer.
    if (!JpegBaseline::toolsAvailable()) {
        QTextStream(stderr) << "production_bench: djpeg and cjpeg are needed (libjpeg-turbo-progs)\n";
        return 2;
    }

    // The photos are written with at most three threads: the machine is shared.
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    // ensure works on the global pool, so the limit is set there and lifted again below; otherwise
    // the measured production would run with it too.
    QThreadPool::globalInstance()->setMaxThreadCount(qMin(threads, 3));
    const QStringList twelve = NoisyPhotos::ensure(options.photos, QStringLiteral("12mp"), options.photos12, 4000, 3000);
    const QStringList twentyFour =
        NoisyPhotos::ensure(options.photos, QStringLiteral("24mp"), options.photos24, 6000, 4000);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    if (twelve.isEmpty() || twentyFour.isEmpty()) {
        QTextStream(stderr) << "production_bench: cannot write the photos into " << options.photos << "\n";
        return 2;
    }
    // Both sizes in turn.
    QStringList photos;
    // Alternating puts both sizes into short runs as well. With the 3 and 2 photos of --check the
    // order is 12, 24, 12, 24, 12 megapixels.
    for (int i = 0; i < qMax(twelve.size(), twentyFour.size()); ++i) {
        if (i < twelve.size())
            photos << twelve.at(i);
        if (i < twentyFour.size())
            photos << twentyFour.at(i);
    }
    // Takes the output folders and the decoded pixels of the floor, and is deleted with its
    // content when main returns.
    QTemporaryDir scratch;

    Case prints;
    prints.name = QStringLiteral("%1 photo prints 10 × 15 (disc order)").arg(options.prints);
    prints.group = PRINTS;
    prints.goal = PRINTS_GOAL;
    prints.sources = cycled(photos, options.prints);
    // Refers to this very Case, so a copy would still read the sources of the original; the loop
    // below therefore goes over pointers.
    prints.fill = [&prints](ProductionCart& cart, QString* error) {
        if (cart.addPrints(prints.sources, PRINT_ARTICLE))
            return true;
        *error = QStringLiteral("the cart refused a print");
        return false;
    };
    prints.units = options.prints;
    prints.photoAreas = options.prints;
    prints.unitName = QStringLiteral("prints");

    Case book;
    book.name = QStringLiteral("photo book of %1 double pages with %2 photo areas each (disc order)")
                    .arg(options.doublePages)
                    .arg(options.areas);
    book.group = PRODUCTS;
    book.goal = BOOK_GOAL;
    // Needs the same arguments as the create call below, or the floor would decode other photos
    // than the book uses.
    book.sources = ProductionBook::photosOfAreas(photos, options.doublePages, options.areas);
    book.fill = [&photos, &options](ProductionCart& cart, QString* error) {
        // addBook takes over the new model, so nothing is left to delete here.
        return cart.addBook(ProductionBook::create(photos, options.doublePages, options.areas), BOOK_ARTICLE, error);
    };
    book.units = 2 * options.doublePages;
    book.photoAreas = options.doublePages * options.areas;
    book.unitName = QStringLiteral("pages");

    out << "# production_bench" << (options.check ? " --check" : "") << ": " << options.runs
        << QString::fromUtf8(" run(s), median (min–max)\n");
    bool failed = false;
    const double memoryGoal = memoryGoalMB(photos);
    for (const Case* bench : {&prints, &book}) {
        Figures figures;
        // A case that could not be run does not keep the other from running, but makes the exit
        // code 1 even without --check.
        if (!runCase(*bench, options.runs, scratch.path(), &figures)) {
            out << "\n## " << bench->name << "\n\nnot run: " << figures.errors.join(QStringLiteral("; ")) << "\n";
            failed = true;
            continue;
        }
        report(out, *bench, figures, memoryGoal);
        // The figures are already printed by now, so a failed check can be read beside its
        // numbers.
        if (options.check) {
            // Judged by the median, so with several runs a single slow one does not fail the
            // check.
            const bool slow = figures.ratio.median() > CHECK_SLACK * bench->goal;
            const bool big = figures.peakMB.median() > MEMORY_SLACK * memoryGoal;
            if (slow || big || !figures.produced) {
                out << "CHECK FAILED: " << bench->name << (slow ? ", far slower than its goal" : "")
                    << (big ? ", far more memory than its goal" : "") << (figures.produced ? "" : ", production failed")
                    << "\n";
                failed = true;
            }
        }
    }
    if (options.check)
        out << (failed ? "\ncheck: FAILED\n" : "\ncheck: passed\n");
    return failed ? 1 : 0;
}
