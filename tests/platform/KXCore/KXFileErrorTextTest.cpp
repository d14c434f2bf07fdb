// What a user reads when a file fails: German, naming the cause.
#include "KXFileErrorText.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

struct FailureCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Fails an operation on a device in the folder and gives the device.
    std::function<bool(const QTemporaryDir&, QFileDevice*&)> fail;
    // UTF-8 bytes; the test decodes them with fromUtf8 before comparing.
    const char* expected;
};

// GoogleTest finds this through the namespace of FailureCase and prints the row's name in a
// failure message, where it would otherwise dump the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileFailure : public ::testing::TestWithParam<FailureCase>
{
};

// The row's function must fail for the test to mean anything, hence the assertion before the text
// is read. The device carries the error, so it has to live until the comparison is done.
TEST_P(FileFailure, IsNamedInGerman)
{
    QTemporaryDir dir;
    QFileDevice* device = nullptr;
    ASSERT_FALSE(GetParam().fail(dir, device));
    EXPECT_EQ(KXFileErrorText::of(*device), QString::fromUtf8(GetParam().expected));
    // The row's function made the device with new and left it to the test.
    delete device;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FileFailure,
    ::testing::Values(
        FailureCase{"MissingFolder",
                    [](const QTemporaryDir& dir, QFileDevice*& device) {
                        // Opening for writing creates a missing file but not a missing folder, and
                        // "fehlt" is never made.
                        device = new QFile(dir.filePath(QStringLiteral("fehlt/datei.txt")));
                        return device->open(QIODevice::WriteOnly);
                    },
                    "Die Datei oder der Ordner existiert nicht."},
        FailureCase{"FolderInTheWay",
                    [](const QTemporaryDir& dir, QFileDevice*& device) {
                        // The path is the temporary folder itself, which can't be opened as a
                        // file.
                        device = new QFile(dir.path());
                        return device->open(QIODevice::WriteOnly);
                    },
                    "Unter diesem Namen liegt ein Ordner."},
        FailureCase{"SaveBelowAFile",
                    [](const QTemporaryDir& dir, QFileDevice*& device) {
                        // An ordinary file takes the name that the path below uses as a folder; it
                        // must be on the disk before the save file is opened.
                        QFile blocker(dir.filePath(QStringLiteral("datei")));
                        blocker.open(QIODevice::WriteOnly);
                        blocker.close();
                        // QSaveFile shares the base QFileDevice with QFile, so the same call words
                        // its error.
                        device = new QSaveFile(dir.filePath(QStringLiteral("datei/projekt.vbk")));
                        return device->open(QIODevice::WriteOnly);
                    },
                    "Ein Teil des Pfades ist kein Ordner."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(FileErrorText, TheSystemsCommonErrorsAreGermanAndOthersGetAGeneralText)
{
    EXPECT_EQ(KXFileErrorText::ofSystemError(ENOSPC), QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei."));
    EXPECT_EQ(KXFileErrorText::ofSystemError(EROFS), QStringLiteral("Der Datenträger ist schreibgeschützt."));
    // Two different codes for a refused access must read the same to the user.
    EXPECT_EQ(KXFileErrorText::ofSystemError(EACCES), KXFileErrorText::ofSystemError(EPERM));
    // A protocol error, taken as an example of a code without a text of its own.
    EXPECT_EQ(KXFileErrorText::ofSystemError(EPROTO), QStringLiteral("Ein unbekannter Dateifehler ist aufgetreten."));
}

}
