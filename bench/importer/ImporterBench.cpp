// The importer's copy and bookkeeping, each against a floor measured in the
// same run on the same files and file system:
// - CopyThroughput: the verified copy of the importer's copy loop (chunks,
//   fsync, read-back hash, no-replace rename) against `cp -r` followed by
//   `sync -f` of the target file system; goal: at least 0.7 times the
//   floor's throughput. verify_ms is the read-back hash of the copies
//   timed on its own: the price of the verification.
// - Bookkeeping: the per-file time of the copy loop for many tiny files
//   against that for few; goal: growth at most 1.5.
// - DuplicateFilter: the per-photo time of the already-imported test of
//   1,000 photos against a history of many identities and of few; goal:
//   growth at most 1.5.
// Wall-clock times (the copies wait for the disk); the median of the runs.
//
//   importer_bench [--check] [--benchmark_...]
//
// --check is the short mode: smaller sizes, one run; it exits with 1 only
// far beyond a goal (a ratio three times worse than its goal).

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXImportMapping.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <xxhash.h>

namespace {
const qint64 MiB = 1 << 20;
const double COPY_GOAL = 0.7;
// Largest growth that still counts as met. A per-item time of 500 µs for few items and 700 µs for
// many is a growth of 1.4 and passes.
const double GROWTH_GOAL = 1.5;
// --check fails only this far beyond a goal.
const double CHECK_SLACK = 3.0;
const int FILTERED_PHOTOS = 1000;

// Set once by main while it reads the arguments, before any benchmark runs. The sizes, the number
// of runs and the pass rule in judge() depend on it.
bool checkMode = false;
// Filled by judge() while the benchmarks run and read by main after the last one.
std::vector<std::string> missedGoals;

int runs()
{
    return checkMode ? 1 : 3;
}

// Takes its argument by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values; an empty list makes at() throw.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void syncAll()
{
    ::sync();
}

// Files of random bytes; blocks repeat with the file and block number
// stamped in, so no two files and no two blocks are alike.
KXFotoList makeSources(const QString& folder, int count, qint64 size)
{
    QDir().mkpath(folder);
    // The block is as long as the file for small files (100 bytes for the tiny ones) and 4 MiB at
    // most, so large files are written without being held in memory.
    QByteArray block(int(std::min<qint64>(size, 4 * MiB)), Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run of the program, which keeps results
    // comparable.
    QRandomGenerator random(20261215);
    // fillRange works in 32-bit words, so the size should be a multiple of four: 100 bytes are 25
    // words.
    random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
    KXFotoList photos;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Steps block by block and cuts the last write to what is left. A 64 MiB file takes 16
        // blocks, n running from 0 to 15.
        for (qint64 written = 0, n = 0; written < size; written += block.size(), ++n) {
            const QByteArray stamp = QByteArray::number(i) + '/' + QByteArray::number(n);
            // Replaces as many bytes as the stamp has, so the block keeps its length. Block 15 of
            // file 3 begins with "3/15".
            block.replace(0, stamp.size(), stamp);
            file.write(block.constData(), std::min<qint64>(block.size(), size - written));
        }
        photos << KXFoto(path);
    }
    return photos;
}

// Returns the milliseconds of the copy loop alone, or -1 when not every photo was manifested.
// Configuring the mapping and making the target folder come before the timer starts.
double copyWithImporter(const KXFotoList& photos, const QString& target)
{
    KXImportMapping mapping;
    mapping.configure(photos, QDir(target));
    QDir().mkpath(target);
    QElapsedTimer timer;
    timer.start();
    mapping.copyFotosInternal();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (mapping.countManifestedFotos() != photos.size())
        return -1;
    return ms;
}

// The floor. The two paths reach the shell as $0 and $1 instead of being pasted into the command,
// so blanks in them do no harm. The "/." copies the folder's contents into the existing target,
// not the folder itself, and sync runs only if cp succeeded. Any result other than 0, a shell that
// did not start included, gives -1.
double copyWithCp(const QString& source, const QString& target)
{
    QElapsedTimer timer;
    timer.start();
    const int result = QProcess::execute(QStringLiteral("sh"),
                                         {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\"/. \"$1\" && sync -f \"$1\""),
                                          source, target});
    return result == 0 ? timer.nsecsElapsed() / 1e6 : -1;
}

double hashFolder(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    // Reads in the same chunk size as the verified copy, so that the time stands for its
    // read-back.
    std::vector<char> buffer(KXVerifiedFileCopy::CHUNK_BYTES);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const int fd = ::open(QFile::encodeName(QDir(folder).filePath(name)).constData(), O_RDONLY);
        XXH64_state_t* state = XXH64_createState();
        XXH64_reset(state, 0);
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            XXH64_update(state, buffer.data(), size_t(n));
        // Keeps the compiler from dropping a hash nobody uses.
        benchmark::DoNotOptimize(XXH64_digest(state));
        XXH64_freeState(state);
        ::close(fd);
    }
    return timer.nsecsElapsed() / 1e6;
}

// The label tells whether the goal itself was met, while the recorded misses depend on the mode.
// With --check a growth of 2.0 is labelled as missed but not recorded; only one above 4.5 is. In
// the full mode each miss is recorded.
void judge(benchmark::State& state, const std::string& what, bool met, bool farOff)
{
    if (checkMode ? farOff : !met)
        missedGoals.push_back(what);
    state.SetLabel(met ? "goal met" : "goal missed");
}

void copyThroughput(benchmark::State& state, int files, qint64 size)
{
    // Created in the working directory, so source and copies share its file system: start the
    // bench on the disk to be measured.
    QTemporaryDir root(QDir::current().filePath(QStringLiteral("importer-bench-XXXXXX")));
    const QString source = root.filePath(QStringLiteral("source"));
    const KXFotoList photos = makeSources(source, files, size);
    std::vector<double> cpMs, oursMs, verifyMs, ratios;
    // Registered with one iteration, so this body runs once; the repetitions come from the inner
    // loop.
    for (auto _ : state) {
        for (int run = 0; run < runs(); ++run) {
            const QString byCp = root.filePath(QStringLiteral("cp"));
            const QString byUs = root.filePath(QStringLiteral("ours"));
            QDir().mkpath(byCp);
            // Writes out what earlier steps left in the page cache, so that the next timed copy
            // does not pay for it.
            syncAll();
            // Alternating order: neither always finds the other's dirty pages.
            double cp = 0;
            double ours = 0;
            if (run % 2 == 0) {
                cp = copyWithCp(source, byCp);
                syncAll();
                ours = copyWithImporter(photos, byUs);
            } else {
                ours = copyWithImporter(photos, byUs);
                syncAll();
                cp = copyWithCp(source, byCp);
            }
            if (cp < 0 || ours < 0) {
                state.SkipWithError("a copy failed");
                return;
            }
            // Hashed after both timed copies, so it adds nothing to either.
            verifyMs.push_back(hashFolder(byUs));
            cpMs.push_back(cp);
            oursMs.push_back(ours);
            // For the same bytes, throughput is the inverse of time, hence cp over ours: 800 ms
            // against 1,000 ms gives 0.8 times the floor's throughput.
            ratios.push_back(cp / ours);
            // The next run must start without these files, or it would meet the copies of this
            // one.
            QDir(byCp).removeRecursively();
            QDir(byUs).removeRecursively();
        }
    }
    // Median of the ratios within each run, not the ratio of the two medians, so a slow phase of
    // the disk that hits both copies of a run largely cancels out.
    const double ratio = median(ratios);
    state.counters["cp_ms"] = median(cpMs);
    state.counters["ours_ms"] = median(oursMs);
    state.counters["verify_ms"] = median(verifyMs);
    state.counters["ours_MB_s"] = double(files) * size / MiB / (median(oursMs) / 1e3);
    state.counters["x_cp_throughput"] = ratio;
    judge(state, "copy throughput " + std::to_string(files), ratio >= COPY_GOAL, ratio < COPY_GOAL / CHECK_SLACK);
}

void bookkeeping(benchmark::State& state, int few, int many)
{
    QTemporaryDir root(QDir::current().filePath(QStringLiteral("importer-bench-XXXXXX")));
    const KXFotoList small = makeSources(root.filePath(QStringLiteral("few")), few, 100);
    const KXFotoList large = makeSources(root.filePath(QStringLiteral("many")), many, 100);
    std::vector<double> growths, fewUs, manyUs;
    for (auto _ : state) {
        for (int run = 0; run < runs(); ++run) {
            syncAll();
            // Milliseconds for the whole folder become microseconds per file: 100 ms for 200 files
            // are 500 µs.
            const double a = copyWithImporter(small, root.filePath(QStringLiteral("few-copy"))) * 1e3 / few;
            syncAll();
            const double b = copyWithImporter(large, root.filePath(QStringLiteral("many-copy"))) * 1e3 / many;
            QDir(root.filePath(QStringLiteral("few-copy"))).removeRecursively();
            QDir(root.filePath(QStringLiteral("many-copy"))).removeRecursively();
            fewUs.push_back(a);
            manyUs.push_back(b);
            growths.push_back(b / a);
        }
    }
    const double growth = median(growths);
    state.counters["us_per_file_few"] = median(fewUs);
    state.counters["us_per_file_many"] = median(manyUs);
    state.counters["growth"] = growth;
    judge(state, "bookkeeping growth", growth <= GROWTH_GOAL, growth > GROWTH_GOAL * CHECK_SLACK);
}

// Replaces the registry's history file with the given number of made-up entries. Their names
// (OLD_) and sizes (from 1,000 bytes) differ from those of the test photos (IMG_, 100 bytes).
void writeHistory(int identities)
{
    // The registry is made here only to learn where its file lies, then dropped before the file is
    // written, so that the next instance() call builds a new one.
    KXAlreadyImportedFotosRegistry::deleteInstance();
    QFile history(KXAlreadyImportedFotosRegistry::instance()->saveLocation().absoluteFilePath());
    KXAlreadyImportedFotosRegistry::deleteInstance();
    history.open(QIODevice::WriteOnly);
    history.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fotos>\n");
    for (int i = 0; i < identities; ++i)
        history.write(QStringLiteral("<foto name=\"OLD_%1.JPG\" epoch=\"%2\" size=\"%3\"/>\n")
                          .arg(i).arg(1600000000 + i).arg(1000 + i).toUtf8());
    history.write("</fotos>\n");
}

// Fetches the registry before the timer starts, so making it is not part of the figure.
double filterUsPerPhoto(const KXFotoList& photos)
{
    const KXAlreadyImportedFotosRegistry* registry = KXAlreadyImportedFotosRegistry::instance();
    QElapsedTimer timer;
    timer.start();
    int known = 0;
    for (const KXFoto& photo : photos)
        known += registry->contains(photo) ? 1 : 0;
    benchmark::DoNotOptimize(known);
    return timer.nsecsElapsed() / 1e3 / photos.size();
}

void duplicateFilter(benchmark::State& state, int few, int many)
{
    QTemporaryDir root;
    const KXFotoList photos = makeSources(root.filePath(QStringLiteral("card")), FILTERED_PHOTOS, 100);
    std::vector<double> growths, fewUs, manyUs;
    for (auto _ : state) {
        for (int run = 0; run < runs(); ++run) {
            writeHistory(few);
            filterUsPerPhoto(photos);   // reads each photo's time once
            const double a = filterUsPerPhoto(photos);
            writeHistory(many);
            KXAlreadyImportedFotosRegistry::instance();
            const double b = filterUsPerPhoto(photos);
            fewUs.push_back(a);
            manyUs.push_back(b);
            growths.push_back(b / a);
        }
    }
    const double growth = median(growths);
    state.counters["us_per_photo_few"] = median(fewUs);
    state.counters["us_per_photo_many"] = median(manyUs);
    state.counters["growth"] = growth;
    judge(state, "duplicate filter growth", growth <= GROWTH_GOAL, growth > GROWTH_GOAL * CHECK_SLACK);
}
}

int main(int argc, char** argv)
{
    // Collects the arguments without --check, which is this program's own and not an option of the
    // benchmark library.
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--check")
            checkMode = true;
        else
            arguments.push_back(argv[i]);
    }
    // QCoreApplication keeps a reference to the count, so it has to live as long as the
    // application object.
    int count = int(arguments.size());
    QTemporaryDir dataHome;
    // Set before the registry is first used; the folder vanishes when main returns.
    qputenv("TAV_DATA_HOME", dataHome.path().toUtf8());
    QCoreApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());

    struct Copy { int files; qint64 size; };
    // Many medium files against few large ones: 200 and 128 MiB with --check, 4,000 and 2,048 MiB
    // without.
    const std::vector<Copy> copies = checkMode ? std::vector<Copy>{{50, 4 * MiB}, {2, 64 * MiB}}
                                               : std::vector<Copy>{{1000, 4 * MiB}, {4, 512 * MiB}};
    for (const Copy& copy : copies) {
        const std::string name = "CopyThroughput/" + std::to_string(copy.files) + "x" + std::to_string(copy.size / MiB) + "MB";
        benchmark::RegisterBenchmark(name.c_str(), copyThroughput, copy.files, copy.size)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    const int fewFiles = checkMode ? 200 : 1000;
    const int manyFiles = checkMode ? 5000 : 50000;
    benchmark::RegisterBenchmark(("Bookkeeping/" + std::to_string(fewFiles) + "vs" + std::to_string(manyFiles)).c_str(),
                                 bookkeeping, fewFiles, manyFiles)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    const int fewIds = 1000;
    const int manyIds = checkMode ? 100000 : 1000000;
    benchmark::RegisterBenchmark(("DuplicateFilter/" + std::to_string(fewIds) + "vs" + std::to_string(manyIds)).c_str(),
                                 duplicateFilter, fewIds, manyIds)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& missed : missedGoals)
        std::fprintf(stderr, "goal missed: %s\n", missed.c_str());
    if (checkMode)
        std::fprintf(stderr, missedGoals.empty() ? "check: passed\n" : "check: FAILED\n");
    // A missed goal in the full mode is printed but still exits with 0.
    return checkMode && !missedGoals.empty() ? 1 : 0;
}
