// The book assistant's photo analysis, ranking and page plan, each against
// a floor measured in the same run (five repetitions, medians):
// - Analysis: 300 photos of 12 megapixels analysed on the worker threads
//   (EXIF, decoding at an eighth, quality, feature print, faces) against
//   decoding the same files with libjpeg-turbo at 1/8 scale on the same
//   number of threads; goal: at most 3 times the floor.
// - Ranking: smart selection, cover ranking and page plan through
//   libtessel of 300 and 3,000 analysed photos on one core; goals: 300
//   photos under 0.2 s, growth from 300 to 3,000 no worse than n log n.
// - Heartbeat: a 10 ms timer on the GUI thread while 300 photos are taken
//   into the assistant's list, analysed and ranked; goal: no gap above 100 ms.
//
//   assistant_bench [--photos N] [--threads N] [--check]
//
// The analysis and its floor run on 3 threads unless --threads says otherwise.
//
// --check is the short mode (60 photos, one repetition); it exits with 1
// only far beyond a goal (three times worse).

#include "KXAutoBookRankingController.h"
#include "KXBookPagePlan.h"
#include "KXBookSelection.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXPhotoAnalysisCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Applied only in check mode: an upper goal is multiplied by it and a lower goal divided by it, so
// a goal of 100 ms fails above 300 ms.
const double CHECK_SLACK = 3.0;
bool checkMode = false;
// Counted only in check mode, so a full run exits with 0 even after printing MISSED.
int failures = 0;

// Takes a copy, because callers still pair their values by repetition after the sort here. An even
// count gives the upper of the two middle values; an empty vector makes at() throw.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// "median (lowest–highest)" of the repetitions.
void printSpread(const char* name, const std::vector<double>& values)
{
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    std::printf("  %s over %zu runs: %.3f (%.3f-%.3f)\n", name, values.size(), median(values), *lowest, *highest);
}

void report(const char* name, double value, double goal, bool atMost, const char* unit)
{
    // The printed verdict uses the plain goal. A ratio of 3.5 against 3.0 reads MISSED, yet check
    // mode counts a failure only above 9.0.
    const bool met = atMost ? value <= goal : value >= goal;
    std::printf("%-44s %10.3f %-4s goal %s %.3f %s\n", name, value, unit, atMost ? "<=" : ">=", goal,
                met ? "met" : "MISSED");
    if (checkMode && (atMost ? value > goal * CHECK_SLACK : value < goal / CHECK_SLACK))
        ++failures;
}

// A photo of a scene: coloured shapes on a sky, some noise so it compresses as a photo does.
QImage photo(int number, const QSize& size)
{
    // Photos 0 to 3 share seed 0 and so have the same colours and shapes; number % 4 * 20 below
    // shifts the shapes by 0, 20, 40 or 60 pixels from shot to shot.
    std::mt19937 random(number / 4); // four shots of a scene
    std::uniform_int_distribution<int> any(0, 255);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(any(random), any(random), any(random)));
    sky.setColorAt(1, QColor(any(random), any(random), any(random)));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        painter.setBrush(QColor(any(random), any(random), any(random)));
        painter.drawEllipse(QRect(any(random) * size.width() / 256 + number % 4 * 20, any(random) * size.height() / 256,
                                  size.width() / 6, size.height() / 5));
    }
    painter.end();
    // Seeded with the full number, so the shots of one scene still differ in their noise.
    std::mt19937 grain(number);
    std::uniform_int_distribution<int> noise(-12, 12);
    // One pixel in six gets noise: every second row, every third column.
    for (int y = 0; y < image.height(); y += 2) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); x += 3) {
            const int n = noise(grain);
            // The same offset on all three channels changes brightness rather than hue. Without
            // the bounds 250 + 12 would wrap to 6, as qRgb() keeps only the low eight bits.
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return image;
}

QStringList makePhotos(const QString& folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    QVector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The workers share paths but only read it through at(), which does not detach, and each
    // writes a different file. Each photo being made holds 48 MB of pixels (4000 x 3000 x 4
    // bytes), so memory use grows with the thread count.
    QtConcurrent::blockingMap(numbers, [&paths](int i) { photo(i, QSize(4000, 3000)).save(paths.at(i), "JPEG", 90); });
    return paths;
}

// The floor: libjpeg-turbo decoding at 1/8 scale, nothing else.
void decodeEighth(const QString& path)
{
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file)
        return;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the decompressor is created, since creating it
    // can already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // The scale belongs between reading the header, which resets it, and starting the
    // decompression, which derives the output size from it: 4000 x 3000 becomes 500 x 375.
    info.scale_num = 1;
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    // The output size is known only after the start. One row is enough, as each scanline
    // overwrites the one before.
    std::vector<JSAMPLE> row(size_t(info.output_width) * size_t(info.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    // Finishing is allowed only once all scanlines have been read; the loop above makes sure of
    // that.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
}

void analysis(const QStringList& paths, int repetitions)
{
    std::vector<double> ours;
    std::vector<double> floor;
    for (int r = 0; r < repetitions; ++r) {
        QElapsedTimer clock;
        clock.start();
        // Runs on the global pool, whose size main() has set from --threads.
        QtConcurrent::blockingMap(paths, &decodeEighth);
        floor.push_back(clock.nsecsElapsed() / 1e6);
        // A new object for each repetition, so that no result held in an earlier one is reused.
        // The clock restarts after its construction, which is therefore not counted.
        KXPhotoAnalysisCache cache;
        clock.restart();
        cache.analysesOf(paths, true);
        ours.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("analysis of %d photos: %.0f ms, floor %.0f ms on %d threads\n", paths.size(), median(ours),
                median(floor), QThreadPool::globalInstance()->maxThreadCount());
    // The spread comes from the ratios of each repetition, the reported figure from the two
    // medians, and these can differ: times 10, 30, 20 over floors 10, 10, 20 have a median ratio
    // of 1, but their medians give 20 / 10 = 2.
    std::vector<double> ratios;
    for (size_t r = 0; r < ours.size(); ++r)
        ratios.push_back(ours[r] / floor[r]);
    printSpread("analysis / floor", ratios);
    report("analysis / libjpeg-turbo 1/8 decoding", median(ours) / median(floor), 3.0, true, "x");
}

// Analysed photos of a holiday: days of scenes, every third scene a burst.
QVector<KXPhotoAnalysis> holiday(int count)
{
    // The fixed seed gives the same photos on each run, and the photos of holiday(300) equal the
    // first 300 of holiday(3000).
    std::mt19937 random(4711);
    std::normal_distribution<float> normal;
    std::uniform_real_distribution<double> quality(0.3, 0.9);
    QVector<KXPhotoAnalysis> photos;
    const qint64 start = QDateTime(QDate(2024, 7, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
    const int perDay = 30;
    QVector<float> scene(160);
    for (int i = 0; i < count; ++i) {
        // Photos 0 to 3 count 0, 1, 2, 3 and share one scene; photos 4 to 11 all get 0 and so a
        // new scene each; photo 12 starts the next burst.
        const int inBurst = (i / 4) % 3 == 0 ? i % 4 : 0;
        if (inBurst == 0)
            for (float& v : scene)
                v = normal(random);
        KXPhotoAnalysis facts;
        facts.id = QStringLiteral("/holiday/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        facts.width = i % 5 ? 4000 : 3000;
        facts.height = i % 5 ? 3000 : 4000;
        // Photo 31 is slot 1 of the second day: 2 July, 08:15. The 64-bit factor is needed because
        // 25 days in milliseconds already exceed an int.
        facts.takenMs = start + qint64(i / perDay) * 24 * 3600000 + qint64(i % perDay) * 15 * 60000 + inBurst * 1000;
        facts.analysed = true;
        facts.aesthetics = quality(random);
        // The small deviation keeps the prints of a burst close together but not equal.
        for (float v : scene)
            facts.featurePrint << v + 0.05f * normal(random);
        photos << facts;
    }
    return photos;
}

// Returns seconds. The results of the cover ranking and the plan are dropped, as only their time
// matters.
double rankAndPlan(const QVector<KXPhotoAnalysis>& photos)
{
    QElapsedTimer clock;
    clock.start();
    const KXBookSelection::Result selection = KXBookSelection::select(photos);
    QVector<int> order(photos.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&selection](int a, int b) { return selection.choices.at(a).rank < selection.choices.at(b).rank; });
    // Three fifths of the photos, but at least 26 where there are that many: 300 give 180, 30 give
    // 26, 10 give 10.
    const int chosen = qMin(photos.size(), qMax(26, photos.size() * 3 / 5));
    QVector<KXPhotoAnalysis> book;
    QStringList moments;
    // book and moments must stay parallel: entry i of both describes the same photo.
    for (int i = 0; i < chosen; ++i) {
        book << photos.at(order.at(i));
        moments << selection.choices.at(order.at(i)).momentId;
    }
    KXBookSelection::coverOrder(book);
    KXBookPagePlan::plan(book, moments, qMax(24, chosen / 4), 6);
    return clock.nsecsElapsed() / 1e9;
}

void ranking(int repetitions)
{
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    // Holds work on the global pool to one thread. The old count is put back after the loop,
    // because heartbeat() needs it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const QVector<KXPhotoAnalysis> small = holiday(300);
    const QVector<KXPhotoAnalysis> large = holiday(3000);
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int r = 0; r < repetitions; ++r) {
        smallTimes.push_back(rankAndPlan(small));
        largeTimes.push_back(rankAndPlan(large));
    }
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    std::printf("ranking and page plan: 300 photos %.1f ms, 3000 photos %.1f ms\n", median(smallTimes) * 1e3,
                median(largeTimes) * 1e3);
    // About 14.0, whatever the base of the logarithm. A growth of 14 times thus reports 1.0, and a
    // quadratic one of 100 times about 7.1.
    const double nLogN = 3000 * std::log(3000.0) / (300 * std::log(300.0));
    std::vector<double> growths;
    for (size_t r = 0; r < smallTimes.size(); ++r)
        growths.push_back(largeTimes[r] / smallTimes[r] / nLogN);
    printSpread("300 photos, s", smallTimes);
    printSpread("growth / n log n", growths);
    report("ranking and page plan of 300 photos", median(smallTimes), 0.2, true, "s");
    report("growth 300 -> 3000 / n log n growth", median(largeTimes) / median(smallTimes) / nLogN, 1.0, true, "x");
}

// The longest pause of the GUI thread while photos go in, are analysed and ranked.
void heartbeat(const QStringList& paths)
{
    KXFotiliModel book(KXArticle::createFromArticleId(1001), 0);
    KXAutoBookRankingController ranking(&book, KXRealRange(1.0, 8.0), nullptr);
    KXPhotoAnalysisCache cache;
    ranking.setFactsSource([&cache](const KXFotoList& fotos, bool complete) {
        QStringList files;
        for (const KXFoto& foto : fotos)
            files << foto.path();
        QVector<KXPhotoAnalysis> facts;
        for (const KXPhotoAnalysis& a : cache.analysesOf(files, complete)) {
            // Only the fields listed here reach the ranking; a new field of KXPhotoAnalysis has to
            // be added to count.
            KXPhotoAnalysis f;
            f.id = a.id;
            f.width = a.width;
            f.height = a.height;
            f.takenMs = a.takenMs;
            f.analysed = a.analysed;
            f.aesthetics = a.aesthetics;
            f.featurePrint = a.featurePrint;
            f.faces = a.faces;
            facts << f;
        }
        return facts;
    });
    bool ranked = false;
    // With ranking as the context object the handler runs in that object's thread, so ranked needs
    // no lock even if the signal comes from a worker.
    QObject::connect(&cache, &KXPhotoAnalysisCache::analysed, &ranking, [&] {
        ranking.onFactsChanged();
        ranked = true;
    });
    QElapsedTimer beat;
    qint64 longest = 0;
    QTimer timer;
    timer.setInterval(10);
    // Measures from beat to beat, so an idle thread already shows about 10 ms.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        longest = qMax(longest, beat.restart());
    });
    // Must run before the first timeout, which calls restart() on it.
    beat.start();
    timer.start();
    QTimer::singleShot(50, [&] {
        KXFotoList fotos;
        for (const QString& path : paths)
            fotos << KXFoto(path);
        book.addFotos(fotos);
    });
    QElapsedTimer total;
    total.start();
    // The time limit ends the wait if no analysed signal arrives.
    while (!ranked && total.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // A block in the last handler is measured only when the overdue timer fires; this extra turn
    // lets it.
    QCoreApplication::processEvents();
    std::printf("heartbeat over %lld ms (%d photos tagged)\n", total.elapsed(), book.fotoListModel()->taggedFotos().size());
    report("longest GUI pause while taking in and ranking", double(longest), 100.0, true, "ms");
}

}

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int count = 300;
    int threads = 3;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--check") == 0)
            checkMode = true;
        else if (qstrcmp(argv[i], "--photos") == 0 && i + 1 < argc)
            count = QByteArray(argv[++i]).toInt();
        else if (qstrcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = qMax(1, QByteArray(argv[++i]).toInt());
    }
    // Applied after all arguments are read, so their order does not matter; a smaller --photos is
    // kept. ranking() ignores the count and uses 300 and 3,000 photos in both modes.
    if (checkMode)
        count = qMin(count, 60);
    const int repetitions = checkMode ? 1 : 5;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    QTemporaryDir folder;
    std::printf("making %d photos of 12 megapixels ...\n", count);
    const QStringList paths = makePhotos(folder.path(), count);
    analysis(paths, repetitions);
    ranking(repetitions);
    heartbeat(paths);
    return failures > 0 ? 1 : 0;
}
