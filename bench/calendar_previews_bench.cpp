// The calendar examples benchmark: while the 13 small previews of a design
// (title page and twelve months) render, how long is the GUI thread kept
// from its events at the longest? Measured against a floor taken in the
// same run: the same 13 images rendered one after another in one thread.
// Five runs; the counters give the ratio's median and its spread.
//
//   calendar_previews_bench [--benchmark_...]
//
// The widget is not shown, so its large preview renders at its smallest
// size inside configure(): configure() counts as one blocked interval (it
// makes the 13 pool tasks), then every gap between two turns of the event
// loop until the last small preview has arrived.

#include "KXCalendarExamplesPreviewWidget.h"
#include "KXPaintUtils.h"
#include "KXTemplateAreaDefinition.h"
#include "KXTemplateLayerType.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
const int RUNS = 5;
const int MONTHS = 12;

KXArticle calendarArticle()
{
    KXArticle article(2001, QStringLiteral("Wandkalender"), KXArticleClass(0x2), 1);
    article.setPrintSizeInMM(QSizeF(297, 420));
    article.setPageCountOrganization(KXPageCountOrganization(KXIntRange(13, 13), 1));
    article.setCoverType(0x20);
    return article;
}

// A design as the bundled ones: a photo area, a title, a month grid, and
// with a background file its page picture.
KXCalendarExampleData design(int run, const QString& background)
{
    KXUnconfiguredTemplate page = KXUnconfiguredTemplate::create(4);
    page.setDesignElementID(KXDesignElementID(QStringLiteral("bench-%1").arg(run)));
    page.setBackgroundImage(background);
    page.setTemplateLayerType(KXTemplateLayerType::Theme1);
    page.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.05, 0.05, 0.9, 0.6)));
    page.addAreaDefinition(KXTemplateAreaDefinition(32, QRectF(0.05, 0.66, 0.9, 0.04)));
    page.addAreaDefinition(KXTemplateAreaDefinition(64, QRectF(0.05, 0.72, 0.9, 0.24)));
    return KXCalendarExampleData(KXConfiguredTemplate(page), false);
}

KXCalendariumPreviewParameters parameters()
{
    const KXCalendariumContentConfig content(KXCalendariumHolidayConfig().withEverythingEnabled(), QDate(2027, 1, 1));
    return KXCalendariumPreviewParameters(content, KXDateRange::oneYearStartingAt(content.startDate()));
}

// A page picture of 1600 by 2263 pixels (an A3 page at 140 dpi).
QString writeBackground(const QString& folder)
{
    QImage picture(1600, 2263, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 7 + y) % 256, (y * 3) % 256, (x ^ y) % 256);
    }
    const QString path = folder + QStringLiteral("/background.jpg");
    picture.save(path, "JPG", 90);
    return path;
}

// The floor: the 13 small previews one after another, as the pool tasks
// make them (same size, same shadow).
double sequentialMs(const KXCalendarExamplesPreviewWidget& widget, const KXArticle& article)
{
    const QSize iconSize = article.optimumIconSizeSinglePage(70).toSize();
    KXCalendariumPreviewParameters month = parameters();
    QElapsedTimer clock;
    clock.start();
    benchmark::DoNotOptimize(KXPaintUtils::addDropShadow(widget.getImage(iconSize, month, true), 6));
    for (int i = 0; i < MONTHS; ++i) {
        benchmark::DoNotOptimize(KXPaintUtils::addDropShadow(widget.getImage(iconSize, month, false), 6));
        month.contentConfig().addMonths(1);
    }
    return clock.nsecsElapsed() / 1e6;
}

// The longest time the GUI thread spent away from its event loop while the
// previews of one design rendered and arrived.
struct Blocked
{
    double configureMs = 0;
    double longestTurnMs = 0;
};

Blocked longestBlocked(KXCalendarExamplesPreviewWidget& widget, const KXArticle& article, int run,
                       const QString& background)
{
    Blocked blocked;
    QElapsedTimer clock;
    clock.start();
    widget.configure(design(run, background), parameters(), article, QColor(), {}, false);
    blocked.configureMs = clock.nsecsElapsed() / 1e6;
    qint64 last = clock.nsecsElapsed();
    while (KXCalendarExamplesPreviewWidget::outstandingWidgets() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 now = clock.nsecsElapsed();
        blocked.longestTurnMs = std::max(blocked.longestTurnMs, (now - last) / 1e6);
        last = now;
    }
    return blocked;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Argument 0: a design without a page picture; 1: with one.
void BM_SmallPreviewsKeepTheGuiResponsive(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString background = state.range(0) ? writeBackground(folder.path()) : QString();
    const KXArticle article = calendarArticle();
    KXCalendarExamplesPreviewWidget widget;
    widget.configure(design(0, background), parameters(), article, QColor(), {}, false);
    while (KXCalendarExamplesPreviewWidget::outstandingWidgets() > 0)
        QCoreApplication::processEvents();

    std::vector<double> ratios;
    std::vector<double> floors;
    std::vector<double> configures;
    std::vector<double> turns;
    for (auto _ : state) {
        for (int run = 1; run <= RUNS; ++run) {
            QThreadPool::globalInstance()->waitForDone();
            const double floor = sequentialMs(widget, article);
            const Blocked blocked = longestBlocked(widget, article, run, background);
            floors.push_back(floor);
            configures.push_back(blocked.configureMs);
            turns.push_back(blocked.longestTurnMs);
            ratios.push_back(std::max(blocked.configureMs, blocked.longestTurnMs) / floor);
        }
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["configure_ms"] = median(configures);
    state.counters["turn_ms"] = median(turns);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["goal"] = 0.2;
}
BENCHMARK(BM_SmallPreviewsKeepTheGuiResponsive)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
