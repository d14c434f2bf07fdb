#include "KXPlatformIndependent.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

// The memory figures come from the system's process and memory tables: a
// running test holds some memory, the system has some left, and holding
// 64 MB more shows in the process's figure.
TEST(PlatformMemory, TellsWhatTheProcessHoldsAndWhatTheSystemHasLeft)
{
    const KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    const qint64 before = platform->residentMemoryInMB();
    EXPECT_GT(before, 0);
    EXPECT_GT(platform->availableMemoryInMB(), 0);
    std::vector<char> held(64 * 1024 * 1024, 1);
    EXPECT_GE(platform->residentMemoryInMB(), before + 60) << int(held.back());
}

namespace {
// The desktop's opener, stood in by a script on the PATH that ends with
// the given exit code, as xdg-open does when it finds no browser (3) or
// hands the address on (0).
class DesktopOpener : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > \"%1\"\nexit %2\n")
                         .arg(folder.filePath(QStringLiteral("asked")))
                         .arg(GetParam())
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        oldPath = qgetenv("PATH");
        qputenv("PATH", folder.path().toUtf8() + ':' + oldPath);
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    QTemporaryDir folder;
    QByteArray oldPath;
};
} // namespace

TEST_P(DesktopOpener, AFailedOpeningIsToldWithItsAddress)
{
    const QString address = QStringLiteral("http://127.0.0.1:9/deposit?order=7");
    QSignalSpy told(KXPlatformIndependent::instance(), &KXPlatformIndependent::linkCouldNotBeOpened);

    EXPECT_TRUE(KXPlatformIndependent::instance()->openUrlInSystemBrowser(address));

    QFile asked(folder.filePath(QStringLiteral("asked")));
    QTRY_VERIFY(asked.exists() && asked.size() > 0);
    QTRY_VERIFY(KXPlatformIndependent::instance()->findChildren<QProcess*>().isEmpty());
    if (GetParam() == 0) {
        EXPECT_EQ(told.count(), 0);
        return;
    }
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().first().toString(), address);
}

INSTANTIATE_TEST_SUITE_P(ExitCodes, DesktopOpener, ::testing::Values(0, 3),
                         [](const auto& info) { return info.param == 0 ? "Opened" : "NoBrowser"; });

TEST(DesktopOpenerAddress, AnEmptyAddressIsToldAtOnce)
{
    QSignalSpy told(KXPlatformIndependent::instance(), &KXPlatformIndependent::linkCouldNotBeOpened);
    EXPECT_FALSE(KXPlatformIndependent::instance()->openUrlInSystemBrowser(QString()));
    EXPECT_EQ(told.count(), 1);
}
