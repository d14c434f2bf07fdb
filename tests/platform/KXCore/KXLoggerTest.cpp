/*
 * Follows lines from the logger, and Qt's own messages through the message handler, into a log
 * file; for logger lines the newLoggedLine signal is checked as well. Logger and handler are
 * single instances shared by the tests, so each test first points them at a file in its own
 * temporary folder. It closes that file before reading it back. Settings outlive a test too, which
 * is why the one that switches usage lines off switches them on again.
 */
#include "KXLogMessageHandler.h"
#include "KXLogger.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KXLogger, UsageLinesReachTheFileAndTheSignalVerbatim)
{
    QTemporaryDir dir;
    // The folder "log" doesn't exist yet, so the line only arrives if the logger creates it.
    const QString path = dir.filePath(QStringLiteral("log/tav.log"));
    KXLogger* logger = KXLogger::instance();
    logger->setLogFile(path);
    // A spy records from its construction on and must therefore exist before the line is logged.
    QSignalSpy spy(logger, &KXLogger::newLoggedLine);
    logger->legacyLog(QStringLiteral("TAV ACTION:setStoryBoard VALUE:1"));
    // Closing brings buffered lines to the disk before the file is read through a second handle.
    logger->closeFile();

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("TAV ACTION:setStoryBoard VALUE:1"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the end is compared, which leaves room for a prefix before the line; trimmed drops the
    // line break after it.
    EXPECT_TRUE(file.readAll().trimmed().endsWith("TAV ACTION:setStoryBoard VALUE:1"));
}

// The same line differs by destination: the file gets "OSM " in front, while the signal carries
// the text as it was passed in.
TEST(KXLogger, MapLinesAreMarkedInTheFileAndAnnouncedVerbatim)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tav.log"));
    KXLogger* logger = KXLogger::instance();
    logger->setLogFile(path);
    QSignalSpy spy(logger, &KXLogger::newLoggedLine);
    logger->logOSM(QStringLiteral("ACTION:setTrackDisplay TO:line, fill"));
    logger->closeFile();

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("ACTION:setTrackDisplay TO:line, fill"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().trimmed().endsWith("OSM ACTION:setTrackDisplay TO:line, fill"));
}

TEST(KXLogMessageHandler, WarningsAlwaysDebugOnlyWhenVerboseWithSourceContext)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tav.log"));
    // One call sets both the level and the file. With false the debug line is dropped, but the
    // warning is written.
    KXLogMessageHandler::instance()->setVerbose(false, QFileInfo(path));
    qDebug("hidden debug line");
    qWarning("visible warning line");
    // Names the same file again, which must not empty it: the warning from before is still
    // expected at the end.
    KXLogMessageHandler::instance()->setVerbose(true, QFileInfo(path));
    qDebug("visible debug line");
    KXLogger::instance()->closeFile();
    // Brings back Qt's default handler, so messages of later tests no longer go through this one.
    qInstallMessageHandler(nullptr);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(log.contains(QStringLiteral("hidden debug line")));
    EXPECT_TRUE(log.contains(QStringLiteral("visible warning line")));
    EXPECT_TRUE(log.contains(QStringLiteral("visible debug line")));
    // Qt hands over the source file only when message context is compiled in, which is the default
    // in debug builds but not in release builds.
    EXPECT_TRUE(log.contains(QStringLiteral("KXLoggerTest.cpp")));
}

// Without the user's consent usage lines stay out of the file; the plain
// log goes on, and every line is still announced.
TEST(KXLogger, UsageLinesAreWrittenOnlyWhileTheUsageLogIsOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tav.log"));
    KXLogger* logger = KXLogger::instance();
    logger->setLogFile(path);
    QSignalSpy spy(logger, &KXLogger::newLoggedLine);
    // Holds back legacyLog lines only; the line passed to log below is still written.
    logger->setLogging(false);
    logger->legacyLog(QStringLiteral("TAV ACTION:abgelehnt"));
    logger->log(QStringLiteral("TAV:MODECHANGE TO:2"));
    logger->setLogging(true);
    logger->legacyLog(QStringLiteral("TAV ACTION:zugestimmt"));
    logger->closeFile();

    // One refused line and two written ones: the signal doesn't depend on the switch.
    EXPECT_EQ(spy.count(), 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_FALSE(written.contains("TAV ACTION:abgelehnt"));
    EXPECT_TRUE(written.contains("TAV:MODECHANGE TO:2"));
    EXPECT_TRUE(written.contains("TAV ACTION:zugestimmt"));
}
