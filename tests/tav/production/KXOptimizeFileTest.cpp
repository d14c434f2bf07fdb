/*
 * Checks how a name pattern turns into a reserved file in the preparation folder, and how an alpha
 * mask is saved there as a PNG stencil or a grey JPEG. The fixture points the shared
 * KXImageDiskHandling instance at a temporary folder and resets it afterwards, so tests that
 * reserve files have to run on that fixture. The mask tests save an image first and then read the
 * file back through the name which that save settled.
 */
#include "KXImageDiskHandling.h"
#include "KXMetaData.h"
#include "KXOptimizeFile.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A preparation folder of the test's own.
class PreparationFiles : public ::testing::Test
{
protected:
    PreparationFiles() { KXImageDiskHandling::instance()->useTempDir(folder.path()); }
    // Runs before the folder member is destroyed, so the shared instance has let go of the path
    // when the directory is removed.
    ~PreparationFiles() override { KXImageDiskHandling::instance()->resetTempDir(); }
    QTemporaryDir folder;
};

// The left half stays opaque and the right half gets alphaLevel, so a mask made from it has two
// levels.
QImage withAlpha(int alphaLevel)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixelColor(x, y, QColor(200, 40, 40, alphaLevel));
    return image;
}
}

TEST_F(PreparationFiles, TwoFilesOfOneNameGetTwoNamesReservedOnFirstUse)
{
    KXOptimizeFile first(QStringLiteral("I"), QStringLiteral(".jpg"));
    KXOptimizeFile second(QStringLiteral("I.jpg"));
    // The second file is asked first and keeps that name, although the first object was
    // constructed earlier.
    const QString secondName = second.fileInfo().absoluteFilePath();
    EXPECT_NE(first.fileInfo().absoluteFilePath(), secondName);
    EXPECT_EQ(second.fileInfo().absoluteFilePath(), secondName);
    EXPECT_TRUE(secondName.startsWith(folder.path()));
}

// A mask that is only black and white becomes a one-bit stencil named
// after "_S.PNG"; grey levels stay a grey JPEG "_A.JPG".
struct MaskCase
{
    const char* name;
    int alphaLevel;
    // Scales the mask: with 0.5 the opaque half turns grey, so a cutout of 0 and 255 no longer
    // fits one bit.
    double opacity;
    const char* suffix;
    int depth;
};

class AlphaMasks : public PreparationFiles, public ::testing::WithParamInterface<MaskCase>
{
};

TEST_P(AlphaMasks, AreStencilsWhereOneBitDoes)
{
    KXOptimizeFile mask(QStringLiteral("I_A.JPG"));
    ASSERT_TRUE(mask.saveAlphaChannel(withAlpha(GetParam().alphaLevel), GetParam().opacity));
    const QFileInfo file = mask.alphaFileInfo(nullptr);
    EXPECT_TRUE(file.fileName().endsWith(QString::fromLatin1(GetParam().suffix))) << file.fileName().toStdString();
    QImageReader reader(file.absoluteFilePath());
    const QImage written = reader.read();
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.depth(), GetParam().depth);
    const KXMetaData metaData = mask.createMetaDataForAlphaMask();
    EXPECT_EQ(metaData.text(KXMetaDataText::Title), QStringLiteral("BRIX ALPHAMASK"));
    EXPECT_EQ(metaData.text(KXMetaDataText::Description), QStringLiteral("BRIX ALPHAMASK"));
    EXPECT_EQ(metaData.text(KXMetaDataText::Software), QStringLiteral("TAV"));
}

INSTANTIATE_TEST_SUITE_P(Masks, AlphaMasks,
                         ::testing::Values(MaskCase{"Cutout", 0, 1.0, "S.PNG", 1},
                                           MaskCase{"HalfOpaque", 0, 0.5, "A.JPG", 8},
                                           MaskCase{"Translucent", 128, 1.0, "A.JPG", 8}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(PreparationFiles, TheFirstReservationHoldsAndAnInvalidatedFileIsNone)
{
    KXOptimizeFile file(QStringLiteral("I_A.JPG"));
    EXPECT_EQ(file.modifiedSkeletonForStencilMask(), QStringLiteral("I_S.PNG"));
    const QString reserved = file.fileInfo().fileName();
    const QImage oneBit = QImage(4, 4, QImage::Format_Mono);
    // A one-bit image passed later does not change the name that fileInfo() has reserved.
    EXPECT_EQ(file.alphaFileInfo(&oneBit).fileName(), reserved);
    file.invalidate();
    EXPECT_TRUE(file.fileInfo().filePath().isEmpty());
    EXPECT_FALSE(file.alphaFileInfo(&oneBit).exists());
}
