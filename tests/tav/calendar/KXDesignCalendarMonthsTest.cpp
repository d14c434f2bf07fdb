#include "KXAreaCalendarium.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXCalendariumMonthPainter.h"
#include "KXGraphicsPagesView.h"
#include "KXImageDiskHandling.h"
#include "KXItemPrintFun.h"
#include "KXModelCalendar.h"
#include "KXModelFactory.h"
#include "KXOptimizeJobProduct.h"
#include "KXOptimizeJobTextArea.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPreviewPrinter.h"
#include "KXProductionPdfCheck.h"
#include "KXRecordedText.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Every bundled design calendar, for every start month, shows each month
// sheet's own month in the design's grid: the month's name and year and
// exactly its days, on the editor's canvas, in the proof print and in the
// production file of the sheet.
namespace {

struct DesignCase
{
    const char* name;
    int article;
    const char* design; // the month page of the design
    QDate start;
};

std::ostream& operator<<(std::ostream& out, const DesignCase& c)
{
    return out << c.name;
}

// The day numbers among the texts: every number of one or two digits.
QSet<int> dayNumbers(const QStringList& texts)
{
    QSet<int> days;
    const QRegularExpression number(QStringLiteral("^\\d{1,2}$"));
    for (const QString& text : texts) {
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (number.match(word).hasMatch())
                days.insert(word.toInt());
        }
    }
    return days;
}

QSet<int> daysOf(const QDate& month)
{
    QSet<int> days;
    for (int day = 1; day <= month.daysInMonth(); ++day)
        days.insert(day);
    return days;
}

// How far two images lie apart within the rectangle: the mean of the
// channels' differences, 0 for the same pixels.
double difference(const QImage& a, const QImage& b, const QRect& rect)
{
    double sum = 0;
    int count = 0;
    const QRect inside = rect.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            ++count;
        }
    }
    return count ? sum / (3.0 * count) : 0.0;
}

// Everything production writes goes into a folder of the test.
class ProductionFolder
{
public:
    ProductionFolder() { KXImageDiskHandling::instance()->useTempDir(myFolder.path()); }
    ~ProductionFolder() { KXImageDiskHandling::instance()->resetTempDir(); }

private:
    QTemporaryDir myFolder;
};

} // namespace

class DesignCalendarMonths : public ::testing::TestWithParam<DesignCase>
{
protected:
    void SetUp() override
    {
        const DesignCase& c = GetParam();
        const KXArticle article = KXArticle::createFromArticleId(c.article);
        ASSERT_TRUE(article.isValid());
        KXTemplateRegistry::instance()->loadTemplates(article);
        calendar = qobject_cast<KXModelCalendar*>(KXModelFactory::createFullModel(article, false));
        ASSERT_TRUE(calendar);
        // Holidays and no calendar weeks: the grids show day numbers only.
        calendar->setContentConfig(KXCalendariumContentConfig(KXCalendariumHolidayConfig(), c.start));
        // The editor owns the calendar from here on.
        editor->setModel(calendar);
        const KXConfiguredTemplate design =
            KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(QLatin1String(c.design)));
        ASSERT_TRUE(design.isValid());
        editor->calendarDesignSelectionController()->initDesignCalendar(design);
        for (KXScene* scene : calendar->scenes()) {
            KXPage* page = scene->leftPage();
            if (calendar->pageAlignment(page) == MONTH_SHEET)
                sheets << page;
        }
    }
    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The month a sheet must show: the first of the calendar, then one a sheet.
    QDate monthOf(int sheet) const
    {
        const QDate start = GetParam().start;
        return QDate(start.year(), start.month(), 1).addMonths(sheet);
    }
    static KXAreaCalendarium* gridOf(KXPage* page)
    {
        const KXAreaAbstractList grids = page->findSomeAreas(KXAreaTypeCalendarium);
        return grids.size() == 1 ? qobject_cast<KXAreaCalendarium*>(grids.first()) : nullptr;
    }
    static QString titleOf(const QDate& month) { return KXCalendariumMonthPainter::monthTitle(month, QStringLiteral("de")); }

    static const int MONTH_SHEET = 32;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
    QList<KXPage*> sheets;
};

TEST_P(DesignCalendarMonths, EverySheetShowsItsMonthOnTheCanvas)
{
    ASSERT_EQ(sheets.size(), 12);
    KXGraphicsPagesView canvas;
    for (int i = 0; i < sheets.size(); ++i) {
        ASSERT_NE(gridOf(sheets.at(i)), nullptr) << "sheet " << i + 1 << " has no month grid";
        canvas.setPageBundle(sheets.at(i)->scene());
        const QRectF shown = canvas.scene()->sceneRect();
        KXRecordedText written(shown.size().toSize());
        {
            QPainter painter(&written);
            canvas.scene()->render(&painter, QRectF(QPointF(), shown.size()), shown);
        }
        const QDate month = monthOf(i);
        const QString title = titleOf(month);
        EXPECT_TRUE(written.texts().join(QLatin1Char(' ')).contains(title)) << "sheet " << i + 1 << " lacks " << title.toStdString();
        QSet<int> days = dayNumbers(written.texts());
        EXPECT_EQ(days, daysOf(month)) << "sheet " << i + 1 << " (" << title.toStdString() << ")";
    }
}

// The proof draws each sheet with the grid of its month: the picture is
// that of the grid told to show the month, and differs from the months
// next to it.
TEST_P(DesignCalendarMonths, EverySheetShowsItsMonthInTheProof)
{
    ASSERT_EQ(sheets.size(), 12);
    const KXPreviewPrinter proof(nullptr);
    for (int i = 0; i < sheets.size(); ++i) {
        KXPage* page = sheets.at(i);
        KXScene* scene = page->scene();
        KXAreaCalendarium* grid = gridOf(page);
        ASSERT_NE(grid, nullptr);
        const QRectF sceneRect = scene->sceneRect();
        const QSize size = (sceneRect.size() * (600.0 / sceneRect.height())).toSize();
        const double scale = qMin(size.width() / sceneRect.width(), size.height() / sceneRect.height());
        const QRect gridInProof = QRectF(grid->rect().topLeft() * scale, grid->rect().size() * scale).toRect();

        const QImage printed = proof.productImage(scene, size);
        QList<double> apart;
        for (int offset : {-1, 0, 1}) {
            grid->setMonth(monthOf(i).addMonths(offset));
            apart << difference(printed, proof.productImage(scene, size), gridInProof);
        }
        grid->setMonth(QDate());
        EXPECT_LT(apart.at(1), 0.05) << "sheet " << i + 1;
        EXPECT_GT(apart.at(0), 1.0) << "sheet " << i + 1 << " looks like the month before";
        EXPECT_GT(apart.at(2), 1.0) << "sheet " << i + 1 << " looks like the month after";
    }
}

// Production writes each sheet's grid as a PDF that keeps its text: read
// back, it holds the month's name and year and exactly its days.
TEST_P(DesignCalendarMonths, EverySheetsProductionFileHoldsItsMonth)
{
    ASSERT_EQ(sheets.size(), 12);
    const ProductionFolder folder;
    // The item shares the calendar the editor owns.
    KXItemPrintFun item(std::shared_ptr<KXModel>(calendar, [](KXModel*) {}));
    KXOptimizeJobProduct product(KXAPMStatus(), &item);
    QObject::connect(&product, &KXOptimizeJob::pleasePrepareInMainThread,
                     [](KXOptimizeJob* job, KXErrorHistory* history) {
                         job->preparationFinishedInMainThread(job->prepareInMainThread(history));
                     });
    QHash<const KXPage*, KXOptimizeJobTextArea*> jobs;
    for (KXOptimizeJobTextArea* job : product.subJobs().filter<KXOptimizeJobTextArea>()) {
        if (job->area()->isOfType(KXAreaTypeCalendarium))
            jobs.insert(job->area()->page(), job);
    }
    for (int i = 0; i < sheets.size(); ++i) {
        KXOptimizeJobTextArea* job = jobs.value(sheets.at(i));
        ASSERT_NE(job, nullptr) << "sheet " << i + 1 << " produces no month grid";
        KXErrorHistory history;
        ASSERT_TRUE(job->prepareInMainThread(&history)) << "sheet " << i + 1;
        const QString text = KXProductionPdfCheck::text(job->fileInPreparationDir().absoluteFilePath());
        const QDate month = monthOf(i);
        EXPECT_TRUE(text.contains(titleOf(month)) || text.contains(titleOf(month).section(QLatin1Char(' '), 0, 0)))
            << "sheet " << i + 1 << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::number(month.year()))) << "sheet " << i + 1;
        EXPECT_EQ(dayNumbers({text}), daysOf(month)) << "sheet " << i + 1 << ": " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    BundledDesigns, DesignCalendarMonths,
    ::testing::Values(DesignCase{"SkylineFromJanuary", 2001, "310102", QDate(2027, 1, 1)},
                      DesignCase{"SkylineFromNovember", 2001, "310102", QDate(2026, 11, 1)},
                      DesignCase{"BotanikFromFebruaryOfALeapYear", 2001, "310202", QDate(2028, 2, 1)},
                      DesignCase{"BotanikFromJuly", 2001, "310202", QDate(2027, 7, 1)},
                      DesignCase{"SilberglanzFromJanuary", 2001, "310302", QDate(2027, 1, 1)},
                      DesignCase{"SilberglanzFromSeptember", 2001, "310302", QDate(2026, 9, 1)},
                      DesignCase{"MinimalFromJanuary", 2001, "310402", QDate(2027, 1, 1)},
                      DesignCase{"MinimalFromMarch", 2001, "310402", QDate(2027, 3, 1)},
                      DesignCase{"BotanikA4FromJanuary", 4201, "310212", QDate(2027, 1, 1)},
                      DesignCase{"BotanikA4FromDecember", 4201, "310212", QDate(2026, 12, 1)}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });
