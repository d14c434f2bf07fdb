// Reading track files: a GPX file of 200,000 track points, and the same
// points as a KML line packed into a KMZ, read through the track factory.
// Measured against a floor taken in the same run over the same unzipped
// data: one bare QXmlStreamReader pass that only counts the point elements
// (trkpt; for the KML the tuples of its coordinates). Both are timed in the
// thread's processor time. Five runs; the counters give the ratio's median
// and its spread. The goal is at most 2.
//
//   gpx_read_bench [--benchmark_...]

#include "KXSettings.h"
#include "KXTrackSelectionFactory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
#include <benchmark/benchmark.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <vector>

namespace {
const int RUNS = 5;
const int POINTS = 200000;

// A walk through the Alps with a point every few metres, in segments of
// 1,000 points, each point with its elevation and time as recorders write.
QByteArray gpxDocument()
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                          "<trk><name>Alpenweg</name>\n<trkseg>\n";
    for (int i = 0; i < POINTS; ++i) {
        if (i > 0 && i % 1000 == 0)
            document += "</trkseg>\n<trkseg>\n";
        document += "<trkpt lat=\"" + QByteArray::number(47.0 + i * 1e-5, 'f', 7) + "\" lon=\""
                    + QByteArray::number(10.0 + (i % 977) * 2e-5, 'f', 7) + "\"><ele>"
                    + QByteArray::number(1200 + i % 300) + "</ele><time>2026-07-01T08:00:00Z</time></trkpt>\n";
    }
    return document + "</trkseg>\n</trk>\n</gpx>\n";
}

QByteArray kmlDocument()
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                          "<Document><Placemark><name>Alpenweg</name><LineString><coordinates>\n";
    for (int i = 0; i < POINTS; ++i) {
        document += QByteArray::number(10.0 + (i % 977) * 2e-5, 'f', 7) + ","
                    + QByteArray::number(47.0 + i * 1e-5, 'f', 7) + "," + QByteArray::number(1200 + i % 300) + "\n";
    }
    return document + "</coordinates></LineString></Placemark></Document></kml>\n";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeKmz(const QString& path, const QByteArray& kml)
{
    QuaZip archive(path);
    if (!archive.open(QuaZip::mdCreate))
        return false;
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("doc.kml"))))
        return false;
    entry.write(kml);
    entry.close();
    archive.close();
    return archive.getZipError() == 0;
}

// The floor: one pass over the document counting the point elements, or
// for KML the whitespace-separated tuples of its coordinates.
qint64 barePass(QIODevice* device)
{
    QXmlStreamReader xml(device);
    qint64 points = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("trkpt")) {
            ++points;
        } else if (xml.name() == QLatin1String("coordinates")) {
            const QString text = xml.readElementText();
            points += text.count(QLatin1Char('\n'));
        }
    }
    return points;
}

// The machines are shared: the thread's own processor time, in
// milliseconds, is steadier than the wall clock.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Argument 0: the GPX file; 1: the KMZ file.
void BM_ReadTrackFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const bool kmz = state.range(0) == 1;
    const QByteArray document = kmz ? kmlDocument() : gpxDocument();
    const QString path = folder.filePath(kmz ? QStringLiteral("alpen.kmz") : QStringLiteral("alpen.gpx"));
    if (!(kmz ? writeKmz(path, document) : writeFile(path, document))) {
        state.SkipWithError("cannot write the track file");
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    KXTrackSelectionFactory* factory = KXTrackSelectionFactory::instance();

    std::vector<double> ratios;
    std::vector<double> floors;
    std::vector<double> reads;
    for (auto _ : state) {
        for (int run = 0; run < RUNS; ++run) {
            // The floor works on the unzipped data as the reader sees it
            // after unzipping: the plain file, or the KML in memory.
            QFile plain(path);
            QByteArray unzipped = kmz ? document : QByteArray();
            QBuffer buffer(&unzipped);
            QIODevice* device = kmz ? static_cast<QIODevice*>(&buffer) : &plain;
            device->open(QIODevice::ReadOnly);
            double start = threadMs();
            const qint64 counted = barePass(device);
            const double floor = threadMs() - start;
            device->close();

            start = threadMs();
            const KXGPXConfiguredTrackList tracks = factory->read(url);
            const double read = threadMs() - start;
            if (tracks.size() < 1 || counted < POINTS) {
                state.SkipWithError("the file gave no track");
                return;
            }
            benchmark::DoNotOptimize(tracks);
            floors.push_back(floor);
            reads.push_back(read);
            ratios.push_back(read / floor);
        }
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["read_ms"] = median(reads);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["goal"] = 2.0;
}
BENCHMARK(BM_ReadTrackFile)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // Settings of the run go to a folder of its own, never the user's.
    QTemporaryDir dataHome;
    qputenv("TAV_DATA_HOME", dataHome.path().toUtf8());
    KXSettings::reopenStore();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
