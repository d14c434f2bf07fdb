/*
 * Tests how photos are grouped into occasions by the pauses between their capture times. A table
 * of cases gives times as offsets from a fixed start and the expected groups as indexes, and one
 * parameterised test turns them into photos and back. Two further tests look up a photo's group
 * and read the times from real image files.
 */
#include "KXClusterGeneratorPlatt.h"
#include "KXLoadExifController.h"
#include "KXTestImages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QDateTime START(QDate(2023, 6, 10), QTime(9, 0));

struct OccasionCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Seconds after the start; negative: no capture time.
    std::vector<qint64> offsets;
    // An upper limit, not a target: eight evenly spaced photos with a limit of 8 still make one
    // occasion.
    int maximumCount;
    // The photos of each occasion by their index in offsets.
    std::vector<std::vector<int>> occasions;
};

class ClusterGenerator : public ::testing::TestWithParam<OccasionCase>
{
};

// Turns the groups back into positions in the input list. A photo that isn't in that list shows as
// -1, and the photos must differ from each other for the lookup to be unique.
std::vector<std::vector<int>> indexesOf(const KXClusterList& clusters, const KXFotoList& fotos)
{
    std::vector<std::vector<int>> result;
    for (const KXCluster& cluster : clusters) {
        std::vector<int> indexes;
        for (const KXFoto& foto : cluster.fotos())
            indexes.push_back(fotos.indexOf(foto));
        result.push_back(indexes);
    }
    return result;
}

// burst(86400, 3, 10) gives 86400, 86410 and 86420.
std::vector<qint64> burst(qint64 from, int count, qint64 step)
{
    std::vector<qint64> offsets;
    for (int i = 0; i < count; ++i)
        offsets.push_back(from + i * step);
    return offsets;
}

std::vector<qint64> join(std::vector<qint64> first, const std::vector<qint64>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
}

TEST_P(ClusterGenerator, SplitsAtPausesLongForTheirSurroundings)
{
    const OccasionCase& c = GetParam();
    KXFotoList fotos;
    QList<QDateTime> times;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
        // Padded to two digits, so index 3 is /fotos/03.jpg. The times are passed beside the
        // photos, index by index, so both lists must grow together.
        fotos << KXFoto(QStringLiteral("/fotos/%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        times << (c.offsets[i] < 0 ? QDateTime() : START.addSecs(c.offsets[i]));
    }
    EXPECT_EQ(indexesOf(KXClusterGeneratorPlatt::buildClusters(fotos, times, c.maximumCount), fotos), c.occasions);
}

// Five shots 10 seconds apart end at 40, so a second burst at 1240 follows a pause of 1200 seconds
// and one at 340 a pause of 300. With three bursts and a limit of 2, the pause of 192780 seconds
// splits and the one of 7180 doesn't.
INSTANTIATE_TEST_SUITE_P(
    Occasions, ClusterGenerator,
    ::testing::Values(
        OccasionCase{"TwoBurstsADayApart", join(burst(0, 4, 10), burst(86400, 3, 10)), 7,
                     {{0, 1, 2, 3}, {4, 5, 6}}},
        OccasionCase{"InTimeOrderWhateverTheListOrder", {86400, 10, 86410, 0}, 4, {{3, 1}, {0, 2}}},
        OccasionCase{"AnEvenPaceIsOneOccasion", burst(0, 8, 3600), 8, {{0, 1, 2, 3, 4, 5, 6, 7}}},
        OccasionCase{"APauseOfTwentyMinutesAmongShotsSecondsApart", join(burst(0, 5, 10), burst(1240, 5, 10)), 10,
                     {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}}},
        OccasionCase{"APauseOfFiveMinutesIsNoBreak", join(burst(0, 5, 10), burst(340, 5, 10)), 10,
                     {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
        OccasionCase{"OnlyTheLongestPausesBeyondTheCount",
                     join(join(burst(0, 3, 10), burst(7200, 3, 10)), burst(200000, 3, 10)), 2,
                     {{0, 1, 2, 3, 4, 5}, {6, 7, 8}}},
        OccasionCase{"UndatedPhotosLast", {0, -1, 10}, 3, {{0, 2}, {1}}},
        OccasionCase{"OneOccasionWanted", {0, 86400, -1}, 1, {{0, 1, 2}}},
        OccasionCase{"NoPhotos", {}, 0, {}}),
    [](const ::testing::TestParamInfo<OccasionCase>& info) { return std::string(info.param.name); });

TEST(ClusterList, FindsTheOccasionOfAPhoto)
{
    const KXFoto a(QStringLiteral("/fotos/a.jpg"));
    const KXFoto b(QStringLiteral("/fotos/b.jpg"));
    const KXFoto c(QStringLiteral("/fotos/c.jpg"));
    const KXClusterList clusters{KXCluster({a, b}), KXCluster({c})};

    EXPECT_EQ(clusters.findClusterWith(b).fotos(), (KXFotoList{a, b}));
    EXPECT_EQ(clusters.findClusterWith(c).fotos(), (KXFotoList{c}));
    // An unknown photo gives an empty cluster.
    EXPECT_TRUE(clusters.findClusterWith(KXFoto(QStringLiteral("/fotos/d.jpg"))).isEmpty());
}

TEST(ClusterGeneratorOnFiles, TakesTheCaptureTimesOfThePhotos)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    using namespace KXTestImages;
    const KXFoto morning(writePhoto(dir, QStringLiteral("a.png"), Motif::Sunrise, Variant::Original, START));
    const KXFoto later(writePhoto(dir, QStringLiteral("b.png"), Motif::Tower, Variant::Original, START.addDays(3)));
    // Shows the same motif as the photo taken three days later but is 20 seconds from the first
    // one, so grouping by picture content would fail here.
    const KXFoto morning2(
        writePhoto(dir, QStringLiteral("c.png"), Motif::Tower, Variant::Noisy, START.addSecs(20)));

    // No times are passed, so they have to come from the files; the photos are handed over out of
    // order on purpose.
    const KXClusterList clusters = KXClusterGeneratorPlatt::buildClusters({later, morning2, morning}, 3);

    ASSERT_EQ(clusters.size(), 2);
    EXPECT_EQ(clusters.at(0).fotos(), (KXFotoList{morning, morning2}));
    EXPECT_EQ(clusters.at(1).fotos(), (KXFotoList{later}));
}
