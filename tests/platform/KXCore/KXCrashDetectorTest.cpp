/*
 * Checks how crashed runs are found and what becomes of the folders they leave behind. A run is
 * known by a marker file named after its process id; if the marker is there but the process is
 * gone, the run counts as crashed. The tests create such markers and region folders for ids that
 * no process can have, then follow them through reporting, recovery, deletion and renaming. The
 * tests share directories on disk, so each uses its own id above the maximum.
 */
#include "KXCrashDetector.h"
#include "KXDirectoryConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// A pid that no process has: above the kernel's maximum.
const qint64 DEAD_PID = 4194305 + 17;

// A failed ASSERT here leaves only this helper; the calling test runs on and fails at its own
// checks.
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
    // A run of this test before reported the crash already.
    QFile::remove(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.reported").arg(DEAD_PID));
    // A marker for a process that does not exist is all it takes to imitate a run that ended
    // without calling end().
    writeFile(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(DEAD_PID));

    QList<KXCrashDetectorEntry> crashes = detector->unreportedCrashes();
    // Exactly one: this process has started too, but it is still alive and must not be listed.
    ASSERT_EQ(crashes.size(), 1);
    EXPECT_EQ(crashes.first().processId(), DEAD_PID);
    EXPECT_TRUE(crashes.first().crashTime().isValid());

    // The report is remembered in a file, the one removed above, so it also holds for later runs.
    detector->markAsReported(DEAD_PID);
    EXPECT_TRUE(detector->unreportedCrashes().isEmpty());
    detector->end();
    // A proper end removes the run's own marker; if it stayed, the next start would take this run
    // for a crash.
    EXPECT_FALSE(QFile::exists(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(::getpid())));
}

TEST(KXCrashDetector, OnlyRegionsOfEndedRunsAreDeletable)
{
    // A folder of its own keeps these regions out of the temporary directory itself, where the
    // next test expects exactly one deletable region.
    const QString temp = KXDirectoryConfig::temporaryDirectory() + QStringLiteral("/regions");
    QDir().mkpath(temp + QStringLiteral("/SafeRegion_%1").arg(::getpid()));
    // This id has no marker file, so there is no crash to recover from and the region can go. The
    // region of the living process and the folder with another name must both be left alone.
    QDir().mkpath(temp + QStringLiteral("/SafeRegion_%1").arg(DEAD_PID + 1));
    QDir().mkpath(temp + QStringLiteral("/unrelated"));

    const QFileInfoList deletable = KXCrashDetector::instance()->findDeletableDirectories(temp);
    ASSERT_EQ(deletable.size(), 1);
    EXPECT_EQ(deletable.first().fileName(), QStringLiteral("SafeRegion_%1").arg(DEAD_PID + 1));
}

TEST(KXCrashDetector, ACrashedRegionIsOfferedUntilResolvedAndThenDeletable)
{
    KXCrashDetector* detector = KXCrashDetector::instance();
    const qint64 crashed = DEAD_PID + 2;
    const QString temp = KXDirectoryConfig::temporaryDirectory();
    const QString folder = temp + QStringLiteral("/SafeRegion_%1").arg(crashed);
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/older.vbk"));
    writeFile(folder + QStringLiteral("/newer.vbk"));
    QFile(folder + QStringLiteral("/older.vbk")).setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                                            QFileDevice::FileModificationTime);
    writeFile(KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(crashed));
    // Start-up reports the crash before it removes stale regions.
    detector->markAsReported(crashed);
    // Being reported is not enough for deletion: the region still holds files the user may want
    // back, so it stays until the crash is resolved.
    EXPECT_TRUE(detector->findDeletableDirectories(temp).isEmpty());

    const QList<KXCrashDetectorEntry> offered = detector->findRecoverableDirectories();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().processId(), crashed);
    EXPECT_EQ(offered.first().autoSaveFile().fileName(), QStringLiteral("newer.vbk"));

    // Resolving moves the region from one list to the other: it is no longer offered, and from now
    // on it may be deleted.
    detector->markAsResolved(offered.first());
    EXPECT_TRUE(detector->findRecoverableDirectories().isEmpty());
    const QFileInfoList deletable = detector->findDeletableDirectories(temp);
    ASSERT_EQ(deletable.size(), 1);
    EXPECT_EQ(deletable.first().absoluteFilePath(), folder);
}

// Renaming lets this run take over a crashed run's region, but only if that does not cost this run
// files of its own.
TEST(KXCrashDetector, ARegionIsRenamedToThisRunUnlessThisRunsRegionHoldsFiles)
{
    const QString temp = KXDirectoryConfig::temporaryDirectory();
    const QString own = temp + QStringLiteral("/SafeRegion_%1").arg(::getpid());
    const QString crashed = temp + QStringLiteral("/SafeRegion_%1").arg(DEAD_PID + 3);
    QDir().mkpath(crashed);
    QDir().mkpath(own);
    writeFile(own + QStringLiteral("/busy.jpg"));
    // Starts as true, so the false checked below must have been written by the call. The refused
    // rename gives back the old path and leaves the folder where it is.
    bool ok = true;
    EXPECT_EQ(KXCrashDetector::instance()->renameDirToCurrentDirectoryPraefix(QDir(crashed), &ok).absolutePath(),
              crashed);
    EXPECT_FALSE(ok);

    // The run's own folder still exists but is now empty, and an empty one does not stand in the
    // way of the rename.
    QFile::remove(own + QStringLiteral("/busy.jpg"));
    EXPECT_EQ(KXCrashDetector::instance()->renameDirToCurrentDirectoryPraefix(QDir(crashed), &ok).absolutePath(), own);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    // The folder carries the id of this living process, so the test clears it away itself.
    QDir(own).removeRecursively();
}
