#include "KXAutomaticRanking.h"
#include "KXExifPhotos.h"
#include "KXImportCopyRun.h"
#include "KXPhotoQuality.h"
#include "KXRatingSidecar.h"
#include "KXTesselRating.h"

#include <QEventLoop>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Picture { Detailed, DarkAndFlat, Unreadable };

// A photo of the kind: fine detail in strong colours, or a dark picture
// with nothing in it, or a file no decoder takes.
QString writePhoto(const QString& path, Picture picture)
{
    if (picture == Picture::Unreadable) {
        writeBytes(path, "no picture");
        return path;
    }
    QImage image(640, 480, QImage::Format_RGB32);
    if (picture == Picture::DarkAndFlat) {
        image.fill(QColor(30, 30, 30));
    } else {
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); y += 8) {
            for (int x = 0; x < image.width(); x += 8) {
                QPainter(&image).fillRect(x, y, 8, 8, QColor::fromHsv(random.bounded(360), 230, 80 + random.bounded(170)));
            }
        }
    }
    image.save(path, "JPG", 95);
    return path;
}

struct StarsCase
{
    const char* name;
    Picture picture;
    // The user's own stars in the file (Xmp.xmp.Rating), 0 for none.
    int userStars;
    int minStars;
    int maxStars;   // 0: the photo gets no stars
};

class KXAutomaticRankingStarsTest : public ::testing::TestWithParam<StarsCase>
{
};

TEST_P(KXAutomaticRankingStarsTest, StarsFollowTheQualityUnlessTheUserRatedThePhoto)
{
    const StarsCase& c = GetParam();
    QTemporaryDir root;
    const QString path = writePhoto(root.filePath(QStringLiteral("IMG_0001.JPG")), c.picture);
    if (c.userStars > 0)
        KXExifPhotos::writeXmp(path, "Xmp.xmp.Rating", QByteArray::number(c.userStars).constData());
    const QByteArray before = fileBytes(path);
    KXAutomaticRanking ranking;
    QEventLoop done;
    QObject::connect(&ranking, &KXAutomaticRanking::rankingReady, &done, &QEventLoop::quit);

    ranking.executeLegacyRanking({KXFoto(path)}, false);
    done.exec();

    EXPECT_EQ(fileBytes(path), before) << "the photo itself stays as it was";
    const QString sidecar = KXRatingSidecar::pathFor(path);
    if (c.maxStars == 0) {
        EXPECT_FALSE(ranking.stars().contains(path));
        EXPECT_FALSE(QFile::exists(sidecar));
        return;
    }
    const int stars = ranking.stars().value(path);
    EXPECT_GE(stars, c.minStars);
    EXPECT_LE(stars, c.maxStars);
    EXPECT_EQ(KXExifPhotos::readMetadata(sidecar, "Xmp.xmp.Rating"), QString::number(stars));
}

INSTANTIATE_TEST_SUITE_P(
    Rating, KXAutomaticRankingStarsTest,
    ::testing::Values(StarsCase{"DetailedAndColourful", Picture::Detailed, 0, 4, 5},
                      StarsCase{"DarkAndFlat", Picture::DarkAndFlat, 0, 1, 1},
                      StarsCase{"UserRatedKeepsTheUsersStars", Picture::Detailed, 2, 2, 2},
                      StarsCase{"UnreadableGetsNone", Picture::Unreadable, 0, 0, 0}),
    [](const ::testing::TestParamInfo<StarsCase>& info) { return std::string(info.param.name); });

TEST(KXAutomaticRankingScoreTest, ABlurredCopyScoresBelowItsSharpOriginal)
{
    QTemporaryDir root;
    const QString sharpPath = writePhoto(root.filePath(QStringLiteral("sharp.jpg")), Picture::Detailed);
    const QImage blurred = QImage(sharpPath).scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString blurredPath = root.filePath(QStringLiteral("blurred.jpg"));
    blurred.save(blurredPath, "JPG", 95);

    const auto scoreOf = [](const QString& path) {
        const KXPhotoQuality quality = KXPhotoQuality::measureFile(path);
        KXTesselRating::Facts facts;
        facts.path = path;
        facts.width = quality.width();
        facts.height = quality.height();
        facts.aesthetics = quality.aestheticsScore();
        return KXTesselRating::score(facts);
    };
    EXPECT_GT(scoreOf(sharpPath), scoreOf(blurredPath) + 0.1);
}

struct RunCase
{
    const char* name;
    // Cancel once this many photos are rated; -1 never.
    int cancelAfter;
};

class KXAutomaticRankingRunTest : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(KXAutomaticRankingRunTest, ProgressCountsEachPhotoAndACancelStopsBeforeTheNext)
{
    const RunCase& c = GetParam();
    QTemporaryDir root;
    KXFotoList photos;
    for (int i = 0; i < 4; ++i)
        photos << KXFoto(writePhoto(root.filePath(QStringLiteral("IMG_%1.JPG").arg(i)), Picture::Detailed));
    KXAutomaticRanking ranking;
    QList<int> totals;
    int steps = 0;
    int ready = 0;
    QList<bool> visible;
    QEventLoop done;
    QObject::connect(&ranking, &KXAutomaticRanking::initProgressBar, [&totals](int total) { totals << total; });
    QObject::connect(&ranking, &KXAutomaticRanking::progressVisible, [&visible](bool shown) { visible << shown; });
    QObject::connect(&ranking, &KXAutomaticRanking::increaseProgress, [&](int step) {
        steps += step;
        if (steps == c.cancelAfter) {
            ranking.cancelRanking();
            done.quit();
        }
    });
    QObject::connect(&ranking, &KXAutomaticRanking::rankingReady, [&] {
        ++ready;
        done.quit();
    });

    ranking.executeLegacyRanking(photos, false);
    EXPECT_EQ(ranking.executionStatus(), int(KXAutomaticRanking::Running));
    done.exec();
    // Nothing more arrives after a cancel.
    QCoreApplication::processEvents();

    const int rated = c.cancelAfter < 0 ? photos.size() : c.cancelAfter;
    EXPECT_EQ(totals, QList<int>{photos.size()});
    EXPECT_EQ(steps, rated);
    EXPECT_EQ(ready, c.cancelAfter < 0 ? 1 : 0);
    EXPECT_EQ(ranking.executionStatus(),
              int(c.cancelAfter < 0 ? KXAutomaticRanking::Done : KXAutomaticRanking::NotStarted));
    EXPECT_EQ(visible, (QList<bool>{true, false}));
    EXPECT_EQ(ranking.stars().size(), rated);
    for (int i = 0; i < photos.size(); ++i)
        EXPECT_EQ(QFile::exists(KXRatingSidecar::pathFor(photos.at(i).path())), i < rated) << i;
}

INSTANTIATE_TEST_SUITE_P(Rating, KXAutomaticRankingRunTest,
                         ::testing::Values(RunCase{"RunsToTheEnd", -1}, RunCase{"CancelledAfterOnePhoto", 1}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}
