#include "KXFeaturePrint.h"
#include "KXPhotoAnalyser.h"
#include "KXPhotoAnalysisCache.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

// Pictures made here: scenes of coloured shapes on a sky, a second shot of
// a scene a little lighter and moved, a blurred copy, a dark copy, an
// upright picture. The library counts prints above 0.862 as near-duplicates
// and starts a new scene at a distance of 0.37 (a cosine below 0.63).
namespace {

const QSize LANDSCAPE(900, 600);

QImage scene(unsigned seed, const QSize& size = LANDSCAPE, int shift = 0, int lighter = 0)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> any(0, 255);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(any(random), any(random), any(random)));
    sky.setColorAt(1, QColor(any(random), any(random), any(random)));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 14; ++i) {
        const QRect shape(any(random) * size.width() / 256 + shift, any(random) * size.height() / 256,
                          size.width() / 5, size.height() / 4);
        painter.setBrush(QColor(any(random), any(random), any(random)).lighter(100 + lighter));
        painter.setPen(Qt::NoPen);
        (i % 2) ? painter.drawEllipse(shape) : painter.drawRect(shape);
    }
    return image;
}

QImage flat(Qt::GlobalColor colour)
{
    QImage image(LANDSCAPE, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage blurred(const QImage& image)
{
    return image.scaled(image.size() / 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage darkened(const QImage& image)
{
    QImage dark = image;
    QPainter painter(&dark);
    painter.fillRect(dark.rect(), QColor(0, 0, 0, 225));
    return dark;
}

class PhotoAnalysis : public ::testing::Test
{
protected:
    QString save(const QImage& image, const QString& name)
    {
        const QString path = myFolder.filePath(name + QStringLiteral(".jpg"));
        image.save(path, "JPEG", 92);
        return path;
    }

    QTemporaryDir myFolder;
};

struct Pair
{
    const char* name;
    QImage first;
    QImage second;
    bool nearDuplicates;
};

class FeaturePrints : public ::testing::TestWithParam<Pair>
{
};

TEST_P(FeaturePrints, PutNearDuplicatesCloseAndOtherScenesFar)
{
    const double cosine = KXFeaturePrint::cosine(KXFeaturePrint::of(GetParam().first), KXFeaturePrint::of(GetParam().second));
    ASSERT_EQ(KXFeaturePrint::of(GetParam().first).size(), 160);
    if (GetParam().nearDuplicates)
        EXPECT_GT(cosine, 0.862);
    else
        EXPECT_LT(cosine, 0.63);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FeaturePrints,
    ::testing::Values(Pair{"SecondShotOfABurst", scene(1), scene(1, LANDSCAPE, 8, 10), true},
                      Pair{"BlurredCopy", scene(2), blurred(scene(2)), true},
                      Pair{"DarkCopy", scene(3), darkened(scene(3)), true},
                      Pair{"OtherScene", scene(4), scene(5), false},
                      Pair{"AnotherScene", scene(6), scene(7), false},
                      Pair{"TwoFlatPictures", flat(Qt::gray), flat(Qt::blue), true},
                      Pair{"FlatAndShapes", flat(Qt::gray), scene(13), false}),
    [](const ::testing::TestParamInfo<Pair>& info) { return info.param.name; });

TEST_F(PhotoAnalysis, MeasuresSharpnessExposureAndTheShownShape)
{
    const KXPhotoAnalysis sharp = KXPhotoAnalyser::analyse(save(scene(8), QStringLiteral("sharp")));
    const KXPhotoAnalysis soft = KXPhotoAnalyser::analyse(save(blurred(scene(8)), QStringLiteral("soft")));
    const KXPhotoAnalysis dark = KXPhotoAnalyser::analyse(save(darkened(scene(8)), QStringLiteral("dark")));
    const KXPhotoAnalysis upright =
        KXPhotoAnalyser::analyse(save(scene(9, QSize(600, 900)), QStringLiteral("upright")));
    ASSERT_TRUE(sharp.analysed);
    EXPECT_GT(sharp.sharpness, soft.sharpness + 0.1);
    EXPECT_GT(sharp.aesthetics, soft.aesthetics);
    EXPECT_GT(sharp.exposure, dark.exposure + 0.1);
    EXPECT_EQ(sharp.width, 900);
    EXPECT_EQ(sharp.height, 600);
    EXPECT_TRUE(upright.isPortrait());
    EXPECT_FALSE(KXPhotoAnalyser::analyse(myFolder.filePath(QStringLiteral("missing.jpg"))).analysed);
}

TEST_F(PhotoAnalysis, TheCacheAnswersAtOnceAndAnnouncesTheAnalysesDoneOnWorkers)
{
    KXPhotoAnalysisCache cache;
    QSignalSpy analysed(&cache, &KXPhotoAnalysisCache::analysed);
    const QStringList paths{save(scene(10), QStringLiteral("a")), save(scene(11, QSize(600, 900)), QStringLiteral("b"))};

    const QVector<KXPhotoAnalysis> first = cache.analysesOf(paths, false);
    ASSERT_EQ(first.size(), 2);
    // Before the analysis, the size from the file's header.
    EXPECT_TRUE(first.at(1).isPortrait());
    ASSERT_TRUE(analysed.wait(10000));
    EXPECT_TRUE(cache.contains(paths.at(0)) && cache.contains(paths.at(1)));
    const QVector<KXPhotoAnalysis> known = cache.analysesOf(paths, false);
    EXPECT_TRUE(known.at(0).analysed && known.at(1).analysed);
    EXPECT_EQ(known.at(0).featurePrint, KXPhotoAnalyser::analyse(paths.at(0)).featurePrint);

    // A changed file is analysed again.
    QTest::qWait(1100);
    save(scene(12), QStringLiteral("a"));
    EXPECT_FALSE(cache.contains(paths.at(0)));
    EXPECT_TRUE(cache.analysesOf(paths, true).at(0).analysed);
}

} // namespace
