// The disc output of a store order: the auxiliary files, the debugging
// copy in place of an image, and a real ISO image of a prepared order and
// of a whole store order run.
#include "KXAPMStatus.h"
#include "KXApplicationConfig.h"
#include "KXCDBurnHelper.h"
#include "KXCDBurner.h"
#include "KXCDBurnerCopyDirectoryOnly.h"
#include "KXCDBurnerLinux.h"
#include "KXCDBurnerLinuxIsoOnly.h"
#include "KXCDFilesGenerator.h"
#include "KXCartFixture.h"
#include "KXErrorHistory.h"
#include "KXImageDiskHandling.h"
#include "KXOptimizer.h"
#include "KXOrderSource.h"
#include "KXOrderTxtBuilder.h"
#include "KXProcessOrderThread.h"
#include "KXPromptScript.h"
#include "KXShippingGroupId.h"
#include "KXStringHelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// One mebibyte, the exact size expected of zzz.pad; the size check of the finished image also uses
// it as a lower bound.
const int PAD_SIZE = 1048576;

// A file that cannot be opened reads as a marker text, so a missing file is not mistaken for an
// empty one such as Offline2.clt.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE returns from the function it stands in, so this helper must return void, and a
// failure here does not end the calling test by itself.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// The standard output of isoinfo run on the image with the options.
QByteArray isoinfo(const QString& image, const QStringList& options)
{
    QProcess process;
    process.start(QStringLiteral("isoinfo"), options + QStringList{QStringLiteral("-i"), image});
    // -1 waits without a time limit, so the output is complete when it is read. A program that
    // does not start leaves it empty.
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}
}

TEST(DiscFiles, TheAuxiliaryFilesReplaceWhatLiesThere)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("Offline2.clt")), "from an earlier order");
    // Twice the right size and filled with x, so the test notices a pad file that is merely
    // overwritten at its start and not cut to length.
    writeFile(folder.filePath(QStringLiteral("zzz.pad")), QByteArray(2 * PAD_SIZE, 'x'));
    KXCDFilesGenerator generator(QDir(folder.path()), nullptr);
    ASSERT_TRUE(generator.makeHelpFiles());
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("Offline2.clt"))), QByteArray());
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("zzz.pad"))), QByteArray(PAD_SIZE, '\0'));
}

TEST(DiscFiles, NoPadFileFollowsAFailedEmptyFile)
{
    KXPromptScript::reset();
    QTemporaryDir folder;
    // A folder in the way of the file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Offline2.clt")));
    KXCDFilesGenerator generator(QDir(folder.path()), nullptr);
    EXPECT_FALSE(generator.makeHelpFiles());
    // The pad file comes second, so its absence shows that the generator stopped at the first
    // failure; the user is asked once, not once for each file.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("zzz.pad"))));
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("writeIntoDirFailed")).size(), 1);
}

struct CopyCase
{
    const char* imageName;
    const char* folder;
    bool folderExisted;
    bool copied;
};
class DiscCopy : public ::testing::TestWithParam<CopyCase>
{
};

// A folder named like the image without .iso may be replaced, but a folder that the user named
// directly must stay. For Auftrag.iso the existing Auftrag loses mine.txt and gains the photos;
// for an existing Bilder the copy is refused and mine.txt stays.
TEST_P(DiscCopy, OnlyAFolderMadeFromAnImagePathIsReplaced)
{
    QTemporaryDir root;
    const QString order = root.filePath(QStringLiteral("order"));
    ASSERT_TRUE(QDir().mkpath(order + QStringLiteral("/photos")));
    writeFile(order + QStringLiteral("/order.txt"), "[MAIN]\n");
    writeFile(order + QStringLiteral("/photos/I.JPG"), "jpeg");
    const QString target = root.filePath(QString::fromLatin1(GetParam().folder));
    if (GetParam().folderExisted) {
        ASSERT_TRUE(QDir().mkpath(target));
        writeFile(target + QStringLiteral("/mine.txt"), "a file of the user's");
    }
    KXCDBurnerCopyDirectoryOnly burner;
    EXPECT_EQ(burner.buildIsoImage(order, root.filePath(QString::fromLatin1(GetParam().imageName))),
              GetParam().copied);
    EXPECT_EQ(QFile::exists(target + QStringLiteral("/mine.txt")), GetParam().folderExisted && !GetParam().copied);
    EXPECT_EQ(contentOf(target + QStringLiteral("/photos/I.JPG")) == "jpeg", GetParam().copied);
}
INSTANTIATE_TEST_SUITE_P(ImagePaths, DiscCopy,
                         ::testing::Values(CopyCase{"Auftrag.iso", "Auftrag", true, true},
                                           CopyCase{"Auftrag.ISO", "Auftrag.ISO", false, true},
                                           CopyCase{"Bilder", "Bilder", true, false},
                                           CopyCase{"Neu", "Neu", false, true}));

// Points the image handling at a preparation folder inside a temporary one for the length of a
// test. The setting belongs to a shared instance, so TearDown resets it before the folder goes.
class StoreOrderImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A "=" in the folder must not make it a graft point.
        preparation = root.filePath(QStringLiteral("Kunde=1"));
        ASSERT_TRUE(QDir().mkpath(preparation));
        KXImageDiskHandling::instance()->useTempDir(QDir(preparation));
    }
    void TearDown() override { KXImageDiskHandling::instance()->resetTempDir(); }

    KXCartFixture fixture;
    QTemporaryDir root;
    QString preparation;
};

TEST_F(StoreOrderImage, ThePreparedOrderBecomesAnImageWithItsFiles)
{
    KXCDBurner* writer = KXCDBurner::burner(QStringLiteral("LinuxIsoOnly"));
    // The test needs both the image writer and isoinfo, which reads the result back, and is
    // skipped where either is not found.
    if (!writer || QStandardPaths::findExecutable(QStringLiteral("isoinfo")).isEmpty())
        GTEST_SKIP() << "genisoimage is not installed";
    const KXAPMStatus status{KXOrderSource(1, 0)};
    fixture.addPrint(KXCartFixture::writePhoto(root.filePath(QStringLiteral("Sommer.jpg")), Qt::red), 5001, 2);
    fixture.addPrint(KXCartFixture::writePhoto(root.filePath(QStringLiteral("Winter.jpg")), Qt::blue), 5002);
    KXOptimizer optimizer(status);
    // Jobs are collected for group 2 and run before the order text is built, because the text
    // takes its FILE= lines from imageStuff after the run.
    optimizer.collectOptimizeJobs(KXShippingGroupId(2));
    KXErrorHistory history;
    ASSERT_TRUE(optimizer.run(&history));
    KXOrderTxtBuilder builder;
    const QStringList lines = optimizer.imageStuff();
    builder.addImageStuff(lines);
    const QString orderTxt = builder.buildAll(status);
    ASSERT_TRUE(KXStringHelper::writeUTF8File(QDir(preparation).filePath(QStringLiteral("order.txt")), orderTxt));
    KXCDFilesGenerator generator(QDir(preparation), &optimizer);
    ASSERT_TRUE(generator.makeHelpFiles());

    writer->setIsoTarget(root.filePath(QStringLiteral("Auftrag.iso")));
    // A failed image is given up at once instead of retried.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Abort); });
    KXCDBurnHelper helper(writer);
    const QString image = helper.newIsoFileName();
    EXPECT_EQ(image, root.filePath(QStringLiteral("Auftrag.iso")));
    ASSERT_TRUE(helper.createIsoFile(preparation, image));

    const KXApplicationConfig* config = KXApplicationConfig::instance();
    // The first entry of the command is left out of the comparison. The image is written under a
    // .part name, and the "=" in the folder is escaped with a backslash so that -graft-points does
    // not split the path there.
    EXPECT_EQ(static_cast<KXCDBurnerLinuxIsoOnly*>(writer)->lastCommand().mid(1),
              (QStringList{"-gui", "-graft-points", "-volid", config->cdromVolume(), "-appid",
                           config->cdromApplication(), "-publisher", config->cdromPublisher(), "-sysid", "LINUX",
                           "-volset-size", "1", "-rational-rock", "-joliet", "-joliet-long",
                           "-full-iso9660-filenames", "-iso-level", "2", "-o", image + ".part",
                           root.filePath(QStringLiteral("Kunde\\=1"))}));
    EXPECT_TRUE(isoinfo(image, {QStringLiteral("-d")}).contains("Volume id: Order CD"));
    const QByteArray listing = isoinfo(image, {QStringLiteral("-J"), QStringLiteral("-l")});
    QStringList files{QStringLiteral("order.txt"), QStringLiteral("Offline2.clt"), QStringLiteral("zzz.pad")};
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("FILE=")))
            files << line.mid(5);
    }
    // Three fixed files and one for each of the two photos; the quantity of 2 for the first photo
    // adds no second file.
    ASSERT_EQ(files.size(), 5);
    // Each entry line ends with "]", blanks and the name.
    QStringList listed;
    for (const QByteArray& line : listing.split('\n')) {
        // indexOf gives -1 for a line without "]", and mid(0) is then the whole line, so the next
        // condition must also ask for the bracket.
        const QString name = QString::fromUtf8(line.mid(line.indexOf(']') + 1)).trimmed();
        if (line.contains(']') && name != QLatin1String(".") && name != QLatin1String(".."))
            listed << name;
    }
    listed.sort();
    files.sort();
    EXPECT_EQ(listed, files);
    EXPECT_EQ(isoinfo(image, {QStringLiteral("-J"), QStringLiteral("-x"), QStringLiteral("/zzz.pad")}),
              QByteArray(PAD_SIZE, '\0'));
    EXPECT_EQ(isoinfo(image, {QStringLiteral("-J"), QStringLiteral("-x"), QStringLiteral("/Offline2.clt")}),
              QByteArray());
    EXPECT_EQ(isoinfo(image, {QStringLiteral("-J"), QStringLiteral("-x"), QStringLiteral("/order.txt")}),
              orderTxt.toUtf8());

    // After the disc output the order can be prepared again from scratch.
    ASSERT_TRUE(generator.cleanup());
    EXPECT_FALSE(QFileInfo::exists(preparation));
    // Cleanup must also take back the jobs' finished state, otherwise they would still count as
    // prepared although their files are gone.
    for (const KXOptimizeJobPtr& job : optimizer.jobs())
        EXPECT_FALSE(job->preparationFinished());
}

TEST_F(StoreOrderImage, ADrivesImageGoesBesideTheOrderFolderAndAnImageWritersToItsTarget)
{
    // A drive has no target of its own here, so its image name comes from the configuration and
    // lands next to the preparation folder, in root. An image writer without a chosen target gives
    // an empty name.
    KXCDBurnerLinux drive(QStringLiteral("/dev/sr9"), QStringLiteral("Vendor"));
    EXPECT_EQ(KXCDBurnHelper(&drive).newIsoFileName(),
              root.filePath(KXApplicationConfig::instance()->cdromImageFileName()));
    KXCDBurnerLinuxIsoOnly imageWriter(false);
    EXPECT_EQ(KXCDBurnHelper(&imageWriter).newIsoFileName(), QString());
}

// The whole store order through the image writer: the user learns that the
// image must still be burned, and the ordered group counts as sent.
TEST_F(StoreOrderImage, AnImageOnlyOrderTellsTheUserAndTransmitsTheOrder)
{
    KXCDBurner* writer = KXCDBurner::burner(QStringLiteral("LinuxIsoOnly"));
    if (!writer)
        GTEST_SKIP() << "genisoimage is not installed";
    fixture.addPrint(KXCartFixture::writePhoto(root.filePath(QStringLiteral("Sommer.jpg")), Qt::red), 5001);
    fixture.addPrint(KXCartFixture::writePhoto(root.filePath(QStringLiteral("Meer.jpg")), Qt::blue), 5002);
    const QString image = root.filePath(QStringLiteral("Auftrag.iso"));
    writer->setIsoTarget(image);
    KXProcessOrderThread worker(nullptr, KXAPMStatus{KXOrderSource(1, 0)});
    worker.setBurnHelper(KXCDBurnHelper(writer));
    QObject context;
    QStringList messages;
    // The worker waits in each signal until the lambda has run in the thread of context, so
    // messages is touched by one thread at a time. That thread must therefore keep handling
    // events, which waitAndProcessEvents does below; a plain wait would block both.
    QObject::connect(&worker, &KXProcessOrderThread::message, &context,
                     [&messages](const QString& text) { messages << text; }, Qt::BlockingQueuedConnection);

    worker.start();
    QMetaObject::invokeMethod(&worker, &KXProcessOrderThread::startOrder, Qt::QueuedConnection);
    worker.waitAndProcessEvents();

    EXPECT_TRUE(worker.success());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(
        QStringLiteral("Es wurde ein ISO-Image erzeugt. Dieses muß auf eine CD gebrannt werden.")));
    EXPECT_GT(QFileInfo(image).size(), PAD_SIZE);
    EXPECT_TRUE(KXCartFixture::cart()->isTransmitted(KXShippingGroupId(2)));
}
