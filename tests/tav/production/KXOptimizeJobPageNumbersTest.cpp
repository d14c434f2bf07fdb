/*
 * Renders the page-number layer of a page to a PDF and compares the file with the order entries
 * that name it. A job gets its page and the page's text areas, prepare() hands the drawing over by
 * signal, and the fixture's connection answers it on the spot. buildXTCI() and toOrderTxt() are
 * called after prepare(), since they describe the file it left; where it wrote none, they add
 * nothing and the PDF counter stays as it was.
 */
#include "KXAreaJobFixture.h"
#include "KXAreaText.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobPageNumbers.h"
#include "KXPageNumberConfig.h"
#include "KXProductionPdfCheck.h"
#include "KXWarningCapture.h"

#include <QFile>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace pagenumbersjob {
// The GUI thread's part, answered at once: the test runs in the GUI thread.
void answerHandOffs(KXOptimizeJob* job)
{
    // Without a context object the lambda runs directly in the emitting thread, so drawing and
    // reporting the result are both done before the emit returns.
    QObject::connect(job, &KXOptimizeJob::pleasePrepareInMainThread,
                     [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                         theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                     });
}

// A photo book whose right page carries two photo areas, so that the
// page-number layer lies above z position 1.
class PageNumbersJob : public KXAreaJobFixture
{
protected:
    PageNumbersJob()
    {
        model.setArticleId(1001);
        right->addArea(KXAreaTypePhoto);
        right->addArea(KXAreaTypePhoto);
    }
    void showPageNumbers()
    {
        KXPageNumberConfig config;
        config.position = KXPageNumberOuterBottom;
        // The % gives way to the page number: the left page prints Seite 1, the right one Seite 2.
        config.pageTemplate = QStringLiteral("Seite %");
        model.applyPageNumberConfig(config);
    }
    KXAreaAbstractList textOn(KXPage* page, const QString& text)
    {
        auto* area = page->addArea<KXAreaText>(KXAreaTypeText);
        area->applyGeometry(QRectF(200, 300, 1200, 400), 0);
        area->setText(text);
        return {area};
    }
    KXOptimizeJobPageNumbers& jobFor(KXPage* page, const KXAreaAbstractList& texts)
    {
        // Each job sits behind its own pointer, so a growing vector moves the pointers and not the
        // jobs. A reference returned earlier stays valid when a second job is made.
        jobs.push_back(std::make_unique<KXOptimizeJobPageNumbers>(KXAPMStatus(), nullptr, texts, page));
        answerHandOffs(jobs.back().get());
        return *jobs.back();
    }
    std::vector<std::unique_ptr<KXOptimizeJobPageNumbers>> jobs;
};

// A page's texts, its number or both make its PDF.
struct PdfCase
{
    const char* name;
    bool numbersVisible;
    // UTF-8 text of the area to add; empty means that no text area is made at all.
    const char* text;
    const char* printed;
};

class PageNumbersPdf : public PageNumbersJob, public ::testing::WithParamInterface<PdfCase>
{
};
}

using namespace pagenumbersjob;

TEST_P(PageNumbersPdf, HasThePageSizeItsTextsAndItsPartAboveThePhotos)
{
    if (GetParam().numbersVisible)
        showPageNumbers();
    const QString text = QString::fromUtf8(GetParam().text);
    KXOptimizeJobPageNumbers& job = jobFor(left, text.isEmpty() ? KXAreaAbstractList() : textOn(left, text));
    ASSERT_TRUE(job.prepare(&history));

    const QFileInfo pdf = job.pdfFile();
    EXPECT_EQ(pdf.fileName(), QStringLiteral("page.pdf"));
    const QSizeF size = KXProductionPdfCheck::pageSizeInMM(pdf.absoluteFilePath());
    // PDF sizes are kept in points: 210 mm are 595.28 pt, and a whole 595 pt reads back as 209.9
    // mm, still within the tolerance.
    EXPECT_NEAR(size.width(), 210.0, 0.2);
    EXPECT_NEAR(size.height(), 297.0, 0.2);
    EXPECT_TRUE(KXProductionPdfCheck::text(pdf.absoluteFilePath()).contains(QString::fromUtf8(GetParam().printed)))
        << KXProductionPdfCheck::text(pdf.absoluteFilePath()).toStdString();

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    EXPECT_EQ(parts().first().attribute(QStringLiteral("type")), QStringLiteral("pdf"));
    EXPECT_EQ(parts().first().attribute(QStringLiteral("position_z")), QStringLiteral("4005"));
    EXPECT_EQ(parts().first().attribute(QStringLiteral("filename")), pdf.absoluteFilePath());
    EXPECT_EQ(parts().first().attribute(QStringLiteral("filesize")), QString::number(pdf.size()));
    int pdfCounter = 5;
    // The two null counters show that this job needs the PDF counter alone. Its value 5 goes into
    // all three keys before it moves on to 6.
    EXPECT_EQ(job.toOrderTxt(nullptr, &pdfCounter, nullptr),
              (QStringList{"ALPDF5=page.pdf", "ALPDFPAGE5=0", "ALPDFLAYER5=4005"}));
    EXPECT_EQ(pdfCounter, 6);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageNumbersPdf,
                         ::testing::Values(PdfCase{"NumberWithoutTexts", true, "", "Seite 1"},
                                           PdfCase{"TextsWithHiddenNumbers", false, "Grüße vom Meer", "Grüße vom Meer"}),
                         [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

TEST_F(PageNumbersJob, AnEmptyPageWithHiddenNumbersOnlyLogsThatNothingIsPrinted)
{
    // The first double page holds pages 1 and 2, so three more bring pages 3 to 8, and the scene
    // at index 3 starts with page 7.
    for (int i = 0; i < 3; ++i) {
        KXScene* doublePage = model.addScene();
        doublePage->addPage(2);
        doublePage->addPage(4);
    }
    KXPage* seventh = model.scenes().at(3)->leftPage();
    ASSERT_EQ(seventh->visiblePageNumber(), 7);
    KXOptimizeJobPageNumbers& job = jobFor(seventh, KXAreaAbstractList());
    // Stands before prepare() so that the message logged there is captured.
    KXWarningCapture warnings;
    ASSERT_TRUE(job.prepare(&history));
    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral("Texte auf Seite 7 sollen nicht gedruckt werden.")));
    EXPECT_TRUE(preparedFiles().isEmpty());
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    int pdfCounter = 5;
    EXPECT_TRUE(job.toOrderTxt(nullptr, &pdfCounter, nullptr).isEmpty());
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(pdfCounter, 5);
    // Asked again because buildXTCI() and toOrderTxt() ran in between: describing the page must
    // not create a file either.
    EXPECT_TRUE(preparedFiles().isEmpty());
}

TEST_F(PageNumbersJob, TwoPagesRenderAndNameAFileEach)
{
    showPageNumbers();
    KXOptimizeJobPageNumbers& first = jobFor(left, KXAreaAbstractList());
    KXOptimizeJobPageNumbers& second = jobFor(right, KXAreaAbstractList());
    ASSERT_TRUE(first.prepare(&history));
    ASSERT_TRUE(second.prepare(&history));
    EXPECT_NE(first.pdfFile().fileName(), second.pdfFile().fileName());
    // Read only after both jobs have written: had the second overwritten this file, its text would
    // be Seite 2.
    EXPECT_TRUE(KXProductionPdfCheck::text(first.pdfFile().absoluteFilePath()).contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(KXProductionPdfCheck::text(second.pdfFile().absoluteFilePath()).contains(QStringLiteral("Seite 2")));
    int pdfCounter = 1;
    // The number comes from the caller's counter and not from the page, so the second page can be
    // ALPDF1.
    EXPECT_EQ(second.toOrderTxt(nullptr, &pdfCounter, nullptr).first(), "ALPDF1=" + second.pdfFile().fileName());
}

TEST_F(PageNumbersJob, APdfThatCannotBeWrittenFailsTheJob)
{
    // A folder below a plain file cannot be made, whoever runs the test.
    const QString plain = preparation.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    KXImageDiskHandling::instance()->useTempDir(QDir(plain + QStringLiteral("/order")));
    showPageNumbers();
    KXOptimizeJobPageNumbers& job = jobFor(left, KXAreaAbstractList());
    EXPECT_FALSE(job.prepare(&history));
    // Exactly one entry: the failed page is reported once, and by its number.
    ASSERT_EQ(history.errors().size(), 1);
    EXPECT_TRUE(history.errors().first().text.contains(QStringLiteral("Texte auf Seite 1")));
    // Nothing names the page that was not written.
    int pdfCounter = 3;
    EXPECT_TRUE(job.toOrderTxt(nullptr, &pdfCounter, nullptr).isEmpty());
    EXPECT_EQ(pdfCounter, 3);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
}
