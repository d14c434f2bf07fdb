// One tav per data folder, with the real program: a second start hands its
// files to the first and ends; a start while another program holds the
// folder says so and ends with 1.
#include "KXDataFolderLock.h"
#include "KXInstanceChannel.h"
#include "KXTestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace laterstart {
// Applies to each single wait, so a test with several of them can run for minutes before it fails.
const int PROGRAM_WAIT_MS = 60000;

// The data folder's usage-data question answered as after a consent: the
// welcome wizard stays away and the usage lines these tests read are written.
void answerUsageDataQuestion(const QTemporaryDir& home)
{
    // QFile creates no missing folders, so without this the settings could not be opened for
    // writing.
    QDir().mkpath(home.filePath(QStringLiteral("daten")));
    QFile settings(home.filePath(QStringLiteral("daten/settings.ini")));
    if (settings.exists())
        return;
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[%General]\nsendLogOnShutDownDecision=1\n");
}

// Programs started with the same home share one data folder, which is what makes them a first and
// a second start. The rest of the system's environment is kept, so that programs and libraries are
// still found.
QProcessEnvironment environmentFor(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TAV_DATA_HOME"), home.filePath(QStringLiteral("daten")));
    environment.insert(QStringLiteral("TAV_PROMPTS"), QStringLiteral("defaults"));
    // Qt draws into memory, so the tests need no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Chromium's sandbox refuses to start as root, as test runs in containers often are.
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return environment;
}

// A log that does not exist yet reads as empty, so logShows can begin to poll before the program
// has written anything.
QString logOf(const QTemporaryDir& home)
{
    QFile log(home.filePath(QStringLiteral("daten/log/tav.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Waits until the log holds the text.
bool logShows(const QTemporaryDir& home, const QString& text)
{
    QElapsedTimer clock;
    clock.start();
    // The whole log is read again on each pass, so a line written before the call counts as well.
    while (clock.elapsed() < PROGRAM_WAIT_MS) {
        if (logOf(home).contains(text))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Asks politely first and kills only after the full wait. The last wait collects a killed process;
// for one that has already ended it returns at once.
void stop(QProcess* tav)
{
    tav->terminate();
    if (!tav->waitForFinished(PROGRAM_WAIT_MS))
        tav->kill();
    tav->waitForFinished(PROGRAM_WAIT_MS);
}
}

using namespace laterstart;

TEST(LaterStart, ASecondStartHandsItsProjectToTheFirstAndEnds)
{
    // Declared before the processes and so destroyed after them: the folder is removed only when
    // none of them uses it any more.
    QTemporaryDir home;
    answerUsageDataQuestion(home);
    QProcess first;
    first.setProcessEnvironment(environmentFor(home));
    first.start(KXTestPaths::built(QStringLiteral("tav")), QStringList());
    ASSERT_TRUE(first.waitForStarted(PROGRAM_WAIT_MS));
    // The first start must be up before the second begins, or the two could race for the folder.
    ASSERT_TRUE(logShows(home, QStringLiteral("TAV:MODECHANGE"))) << "the first start showed no page";
    const QString project = home.filePath(QStringLiteral("urlaub.vbk"));
    {
        // The inner block closes the file, and so writes it out, before another program may read
        // it. Its content is no real project: only the attempt to load it is checked.
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<kein-projekt/>");
    }

    for (const QStringList& arguments : {QStringList{QStringLiteral("urlaub.vbk")}, QStringList()}) {
        QProcess second;
        second.setProcessEnvironment(environmentFor(home));
        // The relative name "urlaub.vbk" is right only from this folder. The first program runs in
        // the test's own working directory, so the full path expected in its log shows that the
        // name was resolved against the second's.
        second.setWorkingDirectory(home.path());
        second.start(KXTestPaths::built(QStringLiteral("tav")), arguments);
        ASSERT_TRUE(second.waitForFinished(PROGRAM_WAIT_MS));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    }

    EXPECT_TRUE(logShows(home, QStringLiteral("now loading: ") + project)) << logOf(home).right(3000).toStdString();
    EXPECT_TRUE(logShows(home, QStringLiteral("TAV:LATERSTART ARGUMENTS:1")));
    EXPECT_TRUE(logShows(home, QStringLiteral("TAV:LATERSTART ARGUMENTS:0")));
    // Neither handing over ended the first program.
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(&first);
}

TEST(LaterStart, AStartWhileAnotherProgramHoldsTheFolderEndsWithOneAndTouchesNothing)
{
    // The usage-data question is left unanswered here: answering it would write the settings.ini
    // whose absence is checked at the end.
    QTemporaryDir home;
    KXDataFolderLock other(home.filePath(QStringLiteral("daten")));
    // The test's own process plays the other program and must hold the folder before tav starts.
    ASSERT_TRUE(other.tryLock());
    QProcess tav;
    tav.setProcessEnvironment(environmentFor(home));
    tav.start(KXTestPaths::built(QStringLiteral("tav")), QStringList());
    ASSERT_TRUE(tav.waitForFinished(PROGRAM_WAIT_MS));

    EXPECT_EQ(tav.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tav.exitCode(), 1);
    // The message names the holder of the lock by its process number, here that of the test
    // itself.
    EXPECT_TRUE(QString::fromLocal8Bit(tav.readAllStandardError())
                    .contains(QStringLiteral("(Prozess %1)").arg(QCoreApplication::applicationPid())));
    // Neither a log nor settings of its own: the folder is the other's.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("daten/log/tav.log"))));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("daten/settings.ini"))));
}
