/*
 * Checks how a single photo print is made ready for the lab: size, content and metadata of the
 * saved picture and its entries in order.txt and the order's XML. A test writes a photo, puts it
 * in the cart, makes a job from that position and reads back what the job saved or wrote.
 * Preparation folder and photo status live in singletons, so the fixture sets up a temporary
 * folder and resets both after each test. Two tables cover sizes and failures.
 */
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXEditorSettings.h"
#include "KXErrorHistory.h"
#include "KXExifPhotos.h"
#include "KXFotoStatusRegistry.h"
#include "KXImageDiskHandling.h"
#include "KXImageFileHandler.h"
#include "KXItemFoto.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobFoto.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Print articles of their own: 160 x 120 mm (1600 x 1200 pixels), a small
// one of 50 x 40 mm and a 10x15 whose length follows the photo.
constexpr int FIXED_160 = 7201;
// At 10 pixels a millimetre its height of 40 mm would ask for only 400 lines, so this article
// shows the lower limit of 1000 at work.
constexpr int SMALL_50 = 7202;
constexpr int VARIABLE_152 = 7203;

class PhotoPrintJob : public ::testing::Test
{
protected:
    PhotoPrintJob()
    {
        KXImageDiskHandling::instance()->useTempDir(preparation.path());
        addArticle(FIXED_160, QSizeF(160, 120), false);
        addArticle(SMALL_50, QSizeF(50, 40), false);
        addArticle(VARIABLE_152, QSizeF(152, 102), true);
    }
    // This body runs before the members are destroyed, so the singleton has let go of the
    // temporary folder by the time QTemporaryDir deletes it.
    ~PhotoPrintJob() override
    {
        KXImageDiskHandling::instance()->resetTempDir();
        KXFotoStatusRegistry::instance()->clear();
    }
    static void addArticle(int id, const QSizeF& size, bool variable)
    {
        KXArticle article(id, QStringLiteral("Abzug %1").arg(id), KXArticleClass(0x8000), 2, KXMoney(20));
        article.setPrintSizeInMM(size);
        article.setAllowsVariableWidth(variable);
        KXArticleCatalogue::instance()->add(article);
    }
    // A photo print of a new JPEG of the size in the cart, and its job.
    KXOptimizeJobFoto& printOf(const QSize& size, int articleId, int cropType = 1, const QString& name = "foto.jpg")
    {
        // A second print in the same test needs a name of its own, or it would overwrite the first
        // one's JPEG.
        const QString path = KXExifPhotos::writeJpeg(photos.filePath(name), size);
        KXOrderItem* position = fixture.addPrint(path, articleId, 2);
        position->setCropping(KXCropType::fromValue(cropType));
        // Each job lives on the heap behind a unique_ptr, so references returned earlier stay
        // valid when the vector grows.
        jobs.push_back(std::make_unique<KXOptimizeJobFoto>(KXAPMStatus(), KXArticleId{articleId}, position));
        return *jobs.back();
    }
    QImage written(const KXOptimizeJobFoto& job) const { return QImage(job.fileInPreparationDir().absoluteFilePath()); }

    QTemporaryDir preparation;
    QTemporaryDir photos;
    KXCartFixture fixture;
    KXErrorHistory history;
    std::vector<std::unique_ptr<KXOptimizeJobFoto>> jobs;
};

// Photos are scaled down to the print's height (at least 1000 pixels),
// never up, lose their last column when scaled, are cut to the print's
// ratio where asked, and are worked on lying but saved upright.
struct ScaleCase
{
    const char* name;
    QSize photo;
    int article;
    // In the cases below type 2 asks for the cut to the print's ratio, while type 1 keeps the
    // ratio of the photo.
    int cropType;
    QSize saved;
};

class PhotoPrintSizes : public PhotoPrintJob, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(PhotoPrintSizes, FollowThePrintHeightAndRatio)
{
    KXOptimizeJobFoto& job = printOf(GetParam().photo, GetParam().article, GetParam().cropType);
    ASSERT_TRUE(job.prepareHeavyStuff(&history)) << history.toString().toStdString();
    EXPECT_EQ(written(job).size(), GetParam().saved);
}

// A print 120 mm high has 1200 lines: 2000 x 1500 shrinks to 1600 x 1200 and loses a column,
// leaving 1599. The portrait photo is laid down as 2000 x 1500, goes the same way and is turned
// back to 1200 x 1599. With the limit of 1000 lines the small article gives 2000 * 1000 / 1500 =
// 1333. An exact 3:2 cut of 2000 x 1000 would be 1500 x 1000; the expected size is two pixels less
// each way.
INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoPrintSizes,
    ::testing::Values(ScaleCase{"ScaledToThePrintHeight", {2000, 1500}, FIXED_160, 1, {1599, 1200}},
                      ScaleCase{"ASmallPhotoKeepsItsSize", {800, 600}, FIXED_160, 1, {800, 600}},
                      ScaleCase{"PortraitIsScaledLyingAndSavedUpright", {1500, 2000}, FIXED_160, 1, {1200, 1599}},
                      ScaleCase{"AtLeastAThousandPixelsHigh", {2000, 1500}, SMALL_50, 1, {1333, 1000}},
                      ScaleCase{"CutToThreeToTwo", {2000, 1000}, VARIABLE_152, 2, {1498, 998}},
                      ScaleCase{"AlreadyThreeToTwoIsNotCut", {1500, 1000}, VARIABLE_152, 2, {1500, 1000}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(PhotoPrintJob, KeepsTheCaptureTimeStandsUprightAndNamesTheDateOnTheBack)
{
    KXOptimizeJobFoto& job = printOf({1200, 900}, FIXED_160);
    const QString source = photos.filePath(QStringLiteral("foto.jpg"));
    // The tags enter the file after the job was made, so the test relies on the job not having
    // read the metadata before this point.
    KXExifPhotos::writeExif(source, "Exif.Photo.DateTimeOriginal", "2024:08:03 12:30:00");
    KXExifPhotos::writeExif(source, "Exif.Image.Orientation", "6");
    ASSERT_TRUE(job.prepareHeavyStuff(&history));
    const QString file = job.fileInPreparationDir().absoluteFilePath();
    // Orientation 6 tells a viewer to turn the picture, 1 to show it as it is. Keeping the 6 on
    // pixels already upright would turn them a second time.
    EXPECT_EQ(KXExifPhotos::readMetadata(file, "Exif.Image.Orientation"), QStringLiteral("1"));
    EXPECT_EQ(KXExifPhotos::readMetadata(file, "Exif.Photo.DateTimeOriginal"), QStringLiteral("2024:08:03 12:30:00"));
    const QStringList lines = job.toOrderTxt(nullptr, nullptr, nullptr);
    // value(0) gives an empty string if there is no BACKPRINT line, so the check then fails
    // without an access out of range.
    EXPECT_TRUE(lines.filter(QStringLiteral("BACKPRINT=")).value(0).endsWith(QStringLiteral(" 03.08.24")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FILE=%1").arg(job.fileInPreparationDir().fileName())));
    EXPECT_EQ(lines.last(), QString());
}

TEST_F(PhotoPrintJob, ATransparentPhotoIsFlattenedOnWhite)
{
    QImage transparent(1200, 900, QImage::Format_ARGB32);
    // Qt::transparent is black with alpha 0, so merely dropping the alpha would leave black. A
    // white pixel shows that the photo was laid on a white ground.
    transparent.fill(Qt::transparent);
    const QString path = photos.filePath(QStringLiteral("frei.png"));
    ASSERT_TRUE(transparent.save(path));
    KXOrderItem* position = fixture.addPrint(path, FIXED_160, 1);
    KXOptimizeJobFoto job(KXAPMStatus(), KXArticleId{FIXED_160}, position);
    ASSERT_TRUE(job.prepareHeavyStuff(&history));
    EXPECT_EQ(written(job).pixelColor(600, 450), QColor(Qt::white));
}

TEST_F(PhotoPrintJob, APhotoTheUserFreedOfRedEyesIsNotGivenToTheLabForIt)
{
    KXEditorSettings::instance()->setLabRedEyeReduction(true);
    KXOptimizeJobFoto& plain = printOf({1200, 900}, FIXED_160, 1, QStringLiteral("plain.jpg"));
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    KXMetaData corrected;
    corrected.setRedEyeCorrectionUsed(true);
    const QString path = photos.filePath(QStringLiteral("korrigiert.jpg"));
    ASSERT_TRUE(KXImageFileHandler::saveQImageAsJPEG(image, QFileInfo(path), corrected, false));
    KXOrderItem* position = fixture.addPrint(path, FIXED_160, 1);
    KXOptimizeJobFoto correctedJob(KXAPMStatus(), KXArticleId{FIXED_160}, position);

    QDomDocument document;
    QDomElement parts = document.createElement(QStringLiteral("parts"));
    document.appendChild(parts);
    // A part gets the counter's value before it is raised: starting from 0, the plain print is
    // number 0 and the corrected one number 1. Neither job has been prepared, as these attributes
    // do not need the saved picture.
    int counter = 0;
    plain.buildXTCI(parts, &counter, KXOCRBillPosition());
    correctedJob.buildXTCI(parts, &counter, KXOCRBillPosition());
    const QDomNodeList written = parts.elementsByTagName(QStringLiteral("part"));
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0).toElement().attribute(QStringLiteral("red_eye_reduction")), QStringLiteral("1"));
    EXPECT_EQ(written.at(1).toElement().attribute(QStringLiteral("red_eye_reduction")), QStringLiteral("0"));
    EXPECT_EQ(written.at(1).toElement().attribute(QStringLiteral("order_part_id")), QStringLiteral("1"));
    EXPECT_EQ(written.at(0).toElement().attribute(QStringLiteral("quantity")), QStringLiteral("2"));
    EXPECT_TRUE(correctedJob.toOrderTxt(nullptr, nullptr, nullptr).contains(QStringLiteral("REDEYEREDUCTION=0")));
}

// A print that cannot be made fails with an error of its kind and a
// warning naming the file: an unusable photo (512) before anything is
// written, a preparation folder that cannot be written (256) after.
struct FailureCase
{
    const char* name;
    bool unhealthyPhoto;
    bool unwritableFolder;
    qint64 errorType;
    // Start of the warning; the path must follow it directly, because the test searches for both
    // joined together.
    const char* warning;
};

class PhotoPrintFailures : public PhotoPrintJob, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(PhotoPrintFailures, FailWithTheirErrorTypeAndTheFileInTheWarning)
{
    const FailureCase& failure = GetParam();
    KXOptimizeJobFoto& job = printOf({1200, 900}, FIXED_160);
    const QString path = photos.filePath(QStringLiteral("foto.jpg"));
    // The job already exists when either fault is set up, so prepareHeavyStuff() has to notice it.
    if (failure.unhealthyPhoto)
        KXFotoStatusRegistry::instance()->setManifestationStatus(KXFoto(path), KXFotoStatusRegistry::Failed);
    if (failure.unwritableFolder) {
        // Below a plain file no folder can be made, whoever runs the test.
        QFile blocker(preparation.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        KXImageDiskHandling::instance()->useTempDir(preparation.filePath(QStringLiteral("blocker/folder")));
    }
    KXWarningCapture warnings;
    EXPECT_FALSE(job.prepareHeavyStuff(&history));
    EXPECT_TRUE(history.hasErrorsOfType(failure.errorType));
    // An unusable photo is reported by its source path, a failed save by the path of the file that
    // was to be written.
    const QString named = failure.unhealthyPhoto ? path : job.fileInPreparationDir().absoluteFilePath();
    EXPECT_TRUE(warnings.warnings().contains(QString::fromLatin1(failure.warning) + named))
        << warnings.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(job.fileInPreparationDir().exists());
}

INSTANTIATE_TEST_SUITE_P(Prints, PhotoPrintFailures,
                         ::testing::Values(FailureCase{"UnusablePhoto", true, false, 512, "could not decode image="},
                                           FailureCase{"UnwritableFolder", false, true, 256, "has broken image="}),
                         [](const auto& info) { return std::string(info.param.name); });
}
