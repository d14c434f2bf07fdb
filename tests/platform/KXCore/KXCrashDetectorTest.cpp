#include "KXCrashDetector.h"
#include "KXDirectoryConfig.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// A pid that no process has: above the kernel's maximum.
const qint64 DEAD_PID = 4194305 + 17;

void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}
}

TEST(KXCrashDetector, RunWithoutEndIsReportedOnceAsCrash)
{
    KXCrashDetector* detector = KXCrashDetector::instance();
    detector->start();
    writeFile(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(DEAD_PID));

    QList<KXCrashDetectorEntry> crashes = detector->unreportedCrashes();
    ASSERT_EQ(crashes.size(), 1);
    EXPECT_EQ(crashes.first().processId(), DEAD_PID);
    EXPECT_TRUE(crashes.first().crashTime().isValid());

    detector->markAsReported(DEAD_PID);
    EXPECT_TRUE(detector->unreportedCrashes().isEmpty());
    detector->end();
    EXPECT_FALSE(QFile::exists(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(::getpid())));
}

TEST(KXCrashDetector, OnlyRegionsOfEndedRunsAreDeletable)
{
    const QString temp = KXDirectoryConfig::temporaryDirectory() + QStringLiteral("/regions");
    QDir().mkpath(temp + QStringLiteral("/SafeRegion_%1").arg(::getpid()));
    QDir().mkpath(temp + QStringLiteral("/SafeRegion_%1").arg(DEAD_PID + 1));
    QDir().mkpath(temp + QStringLiteral("/unrelated"));

    const QFileInfoList deletable = KXCrashDetector::instance()->findDeletableDirectories(temp);
    ASSERT_EQ(deletable.size(), 1);
    EXPECT_EQ(deletable.first().fileName(), QStringLiteral("SafeRegion_%1").arg(DEAD_PID + 1));
}
