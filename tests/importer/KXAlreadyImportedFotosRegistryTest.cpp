#include "KXAlreadyImportedFotosRegistry.h"
#include "KXFotoFilterNoImportedFiles.h"
#include "KXImportCopyRun.h"
#include "KXKillWhileSaving.h"
#include "KXTestPaths.h"

#include <QDateTime>
#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const qint64 TAKEN = 1714558830;   // 2024-05-01 10:20:30 UTC

class KXAlreadyImportedFotosRegistryTest : public ::testing::Test
{
protected:
    QTemporaryDir photos;

    void SetUp() override
    {
        const QDir folder = registryFile().absoluteDir();
        for (const QString& name : folder.entryList({QStringLiteral("importedFiles.xml*")}, QDir::Files))
            QFile::remove(folder.filePath(name));
        KXAlreadyImportedFotosRegistry::deleteInstance();
    }
    void TearDown() override { KXAlreadyImportedFotosRegistry::deleteInstance(); }

    static QFileInfo registryFile() { return KXAlreadyImportedFotosRegistry::instance()->saveLocation(); }

    // A photo file without metadata: its file time is its capture time.
    KXFoto photo(const QString& name, const QByteArray& bytes, qint64 taken)
    {
        const QString path = photos.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::fromSecsSinceEpoch(taken, Qt::UTC), QFileDevice::FileModificationTime);
        return KXFoto(path);
    }

    static KXAlreadyImportedFotosRegistry* reloaded()
    {
        KXAlreadyImportedFotosRegistry::deleteInstance();
        return KXAlreadyImportedFotosRegistry::instance();
    }
};

TEST_F(KXAlreadyImportedFotosRegistryTest, RegisteredPhotosAreKnownAfterARestartAndOthersAreNot)
{
    const KXFoto imported = photo(QStringLiteral("IMG_1.JPG"), "12345", TAKEN);
    KXAlreadyImportedFotosRegistry::instance()->registerFotos({imported});
    const KXFoto sameNameOtherTime = photo(QStringLiteral("other/IMG_1.JPG"), "12345", TAKEN + 60);

    KXAlreadyImportedFotosRegistry* registry = reloaded();

    EXPECT_TRUE(registry->contains(imported));
    EXPECT_FALSE(registry->contains(photo(QStringLiteral("IMG_2.JPG"), "12345", TAKEN)));
    EXPECT_FALSE(registry->contains(sameNameOtherTime));
    QDomDocument document;
    QFile file(registryFile().absoluteFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("fotos"));
    const QDomElement entry = root.firstChildElement(QStringLiteral("foto"));
    EXPECT_EQ(entry.attribute(QStringLiteral("name")), QStringLiteral("IMG_1.JPG"));
    EXPECT_EQ(entry.attribute(QStringLiteral("epoch")), QString::number(TAKEN));
    EXPECT_EQ(entry.attribute(QStringLiteral("size")), QStringLiteral("5"));

    const KXFotoFilterNoImportedFiles notImported(false);
    EXPECT_FALSE(notImported.isFotoValid(imported));
    EXPECT_TRUE(notImported.isFotoValid(photo(QStringLiteral("IMG_3.JPG"), "1", TAKEN)));
}

TEST_F(KXAlreadyImportedFotosRegistryTest, RegisteringAgainKeepsOneEntryWithTheNewSize)
{
    // Without a capture time the size tells the photo apart.
    const KXFoto first = photo(QStringLiteral("P.JPG"), "12345", 0);
    KXAlreadyImportedFotosRegistry::instance()->registerFotos({first});
    const KXFoto again = photo(QStringLiteral("P.JPG"), "123456", 0);
    KXAlreadyImportedFotosRegistry::instance()->registerFotos({again});

    EXPECT_TRUE(reloaded()->contains(again));
    EXPECT_EQ(reloaded()->count(), 1);
}

struct StoredEntry
{
    const char* label;
    const char* xml;     // %1 stands for the capture time of the photo
    qint64 taken;        // of the photo "P.JPG" of five bytes
    bool hidden;
};

class KXStoredEntryTest : public KXAlreadyImportedFotosRegistryTest, public ::testing::WithParamInterface<StoredEntry>
{
};

TEST_P(KXStoredEntryTest, HidesThePhotoOnlyWhenItMatches)
{
    writeBytes(registryFile().absoluteFilePath(), QString::fromUtf8(GetParam().xml).arg(GetParam().taken).toUtf8());
    const KXFoto candidate = photo(QStringLiteral("P.JPG"), "12345", GetParam().taken);

    EXPECT_EQ(reloaded()->contains(candidate), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, KXStoredEntryTest,
    ::testing::Values(
        StoredEntry{"OtherRootName", "<bilder><foto name=\"P.JPG\" epoch=\"%1\"/></bilder>", TAKEN, true},
        StoredEntry{"OtherName", "<fotos><foto name=\"Q.JPG\" epoch=\"%1\"/></fotos>", TAKEN, false},
        StoredEntry{"NonNumericEpochReadsAsZero", "<fotos><foto name=\"P.JPG\" epoch=\"gestern\" size=\"5\"/></fotos>",
                    0, true},
        StoredEntry{"NonNumericEpochIsNoTime", "<fotos><foto name=\"P.JPG\" epoch=\"gestern\"/></fotos>", TAKEN, false},
        StoredEntry{"EpochZeroSameSize", "<fotos><foto name=\"P.JPG\" epoch=\"0\" size=\"5\"/></fotos>", 0, true},
        StoredEntry{"EpochZeroOtherSize", "<fotos><foto name=\"P.JPG\" epoch=\"0\" size=\"6\"/></fotos>", 0, false},
        StoredEntry{"EpochZeroWithoutSize", "<fotos><foto name=\"P.JPG\" epoch=\"0\"/></fotos>", 0, false},
        StoredEntry{"NamelessEntry", "<fotos><foto epoch=\"%1\"/></fotos>", TAKEN, false}),
    [](const ::testing::TestParamInfo<StoredEntry>& info) { return std::string(info.param.label); });

TEST_F(KXAlreadyImportedFotosRegistryTest, CorruptFileIsKeptAsideUntouchedAndNeverOverwritten)
{
    const QString path = registryFile().absoluteFilePath();
    writeBytes(path + QStringLiteral(".bad"), "an older corrupt file");
    const QByteArray corrupt = "<fotos><foto name=\"P.JPG\" epo";
    writeBytes(path, corrupt);

    KXAlreadyImportedFotosRegistry* registry = reloaded();
    EXPECT_EQ(registry->count(), 0);
    registry->registerFotos({photo(QStringLiteral("P.JPG"), "12345", TAKEN)});

    EXPECT_EQ(fileBytes(path + QStringLiteral(".bad")), QByteArray("an older corrupt file"));
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bad1")), corrupt);
    EXPECT_EQ(reloaded()->count(), 1);
}

}

namespace {

// A process that registers photo after photo is killed at random moments:
// the file is always complete, with the entries of the last save it
// reported or of the one it was making.
TEST(KXAlreadyImportedFotosRegistryKillTest, TheFileIsAlwaysTheOldOrTheNewCompleteOne)
{
    const QString path = KXAlreadyImportedFotosRegistry::instance()->saveLocation().absoluteFilePath();
    QRandomGenerator random(20261215);
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.start(KXTestPaths::built(QStringLiteral("kximporter_kill_helper")), QStringList());
        ASSERT_TRUE(child.waitForStarted(5000));
        const KXKillWhileSaving kill(child, random, 100000);
        ASSERT_TRUE(kill.wasRunning) << "round " << round << ": " << kill.printed.constData();
        ASSERT_TRUE(kill.ended);

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file)) << "round " << round << ": partial file";
        const int added = document.elementsByTagName(QStringLiteral("foto")).size() - 20000;
        EXPECT_TRUE(added == kill.lastSaved || added == kill.lastSaved + 1)
            << "round " << round << ": " << added << " after " << kill.lastSaved;
    }
    KXAlreadyImportedFotosRegistry::deleteInstance();
    QFile::remove(path);
}

}
