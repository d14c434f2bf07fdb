/*
 * Checks how one shared object hands out file names in a working folder, so that no two answers
 * clash even if they differ only in case. The fixture points this singleton at a fresh temporary
 * folder before a test and resets it afterwards, because its state outlives the single test. A
 * table-driven test asks for names in sequence and compares the answers; two more tests switch
 * between folders and go back to the program's own one.
 */
#include "KXImageDiskHandling.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QString requestedName(const QString& name)
{
    // The caller owns the returned object; it is freed here once the name has been copied out.
    const std::unique_ptr<QFileInfo> file(KXImageDiskHandling::instance()->uniqueFileInPreparationDirectory(name));
    return file->fileName();
}

// Every test works in a folder of its own: the names handed out are
// remembered for the whole run.
class PreparationFolder : public ::testing::Test
{
protected:
    void SetUp() override { KXImageDiskHandling::instance()->useTempDir(QDir(myFolder.path())); }
    // Runs before myFolder is destroyed, so the singleton has let go of the folder by the time it
    // is deleted.
    void TearDown() override { KXImageDiskHandling::instance()->resetTempDir(); }

    QTemporaryDir myFolder;
};

struct NamesCase
{
    // Becomes part of the test's name: letters, digits and underscores, and unique within the
    // table.
    const char* name;
    // A file that lies in the folder before the first request, or null.
    const char* present;
    std::vector<const char*> requested;
    // Entry i answers requested[i], so this list must be at least as long as the other.
    std::vector<const char*> handedOut;
};

class UniqueNames : public PreparationFolder, public ::testing::WithParamInterface<NamesCase>
{
};

TEST_P(UniqueNames, NoNameIsHandedOutTwiceWhateverItsCase)
{
    const NamesCase& c = GetParam();
    if (c.present) {
        // Opening for writing creates an empty file, and its mere presence must block the name:
        // with i.JPG there, a request for I.jpg gives I_1.jpg.
        QFile file(myFolder.filePath(QString::fromLatin1(c.present)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The order matters, as each request depends on those before it. I_A.JPG, i_a.jpg, I_A.JPG
    // give I_A.JPG, i_a_1.jpg, I_A_2.JPG: the count runs on across spellings, while the requested
    // spelling is kept.
    for (size_t i = 0; i < c.requested.size(); ++i)
        EXPECT_EQ(requestedName(QString::fromLatin1(c.requested[i])), QString::fromLatin1(c.handedOut[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, UniqueNames,
    ::testing::Values(NamesCase{"SameNameTwice", nullptr, {"I.jpg", "I.jpg"}, {"I.jpg", "I_1.jpg"}},
                      NamesCase{"OtherCase", nullptr, {"I.jpg", "I.JPG"}, {"I.jpg", "I_1.JPG"}},
                      NamesCase{"ThreeTimes", nullptr, {"I_A.JPG", "i_a.jpg", "I_A.JPG"},
                                {"I_A.JPG", "i_a_1.jpg", "I_A_2.JPG"}},
                      NamesCase{"NumberedNameAskedItself", nullptr, {"I.jpg", "I_1.jpg", "I.jpg"},
                                {"I.jpg", "I_1.jpg", "I_2.jpg"}},
                      NamesCase{"WithoutSuffix", nullptr, {"LMap", "LMap"}, {"LMap", "LMap_1"}},
                      NamesCase{"FileAlreadyThere", "i.JPG", {"I.jpg"}, {"I_1.jpg"}}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

TEST_F(PreparationFolder, AnotherFolderHasItsOwnNamesAndEachFolderRemembersItsNames)
{
    QTemporaryDir group;
    KXImageDiskHandling* disk = KXImageDiskHandling::instance();
    const std::unique_ptr<QFileInfo> first(disk->uniqueFileInPreparationDirectory(QStringLiteral("I.jpg")));
    disk->useTempDir(QDir(group.path()));
    EXPECT_EQ(disk->preparationDirectory().absolutePath(), QDir(group.path()).absolutePath());
    const std::unique_ptr<QFileInfo> inGroup(disk->uniqueFileInPreparationDirectory(QStringLiteral("I.jpg")));
    // Coming back must not start the folder afresh: I.jpg was given out here before the switch, so
    // I_1.jpg follows.
    disk->useTempDir(QDir(myFolder.path()));
    const std::unique_ptr<QFileInfo> again(disk->uniqueFileInPreparationDirectory(QStringLiteral("I.jpg")));

    EXPECT_EQ(first->absoluteFilePath(), QDir(myFolder.path()).absoluteFilePath(QStringLiteral("I.jpg")));
    EXPECT_EQ(inGroup->absoluteFilePath(), QDir(group.path()).absoluteFilePath(QStringLiteral("I.jpg")));
    EXPECT_EQ(again->absoluteFilePath(), QDir(myFolder.path()).absoluteFilePath(QStringLiteral("I_1.jpg")));
}

TEST_F(PreparationFolder, AfterTheResetTheProgramsOwnFolderIsUsedAgain)
{
    KXImageDiskHandling* disk = KXImageDiskHandling::instance();
    // TearDown resets once more after this, so a second reset in a row has to be harmless.
    disk->resetTempDir();
    const QDir own = disk->preparationDirectory();
    EXPECT_NE(own.absolutePath(), QDir(myFolder.path()).absolutePath());
    EXPECT_TRUE(own.exists());
    const std::unique_ptr<QFileInfo> file(disk->uniqueFileInPreparationDirectory(QStringLiteral("V.mp4")));
    EXPECT_EQ(file->absolutePath(), own.absolutePath());
    // Only the start is compared: the program's own folder is not emptied here, so V.mp4 may be
    // taken and a numbered name come back.
    EXPECT_TRUE(file->fileName().startsWith(QLatin1String("V")));
}

}
