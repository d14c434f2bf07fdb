#include "KXDataFolderLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace datafolderlock {
// A pid that no process has: above the kernel's maximum.
const qint64 GONE_PID = 4194305 + 17;

// A lock file as another program leaves it: its pid, its program's name
// and this machine, an hour old.
void writeLockOf(const QString& folder, qint64 pid, const QString& program)
{
    QFile file(KXDataFolderLock::lockFile(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("%1\n%2\n%3\n").arg(pid).arg(program, QSysInfo::machineHostName()).toUtf8());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}
}

using namespace datafolderlock;

TEST(KXDataFolderLock, ASecondLockOfTheFolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir folder;
    KXDataFolderLock first(folder.path());
    KXDataFolderLock second(folder.path());

    ASSERT_TRUE(first.tryLock());
    EXPECT_FALSE(second.tryLock());
    EXPECT_EQ(second.holderProcessId(), QCoreApplication::applicationPid());
    EXPECT_TRUE(second.holder().endsWith(QStringLiteral("(Prozess %1)").arg(QCoreApplication::applicationPid())))
        << second.holder().toStdString();
    // Another folder is free.
    QTemporaryDir other;
    EXPECT_TRUE(KXDataFolderLock(other.path()).tryLock());

    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

TEST(KXDataFolderLock, TheLockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir folder;
    writeLockOf(folder.path(), GONE_PID, QStringLiteral("process-order"));

    KXDataFolderLock lock(folder.path());
    EXPECT_TRUE(lock.tryLock());
    EXPECT_EQ(KXDataFolderLock(folder.path()).holderProcessId(), QCoreApplication::applicationPid());
}

TEST(KXDataFolderLock, TheLockOfARunningProgramIsKeptHoweverOld)
{
    QTemporaryDir folder;
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());
    writeLockOf(folder.path(), running.processId(), QStringLiteral("sleep"));

    KXDataFolderLock lock(folder.path());
    EXPECT_FALSE(lock.tryLock());
    EXPECT_EQ(lock.holder(), QStringLiteral("sleep (Prozess %1)").arg(running.processId()));
    running.kill();
    running.waitForFinished();
    EXPECT_TRUE(lock.tryLock());
}
