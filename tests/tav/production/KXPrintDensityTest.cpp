#include "KXAreaJobFixture.h"
#include "KXArticleCatalogue.h"
#include "KXCartFixture.h"
#include "KXExifPhotos.h"
#include "KXOptimizeJobFoto.h"
#include "KXOptimizeJobFotoArea.h"
#include "KXOrderItem.h"

#include <QFile>
#include <vector>

namespace {
// The density a production file states, in dots per metre: a JPEG's JFIF
// header (dots per inch or per centimetre), Qt's reading of a PNG's pHYs.
// 0 when the file states none.
int statedDotsPerMetre(const QString& path, int* dotsPerMetreY = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(18);
    if (head.startsWith(QByteArray("\x89PNG", 4))) {
        const QImage png(path);
        if (dotsPerMetreY)
            *dotsPerMetreY = png.dotsPerMeterY();
        return png.dotsPerMeterX();
    }
    const auto byteAt = [&head](int i) { return int(uchar(head.at(i))); };
    if (head.size() < 18 || byteAt(2) != 0xFF || byteAt(3) != 0xE0 || head.mid(6, 5) != QByteArray("JFIF", 5))
        return 0;
    const double metresPerUnit = byteAt(13) == 1 ? 0.0254 : byteAt(13) == 2 ? 0.01 : 0.0;
    if (metresPerUnit == 0.0)
        return 0;
    if (dotsPerMetreY)
        *dotsPerMetreY = qRound((byteAt(16) << 8 | byteAt(17)) / metresPerUnit);
    return qRound((byteAt(14) << 8 | byteAt(15)) / metresPerUnit);
}

// The header holds whole dots per inch or per centimetre.
constexpr int ROUNDING = 50;

// Photo prints of the size in millimetres, and photo areas of the size in
// tenths of a millimetre: every file written says the density its pixels
// print at, pixels / metres. 0 where the file is not written.
struct DensityCase
{
    const char* name;
    QSize photo;
    // A print of this size in mm, or (print false) a photo area of it in page units.
    bool print;
    QSizeF size;
    double opacity;
    double cornerExtent;
    bool shadow;
    int image;
    int mask;
    int shadowFiles;
};

void PrintTo(const DensityCase& density, std::ostream* os)
{
    *os << density.name;
}

class ProducedJpegs : public KXAreaJobFixture, public ::testing::WithParamInterface<DensityCase>
{
protected:
    // The files the case's job writes: image, mask, black shadow and shadow mask.
    QList<QFileInfo> produce(const DensityCase& density)
    {
        if (density.print) {
            const int id = 7300;
            KXArticle article(id, QStringLiteral("Abzug"), KXArticleClass(0x8000), 2, KXMoney(20));
            article.setPrintSizeInMM(density.size);
            KXArticleCatalogue::instance()->add(article);
            const QString path = KXExifPhotos::writeJpeg(photos.filePath(QStringLiteral("print.jpg")), density.photo);
            KXOrderItem* position = cart.addPrint(path, id, 1);
            printJob = std::make_unique<KXOptimizeJobFoto>(KXAPMStatus(), KXArticleId{id}, position);
            EXPECT_TRUE(printJob->prepareHeavyStuff(&history)) << history.toString().toStdString();
            return {printJob->fileInPreparationDir(), QFileInfo(), QFileInfo(), QFileInfo()};
        }
        KXAreaFoto* area = photoArea(left, QRectF(QPointF(100, 100), density.size), density.photo);
        KXAreaDecoration decoration = area->decoration();
        decoration.setAlpha(density.opacity);
        if (density.cornerExtent > 0) {
            KXCornersConfiguration corners;
            corners.setEnabled(true);
            for (const KXCorner& corner : KXCorner::all())
                corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(density.cornerExtent)));
            decoration.setCornersConfiguration(corners);
        }
        area->applyDecorationValue(decoration);
        if (density.shadow)
            setShadow(area, 40, 20);
        areaJob = std::make_unique<KXOptimizeJobFotoArea>(KXAPMStatus(), nullptr, area, KXProductionRenderingRule());
        EXPECT_TRUE(areaJob->prepare(&history)) << history.toString().toStdString();
        return {areaJob->fileInPreparationDir(), areaJob->alphaFileInPreparationDir(nullptr),
                areaJob->blackShadowFileInPreparationDir(), areaJob->alphaShadowFileInPreparationDir(nullptr)};
    }

    KXCartFixture cart;
    std::unique_ptr<KXOptimizeJobFoto> printJob;
    std::unique_ptr<KXOptimizeJobFotoArea> areaJob;
};
}

TEST_P(ProducedJpegs, SayTheDensityTheirPixelsPrintAt)
{
    const DensityCase& density = GetParam();
    const QList<QFileInfo> files = produce(density);
    const QList<int> expected{density.image, density.mask, density.shadowFiles, density.shadowFiles};
    const char* const roles[] = {"image", "mask", "black shadow", "shadow mask"};
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(roles[i]);
        const QString path = files[i].absoluteFilePath();
        ASSERT_EQ(!files[i].filePath().isEmpty() && QFile::exists(path), expected[i] > 0) << path.toStdString();
        if (expected[i] == 0)
            continue;
        int y = 0;
        EXPECT_NEAR(statedDotsPerMetre(path, &y), expected[i], ROUNDING) << path.toStdString();
        EXPECT_NEAR(y, expected[i], ROUNDING);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProductsAndSizes, ProducedJpegs,
    ::testing::Values(
        // 1020 pixels on 102 mm: 10 pixels a millimetre, 254 dpi.
        DensityCase{"Print10x15", {2000, 1500}, true, {152, 102}, 1, 0, false, 10000, 0, 0},
        DensityCase{"Print10x15OfASmallPhoto", {900, 600}, true, {152, 102}, 1, 0, false, 5882, 0, 0},
        DensityCase{"Print13x18Upright", {1500, 2000}, true, {178, 127}, 1, 0, false, 10000, 0, 0},
        DensityCase{"Poster50x70", {3000, 2000}, true, {700, 500}, 1, 0, false, 4000, 0, 0},
        DensityCase{"PhotoAreaAtItsPhotosSize", {800, 600}, false, {800, 600}, 1, 0, false, 10000, 0, 0},
        // 800 pixels on 200 mm; the mask has the image's pixels, the
        // shadow one pixel a page unit.
        DensityCase{"HalfTransparentPhotoAreaWithShadow", {800, 600}, false, {2000, 1500}, 0.5, 0, true, 4000, 4000,
                    10000},
        // The corners are cut at three times the photo's pixels.
        DensityCase{"PhotoAreaWithRoundCorners", {800, 600}, false, {2000, 1500}, 1, 300, false, 4000, 12000, 0}),
    [](const ::testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

namespace {
class PrintResolution : public KXAreaJobFixture
{
};
}

TEST_F(PrintResolution, IsTheResolutionOfThePrintNotOfThePhoto)
{
    KXCartFixture cart;
    KXArticle article(7301, QStringLiteral("Abzug 10x15"), KXArticleClass(0x8000), 2, KXMoney(20));
    article.setPrintSizeInMM(QSizeF(152, 102));
    KXArticleCatalogue::instance()->add(article);
    const QString photo = KXExifPhotos::writeJpeg(photos.filePath(QStringLiteral("camera.jpg")), {2000, 1500});
    KXExifPhotos::writeExif(photo, "Exif.Image.XResolution", "72/1");
    KXExifPhotos::writeExif(photo, "Exif.Image.YResolution", "72/1");
    KXExifPhotos::writeExif(photo, "Exif.Image.ResolutionUnit", "2");
    KXOptimizeJobFoto job(KXAPMStatus(), KXArticleId{7301}, cart.addPrint(photo, 7301, 1));
    ASSERT_TRUE(job.prepareHeavyStuff(&history)) << history.toString().toStdString();

    const QString file = job.fileInPreparationDir().absoluteFilePath();
    // 10 pixels a millimetre: 100 dots per centimetre in both headers.
    EXPECT_NEAR(statedDotsPerMetre(file), 10000, ROUNDING);
    EXPECT_EQ(KXExifPhotos::readMetadata(file, "Exif.Image.XResolution"), QStringLiteral("100/1"));
    EXPECT_EQ(KXExifPhotos::readMetadata(file, "Exif.Image.YResolution"), QStringLiteral("100/1"));
    EXPECT_EQ(KXExifPhotos::readMetadata(file, "Exif.Image.ResolutionUnit"), QStringLiteral("3"));
}
