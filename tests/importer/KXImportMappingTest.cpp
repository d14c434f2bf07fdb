/*
 * Checks imports that succeed: the bytes and names of the copies, the cleaning of unsafe names,
 * and the moving of copies into event folders. A test writes sources, lets configure assign target
 * names, runs the copy through KXImportCopyRun and then asks targetOf where each photo ended up.
 * Moving with moveFilesToSubDirs comes after the copy and works on the copies, not the sources. A
 * target path read earlier can be out of date, since both the copy and the move may change it.
 */
#include "KXImportCopyRun.h"
#include "KXErrorHistory.h"
#include "KXImportEventGrouping.h"
#include "KXSafeFileName.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Keeps sources and target side by side under one temporary folder. Only the source folder is
// created here; a test that needs the target before the copy creates it itself.
class KXImportMappingTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QDir sources{root.filePath(QStringLiteral("card"))};
    QDir target{root.filePath(QStringLiteral("target"))};

    void SetUp() override { QDir().mkpath(sources.absolutePath()); }

    KXFoto makeSource(const QString& relativePath, const QByteArray& bytes)
    {
        const QString path = sources.filePath(relativePath);
        // Lets relativePath contain folders, as in "100CANON/same.jpg", so that two sources can
        // share a file name.
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        return KXFoto(path);
    }
};

TEST_F(KXImportMappingTest, FiftyFilesWithTwoEqualNamesBecomeFiftyVerifiedCopiesBesideAnOccupiedName)
{
    KXFotoList photos;
    QHash<QString, QByteArray> original;
    for (int i = 0; i < 48; ++i) {
        // One file spans several chunks.
        const int size = i == 7 ? int(2.5 * KXVerifiedFileCopy::CHUNK_BYTES) : 1000 + i;
        photos << makeSource(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')), patternBytes(i, size));
    }
    photos << makeSource(QStringLiteral("100CANON/same.jpg"), patternBytes(100, 500));
    photos << makeSource(QStringLiteral("101CANON/same.jpg"), patternBytes(101, 600));
    // Read before the import, so that the sources can be checked for changes afterwards as well as
    // the copies.
    for (const KXFoto& photo : photos)
        original.insert(photo.path(), fileBytes(photo.path()));

    KXImportMapping* mapping = new KXImportMapping;
    mapping->configure(photos, target);
    // Someone else's file appears under a name the mapping handed out.
    const QString occupied = mapping->targetOf(photos.at(3)).path();
    QDir().mkpath(target.absolutePath());
    writeBytes(occupied, "not a photo of this import");

    const KXImportCopyRun run(mapping);

    // One step per photo, in order and without gaps: (1, 50), (2, 50) up to (50, 50).
    QList<QPair<int, int>> expectedProgress;
    for (int k = 1; k <= 50; ++k)
        expectedProgress.append(qMakePair(k, 50));
    EXPECT_EQ(run.progress, expectedProgress);
    EXPECT_EQ(run.completions, 1);
    EXPECT_TRUE(mapping->failures().isEmpty());
    EXPECT_EQ(fileBytes(occupied), QByteArray("not a photo of this import"));

    QSet<QString> targets;
    for (const KXFoto& photo : photos) {
        // Asked again after the run, because photo 3 no longer has the name it was given at first.
        const KXFoto copy = mapping->targetOf(photo);
        targets.insert(copy.path());
        EXPECT_EQ(QFileInfo(copy.path()).absolutePath(), target.absolutePath());
        EXPECT_EQ(fileBytes(copy.path()), original.value(photo.path())) << qPrintable(copy.path());
        EXPECT_EQ(fileBytes(photo.path()), original.value(photo.path()));
    }
    // A set drops duplicates, so 50 entries prove that no two photos share a target, the two named
    // same.jpg included.
    EXPECT_EQ(targets.size(), 50);
    EXPECT_FALSE(targets.contains(occupied));
    EXPECT_EQ(mapping->copiedSourceFotos().size(), 50);
    EXPECT_EQ(mapping->countManifestedFotos(), 50);
    EXPECT_TRUE(temporaryFiles(target).isEmpty());
    delete mapping;
}

struct UnsafeName
{
    const char* label;
    QString name;
};

// Adds the parameter to the existing fixture through WithParamInterface, because that fixture
// derives from the plain Test class.
class KXUnsafeNameTest : public KXImportMappingTest, public ::testing::WithParamInterface<UnsafeName>
{
};

TEST_P(KXUnsafeNameTest, PhotoAndEventFolderStayDirectlyInsideTheTarget)
{
    QDir().mkpath(target.absolutePath());
    const QString name = GetParam().name;
    KXImportMapping mapping;
    // No photos are needed: createSubDir only has to know the target folder.
    mapping.configure({}, target);

    const QFileInfo photo = KXSafeFileName::photoFileIn(target, name);
    // A name such as "../x" or "a/b" taken literally would give a different parent folder.
    EXPECT_EQ(photo.absolutePath(), target.absolutePath());
    EXPECT_NE(photo.fileName(), QStringLiteral(".."));
    // Common Linux file systems limit a name to 255 bytes, not characters. The long case has 300
    // letters of two bytes each plus ".jpg", 604 bytes in all, and would still be too long if cut
    // to 255 characters.
    EXPECT_LE(photo.fileName().toUtf8().size(), 255);
    for (const QChar c : photo.fileName())
        EXPECT_FALSE(c.category() == QChar::Other_Control) << GetParam().label;

    QDir event;
    // Fatal, because a default QDir stands for the current directory and the checks below would
    // then look at the wrong folder.
    ASSERT_TRUE(mapping.createSubDir(name, &event));
    EXPECT_EQ(QFileInfo(event.absolutePath()).absolutePath(), target.absolutePath());
    EXPECT_TRUE(event.exists());
}

INSTANTIATE_TEST_SUITE_P(
    Names, KXUnsafeNameTest,
    ::testing::Values(UnsafeName{"parent", QStringLiteral("../x")}, UnsafeName{"separator", QStringLiteral("a/b")},
                      UnsafeName{"dotdot", QStringLiteral("..")}, UnsafeName{"dot", QStringLiteral(".")},
                      UnsafeName{"backslash", QStringLiteral("..\\..\\x")},
                      UnsafeName{"control", QStringLiteral("Ur\x01laub\n2024\t.jpg")},
                      UnsafeName{"blank", QStringLiteral("   ")},
                      UnsafeName{"long", QString(300, QChar(0x00e4)) + QStringLiteral(".jpg")}),
    [](const ::testing::TestParamInfo<UnsafeName>& info) { return std::string(info.param.label); });

// A copy's name keeps its ending where the program reads that format and
// gets ".jpg" after it where it does not.
TEST_F(KXImportMappingTest, JpgIsAppendedToANameOfAFormatTheLoaderCannotRead)
{
    // Pairs of wanted name and resulting name. An unreadable ending stays and ".jpg" follows it,
    // so "IMG_3.xyz" does not turn into "IMG_3.jpg". Readable endings keep their case, as in
    // "IMG_2.JPG".
    const QList<QPair<QString, QString>> names = {
        {QStringLiteral("IMG_1"), QStringLiteral("IMG_1.jpg")},
        {QStringLiteral("CLIP.MOV"), QStringLiteral("CLIP.MOV")},
        {QStringLiteral("IMG_2.JPG"), QStringLiteral("IMG_2.JPG")},
        {QStringLiteral("scan.png"), QStringLiteral("scan.png")},
        {QStringLiteral("IMG_3.xyz"), QStringLiteral("IMG_3.xyz.jpg")},
        {QStringLiteral("notes.txt"), QStringLiteral("notes.txt.jpg")}};
    for (const auto& name : names)
        EXPECT_EQ(KXSafeFileName::photoFileIn(target, name.first).fileName(), name.second) << name.first.toStdString();
}

TEST_F(KXImportMappingTest, RetryAfterAPartialMoveReusesTheEventFolderAndSkipsMovedPhotos)
{
    const KXFotoList photos = {makeSource(QStringLiteral("a.jpg"), "a"), makeSource(QStringLiteral("b.jpg"), "b")};
    KXImportMapping* mapping = new KXImportMapping;
    mapping->configure(photos, target);
    KXImportCopyRun run(mapping);
    ASSERT_EQ(run.completions, 1);
    const KXFoto copyA = mapping->targetOf(photos.at(0));
    const KXFoto copyB = mapping->targetOf(photos.at(1));
    // The second copy is missing at the first attempt, as if held by another program.
    const QString aside = root.filePath(QStringLiteral("aside"));
    ASSERT_TRUE(QFile::rename(copyB.path(), aside));
    // Used unchanged for both attempts, so at the retry copyA still names the place the photo had
    // before the move.
    const QHash<QString, KXFotoList> clusters = {{QStringLiteral("Urlaub"), {copyA, copyB}}};

    KXErrorHistory firstHistory;
    // One missing copy makes the whole call return false, although the other photo may already
    // have been moved.
    EXPECT_FALSE(mapping->moveFilesToSubDirs(clusters, &firstHistory));
    ASSERT_TRUE(QFile::rename(aside, copyB.path()));
    KXErrorHistory retryHistory;
    // Has to accept that a.jpg is no longer at its listed path and move only what is left.
    EXPECT_TRUE(mapping->moveFilesToSubDirs(clusters, &retryHistory));

    const QStringList folders = target.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A retry that made a folder of its own would show up here as a second entry.
    EXPECT_EQ(folders, QStringList{QStringLiteral("Urlaub")});
    const QDir event(target.filePath(QStringLiteral("Urlaub")));
    EXPECT_EQ(event.entryList(QDir::Files), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // The mapping follows a moved photo, so targetOf now gives its place in the event folder.
    EXPECT_EQ(mapping->targetOf(photos.at(0)).path(), event.filePath(QStringLiteral("a.jpg")));
    delete mapping;
}

// Two events of one day are one import's "day" and "day (2)"; a later
// import of that day gets the next number the same way, not another form.
TEST_F(KXImportMappingTest, EventFoldersOfOneDayAreNumberedByOneRuleAcrossImports)
{
    const QDate day(2026, 7, 11);
    const auto at = [day](int hour) { return QDateTime(day, QTime(hour, 0)).toSecsSinceEpoch(); };
    // One complete import with a mapping of its own, so a later call can learn of earlier event
    // folders only from the target folder. An ASSERT that fails in here leaves the lambda, not the
    // test.
    const auto import = [this](const KXFotoList& photos, const QList<qint64>& epochs) {
        KXImportMapping* mapping = new KXImportMapping;
        mapping->configure(photos, target);
        const KXImportCopyRun run(mapping);
        ASSERT_EQ(run.completions, 1);
        QList<KXImportEventGrouping::Entry> entries;
        // Pairs each copy with the time at the same index, so both lists need the same length. The
        // entries name the copies because those are what gets moved.
        for (int i = 0; i < photos.size(); ++i)
            entries.append({mapping->targetOf(photos.at(i)), epochs.at(i)});
        KXImportEventGrouping grouping;
        grouping.setThreshold(5.75);
        grouping.setEntries(entries);
        KXErrorHistory history;
        EXPECT_TRUE(mapping->moveFilesToSubDirs(grouping.exportClusters(), &history));
        delete mapping;
    };

    import({makeSource(QStringLiteral("morning.jpg"), "m"), makeSource(QStringLiteral("evening.jpg"), "e")},
           {at(9), at(18)});
    import({makeSource(QStringLiteral("noon.jpg"), "n")}, {at(12)});

    QStringList folders = target.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    // The photos of 9:00 and 18:00 lie far enough apart for two events, which take the plain date
    // and "(2)". The second import finds both names in use and gets "(3)".
    EXPECT_EQ(folders, (QStringList{QStringLiteral("2026-07-11"), QStringLiteral("2026-07-11 (2)"),
                                    QStringLiteral("2026-07-11 (3)")}));
    // Noon lies between the other two times but has the highest number: across imports the number
    // follows the order of importing, not the time of day.
    EXPECT_TRUE(QFileInfo::exists(target.filePath(QStringLiteral("2026-07-11 (3)/noon.jpg"))));
}

}
