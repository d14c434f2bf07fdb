// tav run by root shows its web pages and lives on: the program itself
// switches the web engine's sandbox off, whatever the environment says.
#include "KXLoopbackServer.h"
#include "KXTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool helpPageRequested(const KXLoopbackServer& server)
{
    for (const KXLoopbackJournal::Entry& entry : server.journal()) {
        if (entry.path.startsWith(QLatin1String("/help/")))
            return true;
    }
    return false;
}
}

TEST(WebViewAsRoot, HelpPageShowsAndTheProgramLivesOnWithoutTheSandboxVariable)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the web engine's refusal concerns root only";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is not installed (tools/install-deps.sh)";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server (xvfb-run)";

    KXLoopbackServer server;
    QTemporaryDir home;
    // A project on the command line opens the editor, whose F1 is the help.
    const QString project = home.filePath(QStringLiteral("Herz.vbk"));
    const QDir cards(KXTestPaths::source(QStringLiteral("data/default_vbk/Spielkarten Poker")));
    ASSERT_TRUE(QFile::copy(cards.filePath(QStringLiteral("Herz.vbk")), project));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Herz_images")));
    for (const QString& picture : QDir(cards.filePath(QStringLiteral("Herz_images"))).entryList(QDir::Files))
        QFile::copy(cards.filePath(QStringLiteral("Herz_images/") + picture),
                    home.filePath(QStringLiteral("Herz_images/") + picture));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TAV_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("TAV_SERVER_URL"), server.baseUrl().toString());
    environment.insert(QStringLiteral("TAV_PROMPTS"), QStringLiteral("defaults"));
    QProcess tav;
    tav.setProcessEnvironment(environment);
    tav.setProcessChannelMode(QProcess::MergedChannels);
    tav.start(KXTestPaths::built(QStringLiteral("tav")), {project});
    ASSERT_TRUE(tav.waitForStarted());

    const QString pid = QString::number(tav.processId());
    QString window;
    for (int i = 0; i < 120 && window.isEmpty(); ++i) {
        QTest::qWait(500);
        window = run(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
                     .section(QLatin1Char('\n'), 0, 0);
    }
    ASSERT_FALSE(window.isEmpty()) << "no window of tav";
    // The editor takes a moment after its window appears (under the
    // sanitizers on a loaded machine, half a minute and more). The window
    // found first may be the splash, which goes: each try looks for the
    // main window again by its title.
    for (int i = 0; i < 180 && !helpPageRequested(server); ++i) {
        if (i % 10 == 0) {
            const QString main =
                run(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                              QStringLiteral("--name"), QStringLiteral("Fotoprodukte gestalten")})
                    .section(QLatin1Char('\n'), 0, 0);
            if (!main.isEmpty())
                window = main;
            run(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            run(xdotool, {QStringLiteral("key"), QStringLiteral("F1")});
        }
        QTest::qWait(500);
    }
    ASSERT_TRUE(helpPageRequested(server)) << "the help page was not loaded: "
                                           << tav.readAll().toStdString();
    // The engine's helpers start with the page; a refused start ends the
    // program within moments.
    QTest::qWait(4000);
    const QString output = QString::fromLocal8Bit(tav.readAll());
    EXPECT_EQ(tav.state(), QProcess::Running) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("without --no-sandbox"))) << output.toStdString();
    QFile log(home.filePath(QStringLiteral("data/log/tav.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("web engine starts without its sandbox (the program runs as root)"));
    tav.kill();
    tav.waitForFinished();
}
