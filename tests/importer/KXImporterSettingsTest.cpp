/*
 * Checks the values a new installation starts with, which choices last over a restart, and the
 * single line that tracking writes to the log. The settings tests share one singleton and its
 * store: each starts with both cleared, and a restart is played by deleting the singleton and
 * fetching it again. The tracking test uses neither; it fills its own tracker and catches the line
 * through a signal of the logger.
 */
#include "KXImporterSettings.h"
#include "KXImporterTracking.h"
#include "KXLogger.h"

#include <QDateTime>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class KXImporterSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleted first, so that no object from an earlier test is alive when the store is
        // emptied.
        KXImporterSettings::deleteInstance();
        KXSettings::clearStore();
    }
    void TearDown() override { KXImporterSettings::deleteInstance(); }
};

TEST_F(KXImporterSettingsTest, FreshInstallationGroupsAndRatesAndHidesImportedPhotos)
{
    const KXImporterSettings* settings = KXImporterSettings::instance();
    EXPECT_TRUE(settings->applyClustering());
    EXPECT_TRUE(settings->applyRating());
    EXPECT_FALSE(settings->showDuplicates());
    EXPECT_DOUBLE_EQ(settings->clusteringThreshold(), 5.75);
    EXPECT_EQ(settings->lastExecutedVersion().raw(), 0);
}

TEST_F(KXImporterSettingsTest, ChoicesOutliveTheRunButNotTheInitialTargetFolder)
{
    KXImporterSettings* settings = KXImporterSettings::instance();
    settings->setApplyRating(false);
    settings->setClusteringThreshold(3.5);
    settings->setDefaultTargetDir(QDir(QStringLiteral("/somewhere/else")));
    settings->setLastExecutedVersion(KXProgramVersion(1002003));
    // Forces the values to be read back from the store. The old pointer is invalid from here until
    // it is fetched again.
    KXImporterSettings::deleteInstance();

    settings = KXImporterSettings::instance();
    EXPECT_FALSE(settings->applyRating());
    EXPECT_TRUE(settings->applyClustering());
    EXPECT_DOUBLE_EQ(settings->clusteringThreshold(), 3.5);
    EXPECT_EQ(settings->defaultTargetDir().absolutePath(), QStringLiteral("/somewhere/else"));
    EXPECT_EQ(settings->lastExecutedVersion().raw(), 1002003);
    // The default target folder set above does not move this one, which stays under Pictures in
    // the home folder.
    EXPECT_EQ(settings->defaultSaveTargetDirWithAppBaseName().absolutePath(),
              QDir::homePath() + QStringLiteral("/Pictures/kximporter_test"));
}

TEST(KXImporterTrackingTest, LineHoldsEveryRecordedValueOnceInItsShortForm)
{
    KXImporterTracking tracking;
    tracking.track(TrackingNumberOfFotos, 1000);
    // Replaces the 1000, so nine calls give eight pairs. Numbers keep three significant digits:
    // 1234 becomes 1.23e+03.
    tracking.track(TrackingNumberOfFotos, 1234);
    tracking.track(TrackingFirstFoto, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));
    tracking.track(TrackingLastFoto, QDateTime(QDate(2024, 5, 3), QTime(8, 0, 0)));
    tracking.track(TrackingClusteringUsed, true);
    tracking.track(TrackingNumberOfClusters, 7);
    tracking.track(TrackingClusterThreshold, 5.75);
    tracking.track(TrackingClusterRenamed, false);
    tracking.track(TrackingRankingUsed, true);
    QStringList logged;
    // Ends the connection when it is destroyed, which happens before logged goes.
    QObject receiver;
    QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, &receiver,
                     [&logged](const QString& line) { logged << line; });

    tracking.writeToLogFile();

    ASSERT_EQ(logged.size(), 1);
    ASSERT_TRUE(logged.first().startsWith(QStringLiteral("KP: ")));
    // Skips the four characters of "KP: ".
    const QStringList pairs = logged.first().mid(4).split(QLatin1Char(','));
    const QSet<QString> expected = {QStringLiteral("NF=1.23e+03"),         QStringLiteral("FF=2024-05-01T10:20:30"),
                                    QStringLiteral("LF=2024-05-03T08:00:00"), QStringLiteral("CU=1"),
                                    QStringLiteral("NC=7"),                 QStringLiteral("CT=5.75"),
                                    QStringLiteral("CR=0"),                 QStringLiteral("RU=1")};
    // A set would hide a pair written twice; comparing the sizes reveals it.
    EXPECT_EQ(pairs.size(), expected.size());
    EXPECT_EQ(QSet<QString>(pairs.begin(), pairs.end()), expected);
}

}
