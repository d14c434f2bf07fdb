/*
 * Checks that a photo area's border is drawn into a PDF of its own and declared once for each page
 * the area touches. borderOf() sets up the area and the job, prepare() writes border.pdf into the
 * preparation folder, and only then do buildXTCI() and toOrderTxt() have something to declare.
 * When the preparation fails, both give nothing.
 */
#include "KXAreaJobFixture.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobBorder.h"
#include "KXProductionPdfCheck.h"

namespace {
class BorderJob : public KXAreaJobFixture
{
protected:
    // A bordered photo area and its border's job.
    KXOptimizeJobBorder& borderOf(const QRectF& rect)
    {
        KXAreaFoto* area = photoArea(left, rect);
        // This is a copy, so the border takes effect only once applyDecorationValue() has written
        // it back to the area.
        KXAreaDecoration decoration = area->decoration();
        KXBorderConfig border;
        border.setIsEnabled(true);
        border.setWidth(KXDistance(40));
        border.setColor(Qt::red);
        decoration.setBorderConfig(border);
        area->applyDecorationValue(decoration);
        job = std::make_unique<KXOptimizeJobBorder>(KXAPMStatus(), nullptr, area, KXProductionRenderingRule());
        // The GUI thread's part, answered here: the test runs in the GUI thread.
        QObject::connect(job.get(), &KXOptimizeJob::pleasePrepareInMainThread,
                         [](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                             // Runs directly inside the emit, so the result has been handed back
                             // to the job before the signal returns.
                             theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                         });
        return *job;
    }
    std::unique_ptr<KXOptimizeJobBorder> job;
};
}

TEST_F(BorderJob, IsAPdfOfTheAreasSizeInMillimetres)
{
    KXOptimizeJobBorder& border = borderOf(QRectF(100, 100, 2000, 1500));
    ASSERT_TRUE(border.prepare(&history));
    const QFileInfo pdf = border.fileInPreparationDir();
    EXPECT_EQ(pdf.fileName(), QStringLiteral("border.pdf"));
    // 2000 by 1500 tenths of a millimetre are 200 by 150 mm. Rounding to whole PDF points, about
    // 0.35 mm each, would stay within the tolerance.
    const QSizeF size = KXProductionPdfCheck::pageSizeInMM(pdf.absoluteFilePath());
    EXPECT_NEAR(size.width(), 200.0, 0.2);
    EXPECT_NEAR(size.height(), 150.0, 0.2);
}

TEST_F(BorderJob, AnAreaOverTheFoldGetsOnePdfPartPerPage)
{
    // Reaches from 1800 to 2400 across the fold at 2100. On the right page it therefore starts at
    // 1800 - 2100 = -300.
    KXOptimizeJobBorder& border = borderOf(QRectF(1800, 100, 600, 400));
    ASSERT_TRUE(border.prepare(&history));
    int orderPartId = 1;
    border.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), 2);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(written[page].attribute(QStringLiteral("type")), QStringLiteral("pdf"));
        EXPECT_EQ(written[page].attribute(QStringLiteral("position_page")), QString::number(page));
        // The photo is the first area, so its z position 0 adds nothing to 3000 and the border
        // lies 4 above that.
        EXPECT_EQ(written[page].attribute(QStringLiteral("position_z")), QStringLiteral("3004"));
        EXPECT_EQ(written[page].attribute(QStringLiteral("filename")), border.fileInPreparationDir().absoluteFilePath());
        EXPECT_FALSE(written[page].hasAttribute(QStringLiteral("width")));
    }
    // Each page places it relative to itself.
    EXPECT_EQ(written[0].attribute(QStringLiteral("position_x")), QStringLiteral("1800"));
    EXPECT_EQ(written[1].attribute(QStringLiteral("position_x")), QStringLiteral("-300"));
}

TEST_F(BorderJob, APageNotRenderedStillTakesItsPdfNumber)
{
    KXOptimizeJobBorder& border = borderOf(QRectF(1800, 100, 600, 400));
    ASSERT_TRUE(border.prepare(&history));
    left->setPageShouldBeRendered(false);
    int pdfNumber = 1;
    const QStringList lines = border.toOrderTxt(nullptr, &pdfNumber, nullptr);
    // The left page uses up number 1 without writing a line and the right page takes 2, so the
    // next free number is 3.
    EXPECT_EQ(pdfNumber, 3);
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^ALPDF1="))).isEmpty());
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ALPDF2="))),
              QStringList{QStringLiteral("ALPDF2=border.pdf")});
}

TEST_F(BorderJob, AnUnwritablePreparationFolderFailsTheJobWithoutAPart)
{
    // A folder below a file can be neither made nor written, not even by root.
    QFile blocker(photos.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Replaces the folder before the job prepares its file, so the PDF has no place to go.
    KXImageDiskHandling::instance()->useTempDir(QDir(blocker.fileName() + QStringLiteral("/preparation")));
    KXOptimizeJobBorder& border = borderOf(QRectF(100, 100, 2000, 1500));
    EXPECT_FALSE(border.prepare(&history));
    int orderPartId = 1;
    border.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
    int pdfNumber = 1;
    EXPECT_TRUE(border.toOrderTxt(nullptr, &pdfNumber, nullptr).isEmpty());
}
