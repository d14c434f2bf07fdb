/*
 * Checks how the program log is set aside for an order, using a log in a temporary folder. Lines
 * go through the logger, the log is moved to a dated file at a fixed time, and the files are read
 * back. The logger is process-wide, so the fixture redirects it before a test and restores it
 * afterwards.
 */
#include "KXLogger.h"
#include "KXSentLogArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

// The program log of a test folder, the previous log back at the end.
class SentLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myPrevious = KXLogger::instance()->logFile();
        KXLogger::instance()->setLogFile(log());
    }
    void TearDown() override { KXLogger::instance()->setLogFile(myPrevious); }
    QString log() const { return folder.filePath(QStringLiteral("tav.log")); }
    QStringList kept() const { return KXSentLogArchive::keptLogs(QDir(folder.path())); }

    QTemporaryDir folder;
    const QDateTime noon{QDate(2026, 12, 17), QTime(12, 0)};

private:
    QString myPrevious;
};

TEST_F(SentLog, TheOrdersLogMovesToADatedFileAndTheNextLineStartsANewLog)
{
    KXLogger::instance()->log(QStringLiteral("ORDER line"));
    const QString sent = KXSentLogArchive::keepAndRestart(noon);
    EXPECT_EQ(QFileInfo(sent).fileName(), QStringLiteral("tav-sent-20261217-120000.log"));
    EXPECT_TRUE(contents(sent).contains(QStringLiteral("ORDER line")));
    EXPECT_FALSE(QFile::exists(log()));

    KXLogger::instance()->log(QStringLiteral("AFTER line"));
    EXPECT_TRUE(contents(log()).contains(QStringLiteral("AFTER line")));
    EXPECT_FALSE(contents(log()).contains(QStringLiteral("ORDER line")));
    EXPECT_FALSE(contents(sent).contains(QStringLiteral("AFTER line")));
}

TEST_F(SentLog, OnlyTheNewestFewAreKeptAndTwoInOneSecondBothStay)
{
    // Halving the index gives each pair of orders the same second: offsets 0, 0, 1, 1, 2, 2, 3 for
    // orders 0 to 6. With five logs kept, orders 0 and 1 go and 2 to 6 stay, so 2 and 3 both
    // survive although their times are equal.
    for (int order = 0; order < KXSentLogArchive::KEPT_LOGS + 2; ++order) {
        KXLogger::instance()->log(QStringLiteral("ORDER %1").arg(order));
        ASSERT_FALSE(KXSentLogArchive::keepAndRestart(noon.addSecs(order / 2)).isEmpty());
    }
    const QStringList logs = kept();
    ASSERT_EQ(logs.size(), KXSentLogArchive::KEPT_LOGS);
    EXPECT_TRUE(contents(logs.first()).contains(QStringLiteral("ORDER 2")));
    EXPECT_TRUE(contents(logs.last()).contains(QStringLiteral("ORDER 6")));
}

TEST_F(SentLog, WithoutALogNothingIsKept)
{
    EXPECT_TRUE(KXSentLogArchive::keepAndRestart(noon).isEmpty());
    EXPECT_TRUE(kept().isEmpty());
}
