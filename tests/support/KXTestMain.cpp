// Test main of the Qt test programs: an application object, a data folder of
// its own in a temporary folder (never the user's), prompts answered by
// their defaults unless a test queues answers.
#include "KXOSHooks.h"
#include "KXRequest.h"
#include "KXSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {
[[maybe_unused]] const int ANIMATIONS_END_MS = 300;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A death test's child, run anew by GoogleTest, works in its parent's
    // data folder, so that the parent finds what the child wrote.
    bool deathTestChild = false;
    for (int i = 1; i < argc; ++i)
        deathTestChild = deathTestChild || QByteArray(argv[i]).startsWith("--gtest_internal_run_death_test");
    QTemporaryDir dataHome;
    if (!deathTestChild || qEnvironmentVariableIsEmpty("TAV_DATA_HOME"))
        qputenv("TAV_DATA_HOME", dataHome.path().toUtf8());
    KXSettings::reopenStore();
    // Photo previews shared with the desktop go to the test's folder too.
    if (!deathTestChild || qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", (dataHome.path() + QStringLiteral("/cache")).toUtf8());
    // Windows as the program makes them: raster windows until the first web view.
    initOSPreUI();
    QApplication application(argc, argv);
    KXRequest::setNonInteractive(true);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Qt's own short animations (the fade of a line edit's clear button,
    // 160 ms) belong to nobody while they run and delete themselves when
    // they end; let those the last tests started end before the leak check.
    // Without the leak check there is nothing to wait for: CTest starts a
    // process per test, and each would wait.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < ANIMATIONS_END_MS) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ANIMATIONS_END_MS);
        QThread::msleep(10);
    }
#endif
    // Idle pool threads would otherwise live on into the leak check, which
    // has to stop every thread; end them first.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
