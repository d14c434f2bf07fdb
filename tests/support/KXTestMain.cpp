// Test main of the Qt test programs: an application object, a data folder of
// its own in a temporary folder (never the user's), prompts answered by
// their defaults unless a test queues answers.
#include "KXRequest.h"
#include "KXSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    QApplication application(argc, argv);
    KXRequest::setNonInteractive(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
