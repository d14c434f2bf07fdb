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
    QTemporaryDir dataHome;
    qputenv("TAV_DATA_HOME", dataHome.path().toUtf8());
    KXSettings::reopenStore();
    QApplication application(argc, argv);
    KXRequest::setNonInteractive(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
