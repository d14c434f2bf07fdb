/*
 * Looks up a shared library at run time and calls into it, using a small module built beside the
 * test program. Finding gives a path without loading; function and resolve go on to an address
 * that can be called. A failure shows as an empty path or null result together with a warning,
 * which KXWarningCapture collects for the checks.
 */
#include "KXLoadableModule.h"
#include "KXMappedFiles.h"
#include "KXWarningCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Built beside the test program (this folder's CMakeLists.txt).
const QString TEST_MODULE = QStringLiteral("libkxcore_test_module.so");
// Only its address is passed on, a place within the test program's own image; the value is never
// read.
const char anchor = 0;

// The name is converted to the bytes the file system uses before the process's mapped files are
// asked for it.
bool isMapped(const QString& fileName)
{
    return kxIsMapped(QFile::encodeName(fileName));
}
}

TEST(LoadableModule, IsFoundBesideTheProgramAndLoadedWithItsFirstFunction)
{
    // (Run alone, as CTest runs it, the process has not loaded the module
    // before; in a run of all tests an earlier one may have.)
    const bool loadedBefore = isMapped(TEST_MODULE);
    const QString path = KXLoadableModule::find(TEST_MODULE, &anchor, "no answer");
    EXPECT_EQ(path, QDir(QCoreApplication::applicationDirPath()).filePath(TEST_MODULE));
    EXPECT_EQ(isMapped(TEST_MODULE), loadedBefore) << "finding is not loading";

    using Answer = int (*)();
    // Answer must match the module's function exactly, as nothing checks the signature at run
    // time. The plain name works because the module declares the function extern "C", which leaves
    // it unmangled.
    const auto answer = KXLoadableModule::function<Answer>(TEST_MODULE, &anchor, "kxLoadableModuleAnswer", "no answer");
    // Stops here on null, since the next line calls through the pointer.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(isMapped(TEST_MODULE));
}

TEST(LoadableModule, AMissingModuleIsNamedWithWhereItWasLookedForAndWhatIsMissingWithoutIt)
{
    KXWarningCapture capture;
    EXPECT_TRUE(KXLoadableModule::find(QStringLiteral("libKXNotThere.so"), &anchor, "nothing is answered").isEmpty());
    EXPECT_FALSE(KXLoadableModule::resolve(QStringLiteral("libKXNotThere.so"), &anchor, "kxLoadableModuleAnswer",
                                           "nothing is answered"));
    // Two failed calls, two warnings: the second failure is not silenced because the first already
    // named the module.
    ASSERT_EQ(capture.warnings().size(), 2);
    const QString warning = capture.warnings().first();
    EXPECT_TRUE(warning.contains(QLatin1String("libKXNotThere.so"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QCoreApplication::applicationDirPath())) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QLatin1String("nothing is answered"))) << warning.toStdString();
}

TEST(LoadableModule, AMissingFunctionIsNamedWithTheModule)
{
    // Found before the capture begins, so that the single warning counted below can only come from
    // resolve.
    const QString path = KXLoadableModule::find(TEST_MODULE, &anchor, "no answer");
    KXWarningCapture capture;
    EXPECT_FALSE(KXLoadableModule::resolve(path, "kxNoSuchFunction"));
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().contains(path)) << capture.warnings().first().toStdString();
    EXPECT_TRUE(capture.warnings().first().contains(QLatin1String("kxNoSuchFunction")))
        << capture.warnings().first().toStdString();
}
