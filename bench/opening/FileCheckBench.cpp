// The check and the reading of project files before a product is built
// (KXProjectFileContent::read: the file read, the bounds scan, the parser's
// pass, the root without its double pages) on files of the shapes that once
// froze the window, each at a size and at ten times that size. Floor in the
// same run: reading the same file and one pass over its bytes (the count of
// '<' by memchr). The
// figure of a shape is its growth: the time per floor at the larger size
// over the time per floor at the smaller one. Linear time gives about 1,
// time by the square of the size about 10.
//
//   file_check_bench [--repetitions <n>] [--check]
//
// --check is the short mode of ./test.sh (three runs): it exits with 1 when
// the median growth of a shape exceeds 3 (three times the goal of 1).

#include "BenchClock.h"
#include "BenchOptions.h"
#include "Samples.h"

#include "KXProjectFileContent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <functional>

namespace {
const double GROWTH_GOAL = 1.0;
const int SCALE = 10;

const QByteArray PRODUCT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<product version=\"2\" articleid=\"1001\" title=\"Bank\"";

struct Shape
{
    const char* name;
    // The file's bytes for the given unit count.
    std::function<QByteArray(int)> bytes;
    int smallUnits;
};

QByteArray attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"\"";
    return text;
}

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        // Refused at the first attribute beyond the bound, whatever follows.
        {"attributes on one element", [](int units) { return PRODUCT + attributes(units) + "/>"; }, 100000},
        // The most an element may hold, on many elements: the parser's
        // pairwise look at their names stays bounded per element.
        {"elements of 128 attributes",
         [](int units) {
             const QByteArray element = "<page type=\"8\"" + attributes(127) + "/>";
             return PRODUCT + "><scene>" + element.repeated(units) + "</scene></product>";
         },
         1000},
        {"one long text",
         [](int units) {
             return PRODUCT + "><scene><page type=\"8\"><area type=\"32\"><text>" + QByteArray(units, 't') +
                    "</text></area></page></scene></product>";
         },
         1000000},
        // A book of missing photos: double pages of 100 photo areas.
        {"photo areas",
         [](int units) {
             QByteArray scene = "<scene><page type=\"8\">";
             for (int a = 0; a < 100; ++a)
                 scene += "<area type=\"2\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" angle=\"0\"><foto "
                          "path=\"/fehlt/foto" + QByteArray::number(a) + ".jpg\"/></area>";
             scene += "</page></scene>";
             return PRODUCT + ">" + scene.repeated(units / 100) + "</product>";
         },
         10000},
    };
    return all;
}

QString write(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("bank.vbk"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The least work over the file: reading it, and one pass counting its
// markup.
volatile int theMarkupSeen = 0;

double floorMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    int count = 0;
    const char* at = bytes.constData();
    const char* end = at + bytes.size();
    while ((at = static_cast<const char*>(std::memchr(at, '<', size_t(end - at)))) != nullptr) {
        ++count;
        ++at;
    }
    theMarkupSeen = count;
    return msSince(clock);
}

double readMs(const QString& path, KXProjectFileCheck::Verdict* verdict)
{
    QElapsedTimer clock;
    clock.start();
    const KXProjectFileContent content = KXProjectFileContent::read(path);
    const double ms = msSince(clock);
    *verdict = content.verdict();
    return ms;
}

struct Figures
{
    Samples small, large, smallFloor, largeFloor, growth;
    KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::Acceptable;
};
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchOptions options(&parser);
    options.addRepetitions();
    options.addCheck(QStringLiteral("Short run; fails when a shape's growth exceeds 3."));
    parser.process(application);

    QTextStream out(stdout);
    out << "file_check_bench, load " << loadAverage() << ", " << options.repetitions() << " runs\n";
    QTemporaryDir dir;
    bool failed = false;
    for (const Shape& shape : shapes()) {
        const QByteArray small = shape.bytes(shape.smallUnits);
        const QByteArray large = shape.bytes(shape.smallUnits * SCALE);
        Figures figures;
        for (int run = 0; run < options.repetitions(); ++run) {
            KXProjectFileCheck::Verdict verdict;
            const QString smallFile = write(dir, small);
            const double smallFloor = floorMs(smallFile);
            const double smallMs = readMs(smallFile, &verdict);
            const QString largeFile = write(dir, large);
            const double largeFloor = floorMs(largeFile);
            const double largeMs = readMs(largeFile, &figures.verdict);
            figures.small.add(smallMs);
            figures.large.add(largeMs);
            figures.smallFloor.add(smallFloor);
            figures.largeFloor.add(largeFloor);
            figures.growth.add((largeMs / largeFloor) / (smallMs / smallFloor));
        }
        const bool beyond = figures.growth.median() > 3 * GROWTH_GOAL;
        failed = failed || beyond;
        out << "  " << shape.name << " (" << KXProjectFileCheck::describe(figures.verdict) << "): "
            << small.size() / 1024 << " kB " << figures.small.summary(2) << " ms (floor "
            << figures.smallFloor.summary(3) << "), " << large.size() / 1024 << " kB " << figures.large.summary(2)
            << " ms (floor " << figures.largeFloor.summary(3) << "), growth " << figures.growth.summary(2)
            << (beyond ? "  BEYOND THREE TIMES THE GOAL" : "") << "\n";
    }
    out.flush();
    return options.checking() && failed ? 1 : 0;
}
