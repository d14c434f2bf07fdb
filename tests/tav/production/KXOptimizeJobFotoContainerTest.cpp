/*
 * Checks what a photo area hands to production: files in the preparation folder, parts in the
 * order's XML and lines for order.txt. A test places a photo area, may decorate it, makes its job,
 * prepares it and only then asks for the parts, since those depend on the prepared files. Part
 * counters go in by pointer, so the tests also see how many numbers a job used up. Damaged files
 * and unusable photos are covered as well.
 */
#include "KXAreaJobFixture.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobFotoArea.h"
#include "KXOptimizer.h"

#include <QImageReader>

namespace {
class PhotoAreaJob : public KXAreaJobFixture
{
protected:
    // The list holds a shared pointer to each job, so the returned reference stays good while more
    // jobs are added, and jobs.back() can be handed on to a KXOptimizer.
    KXOptimizeJobFotoArea& jobOf(KXAreaFoto* area)
    {
        jobs.append(QSharedPointer<KXOptimizeJobFotoArea>::create(KXAPMStatus(), nullptr, area, KXProductionRenderingRule()));
        return *jobs.back();
    }
    void buildXTCI(const KXOptimizeJob& job, int* orderPartId)
    {
        job.buildXTCI(parent, orderPartId, KXOCRBillPosition());
    }
    static void setDecoration(KXAreaAbstract* area, double opacity, double cornerExtent)
    {
        KXAreaDecoration decoration = area->decoration();
        decoration.setAlpha(opacity);
        // An extent of 0 leaves the corners as they are, so opacity can be tested on its own.
        if (cornerExtent > 0) {
            KXCornersConfiguration corners;
            corners.setEnabled(true);
            for (const KXCorner& corner : KXCorner::all())
                corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(cornerExtent)));
            decoration.setCornersConfiguration(corners);
        }
        area->applyDecorationValue(decoration);
    }
    QList<QSharedPointer<KXOptimizeJobFotoArea>> jobs;
};
}

TEST_F(PhotoAreaJob, APlainPhotoIsOnlyItsImage)
{
    KXOptimizeJobFotoArea& job = jobOf(photoArea(left, QRectF(100, 100, 800, 600)));
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();
    ASSERT_EQ(preparedFiles().size(), 1);
    EXPECT_TRUE(preparedFiles().first().startsWith(QLatin1Char('I')));
    EXPECT_TRUE(preparedFiles().first().endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(QImage(job.fileInPreparationDir().absoluteFilePath()).size(), QSize(800, 600));

    int orderPartId = 1;
    buildXTCI(job, &orderPartId);
    ASSERT_EQ(parts().size(), 1);
    EXPECT_EQ(parts().first().attribute(QStringLiteral("type")), QStringLiteral("file"));
    EXPECT_EQ(parts().first().attribute(QStringLiteral("position_page")), QStringLiteral("0"));
    EXPECT_FALSE(job.alphaFileInPreparationDir(nullptr).exists());
    int partNumber = 1;
    const QStringList lines = job.toOrderTxt(&partNumber, nullptr, nullptr);
    EXPECT_TRUE(lines.filter(QStringLiteral("MASK")).isEmpty());
    EXPECT_EQ(partNumber, 2);
}

TEST_F(PhotoAreaJob, HalfOpacityAddsAGreyAlphaMaskReferringToTheImage)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 800, 600));
    setDecoration(area, 0.5, 0);
    KXOptimizeJobFotoArea& job = jobOf(area);
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();

    int orderPartId = 1;
    buildXTCI(job, &orderPartId);
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[1].attribute(QStringLiteral("type")), QStringLiteral("alphamask"));
    EXPECT_EQ(written[1].attribute(QStringLiteral("reference_order_part_id")),
              written[0].attribute(QStringLiteral("order_part_id")));
    const QImage mask(job.alphaFileInPreparationDir(nullptr).absoluteFilePath());
    ASSERT_FALSE(mask.isNull());
    // Half of 255 is 127.5; the margin of 8 accepts values from 120 to 136.
    EXPECT_NEAR(qGray(mask.pixel(400, 300)), 128, 8);
}

TEST_F(PhotoAreaJob, RoundCornersAddAStencilAtLeastAsFineAsTheArea)
{
    // 800 pixels for 2000 units: the corners are cut at three times the photo's size.
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 2000, 1500));
    // Full opacity leaves the corners as the sole reason for a mask. Twice the photo's 800 pixels
    // would be 1600, still short of the area's 2000 units, so the factor is three: 800 x 3 = 2400
    // and 600 x 3 = 1800.
    setDecoration(area, 1.0, 300);
    KXOptimizeJobFotoArea& job = jobOf(area);
    ASSERT_TRUE(job.prepare(&history)) << history.toString().toStdString();
    EXPECT_EQ(QImage(job.fileInPreparationDir().absoluteFilePath()).size(), QSize(800, 600));

    const QFileInfo maskFile = job.alphaFileInPreparationDir(nullptr);
    EXPECT_TRUE(maskFile.fileName().endsWith(QStringLiteral(".PNG"))) << maskFile.fileName().toStdString();
    const QImage mask = QImage(maskFile.absoluteFilePath()).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(mask.size(), QSize(2400, 1800));
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(mask.pixel(1200, 900)), 255);
    int orderPartId = 1;
    buildXTCI(job, &orderPartId);
    ASSERT_EQ(parts().size(), 2);
    // With nothing half transparent the part is a stencilmask, where an opacity of 0.5 gave an
    // alphamask.
    EXPECT_EQ(parts()[1].attribute(QStringLiteral("type")), QStringLiteral("stencilmask"));
}

namespace {
// A prepared file that reads as no picture sends the user's photo along,
// unless the area is a mere line.
struct SuspiciousCase
{
    const char* name;
    double width;
    bool metafile;
};

class SuspiciousFiles : public PhotoAreaJob, public ::testing::WithParamInterface<SuspiciousCase>
{
};
}

TEST_P(SuspiciousFiles, SendTheUsersPhotoAlong)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, GetParam().width, 800));
    KXOptimizeJobFotoArea& job = jobOf(area);
    ASSERT_TRUE(job.prepare(&history));
    // A single white pixel replaces the good file after prepare() has succeeded. The order
    // matters: prepare() writes its own picture and would cover the dot, while buildXTCI() judges
    // the file as it finds it.
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    ASSERT_TRUE(dot.save(job.fileInPreparationDir().absoluteFilePath(), "JPG"));

    int orderPartId = 1;
    buildXTCI(job, &orderPartId);
    const QDomElement last = parts().last();
    // Comparing two truth values checks both directions: the metafile must come last for the wide
    // area and must not for the line.
    EXPECT_EQ(last.attribute(QStringLiteral("type")) == QLatin1String("metafile"), GetParam().metafile);
    if (GetParam().metafile) {
        EXPECT_EQ(last.attribute(QStringLiteral("filename")), area->foto().path());
        EXPECT_FALSE(last.hasAttribute(QStringLiteral("position_z")));
        EXPECT_FALSE(last.hasAttribute(QStringLiteral("position_page")));
    }
}

INSTANTIATE_TEST_SUITE_P(Photos, SuspiciousFiles,
                         ::testing::Values(SuspiciousCase{"InAnArea", 1000, true},
                                           SuspiciousCase{"InALineTenUnitsWide", 10, false}),
                         [](const ::testing::TestParamInfo<SuspiciousCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhotoAreaJob, AnUnhealthyPhotoFailsTheRunAndContributesNothing)
{
    KXAreaFoto* area = photoArea(left, QRectF(100, 100, 800, 600));
    // The photo's file is left as it is, so the failure comes from the registered status alone.
    KXFotoStatusRegistry::instance()->setManifestationStatus(area->foto(), KXFotoStatusRegistry::Failed);
    KXOptimizeJobFotoArea& job = jobOf(area);
    // The braces matter: with round brackets this line would declare a function, not an object.
    KXOptimizer runner{KXAPMStatus()};
    runner.addJob(jobs.back());
    EXPECT_FALSE(runner.run(&history));
    EXPECT_TRUE(history.hasErrorsOfType(512));
    EXPECT_TRUE(preparedFiles().isEmpty());

    // The counters start at 7 and 3 and must stay there, as a failed job that took numbers would
    // leave gaps in the order.
    int orderPartId = 7;
    buildXTCI(job, &orderPartId);
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(orderPartId, 7);
    int partNumber = 3;
    EXPECT_TRUE(job.toOrderTxt(&partNumber, nullptr, nullptr).isEmpty());
    EXPECT_EQ(partNumber, 3);
}
