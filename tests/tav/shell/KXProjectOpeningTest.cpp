/*
 * Puts files on disk, opens them through the application controller and checks the result, the
 * recorded prompts, the open product and the files left behind. Prompts are answered from a
 * script, so an answer has to be queued before the opening that asks for it. Fixtures derived from
 * ProjectOpening add file operations that fail on demand, files beyond the bounds of
 * KXProjectFileCheck, and products with missing or damaged photos. Photos are probed in the
 * background, so tests wait for the probes before they count messages. Controllers, cart and
 * prompts outlive a test and are reset around it.
 */
#include "KXApplicationController.h"
#include "KXAreaContent.h"
#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXController.h"
#include "KXDirectoryConfig.h"
#include "KXFileReplacer.h"
#include "KXItemFoto.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXOpenedPhotosCheck.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPhotoFunController.h"
#include "KXProjectFileCheck.h"
#include "KXPage.h"
#include "KXPlainModeFactory.h"
#include "KXProjectRegistry.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXRequestCommon.h"
#include "KXSavedProduct.h"
#include "KXScene.h"
#include "KXSettings.h"
#include "KXWarningCapture.h"
#include "KXTestMainWindow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

// Gives each test its own temporary folder and the shared main window. Tests that expect nothing
// to open compare the controller's model with productBefore.
class ProjectOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bundled catalogue, also when an earlier test emptied it.
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        KXTestMainWindow::build();
        KXPromptScript::reset();
        // A product left changed by an earlier test would make leaving the
        // editor ask to save.
        productBefore = KXPhotoFunController::instance()->model();
        if (productBefore)
            productBefore->setModified(false);
    }
    // The order matters: a probe that ends late can still record a message, so the probes have to
    // finish before the prompts are cleared. The other way round, the message would turn up among
    // the prompts of the next test.
    void TearDown() override
    {
        // The photos of the last opening are probed before the next test.
        KXOpenedPhotosCheck::instance()->waitUntilDone();
        KXPromptScript::reset();
        // A restored copy opens as changed; later tests must not be asked to save it.
        if (KXModel* left = KXPhotoFunController::instance()->model())
            left->setModified(false);
    }

    QString writeProduct(const QString& relativePath, const QString& title) const
    {
        return writeSavedProduct(dir.path(), relativePath, title);
    }
    // Takes the bytes as they are, so a test can write a damaged project. The folder has to exist
    // already. The file is closed when the method returns, so the program reads the full content.
    // EXPECT is used because ASSERT needs a function that returns nothing.
    QString writeFile(const QString& relativePath, const QByteArray& content)
    {
        const QString path = dir.filePath(relativePath);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // A negative maximum reads the whole file. A file that can't be opened gives an empty array,
    // the same as an empty file, so a comparison with expected bytes fails in both cases.
    static QByteArray read(const QString& path, qint64 maximum = -1)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return maximum < 0 ? file.readAll() : file.read(maximum);
    }
    // A small picture, for photo prints in the cart.
    QString writePhoto(const QString& relativePath) const
    {
        // The format is passed to save() explicitly, so it doesn't hang on the extension in
        // relativePath.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(relativePath);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Empty when no product is open, so a failed opening shows up as a wrong title and not as a
    // crash.
    QString openedTitle() const
    {
        KXModel* model = KXPhotoFunController::instance()->model();
        return model ? model->title() : QString();
    }

    QTemporaryDir dir;
    // Fetched when the fixture is constructed. A test that deletes the controller's instance has
    // to assign this pointer again before using it.
    KXApplicationController* application = KXApplicationController::instance();
    // The product open when the test began, or null. It is compared by address to show that
    // nothing took its place, and is not owned here.
    KXModel* productBefore = nullptr;
};

// What the user enters in the file dialog, and the file that has to be opened for it. Both are
// relative to the test's folder.
struct ChosenPathCase
{
    const char* typed;
    const char* stored;
};

class ChosenProjectPath : public ProjectOpening, public ::testing::WithParamInterface<ChosenPathCase> {};

// The overload without arguments asks for the path, and the queued answer stands in for the
// dialog. A wrong extension would lead to a file that doesn't exist, so the title proves that the
// right one was found.
TEST_P(ChosenProjectPath, GetsTheProjectExtensionUnlessItHasOne)
{
    writeProduct(QString::fromUtf8(GetParam().stored), QStringLiteral("Gewählt"));
    KXRequest::queueAnswer(KXPromptAnswer::entered(dir.filePath(QString::fromUtf8(GetParam().typed))));
    application->loadProjectFromFile();
    EXPECT_EQ(openedTitle(), QStringLiteral("Gewählt"));
    EXPECT_EQ(application->currentModeID(), KXProgramModeEditor);
}

// "foo" has to become foo.vbk, while FOO.VBK must not grow a second extension: the comparison
// ignores case. A chosen bundle folder leads to the data.vbk inside it.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenProjectPath,
                         ::testing::Values(ChosenPathCase{"foo", "foo.vbk"}, ChosenPathCase{"foo.vbk", "foo.vbk"},
                                           ChosenPathCase{"FOO.VBK", "FOO.VBK"},
                                           ChosenPathCase{"bundle.xvbk", "bundle.xvbk/data.vbk"}));

// Cancelling must not close the open product either, so the same model, or still none, is expected
// afterwards.
TEST_F(ProjectOpening, CancelledChoiceLoadsNothing)
{
    KXRequest::queueAnswer(KXPromptAnswer::cancelled());
    application->loadProjectFromFile();
    EXPECT_EQ(KXPhotoFunController::instance()->model(), productBefore);
}

// The content is well-formed XML, but its root is a photo list and not a product. It gets a
// warning, the opening reports failure, and the editor isn't entered.
TEST_F(ProjectOpening, PhotoListFileOnlyWarns)
{
    const QString path = writeFile(QStringLiteral("list.vbk"), "<foto><item/></foto>");
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(KXRequest::recordedPrompts().last().kind, KXPrompt::Warning);
    EXPECT_NE(application->currentModeID(), KXProgramModeEditor);
}

// The root element alone decides here. The opened file asks for 9 of article 5002, yet 3 of
// article 5001 are expected: its own content is ignored, and the cart comes from what saveAll()
// wrote before.
TEST_F(ProjectOpening, CartRootRestoresTheProgramsOwnCartFile)
{
    KXOrderGroup::instance()->removeAll();
    auto* print = new KXItemFoto(KXFoto(writePhoto(QStringLiteral("print.png"))));
    KXOrderItem* position = KXOrderGroup::instance()->addItem(print, KXArticle::createFromArticleId(5001), 3);
    ASSERT_NE(position, nullptr);
    // The item lives as long as its position, as the program's own do.
    print->setParent(position);
    // Has to come before deleteInstance(): the position lives in the group, and once that is gone
    // only the saved file still knows it.
    ASSERT_TRUE(KXOrderSaver::instance()->saveAll());
    // As the next start finds it: an empty cart, the file of the last run.
    KXOrderGroup::deleteInstance();
    const QString other = writeFile(QStringLiteral("other.vbk"),
                                    "<shopcart version=\"2.0\"><foto count=\"9\" articleid=\"5002\"/></shopcart>");

    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(other), KXModelLoadNormal));
    const QList<KXOrderItem*> items = KXOrderGroup::instance()->allActiveOrderItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->article().articleId(), 5001);
    EXPECT_EQ(items.first()->amount(), 3);
    EXPECT_EQ(application->currentModeID(), KXProgramModeCart);
    // The cart is shared by the whole program, so the position is removed before another test
    // counts what is in it.
    KXOrderGroup::instance()->removeAll();
}

// "<product" breaks off inside the tag, so it is not well-formed XML. With no book.vbk~ style
// backup beside it there is nothing to offer, and the defect message is the last prompt.
TEST_F(ProjectOpening, DamagedFileWithoutBackupShowsTheDefectWarning)
{
    const QString path = writeFile(QStringLiteral("broken.vbk"), "<product");
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    const KXPrompt prompt = KXRequest::recordedPrompts().last();
    EXPECT_EQ(prompt.title, QStringLiteral("Projektdatei defekt"));
    EXPECT_EQ(prompt.text,
              QStringLiteral("Die Projektdatei %1 ist defekt und kann nicht gelesen werden.").arg(QFileInfo(path).absoluteFilePath()));
}

// The backup is looked for under the project's path with "~" added. After the answer No, both
// files must keep their bytes, the damaged one included, as it may be all that is left of the
// user's last changes.
TEST_F(ProjectOpening, DeclinedBackupLeavesBothFilesUntouched)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    const QString backup = writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    const QByteArray backupBytes = read(backup);
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::No));

    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    EXPECT_EQ(read(path), QByteArray("<product"));
    EXPECT_EQ(read(backup), backupBytes);
    EXPECT_EQ(KXPhotoFunController::instance()->model(), productBefore);
}

TEST_F(ProjectOpening, AcceptedBackupReplacesTheFileAndLoadsItOnceAsRestoredCopy)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    const QString backup = writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));

    // The backup opened in the file's place: the opening succeeded.
    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    // The project now holds the backup's bytes while the backup still exists: it was copied over,
    // not moved. The model counts as changed although nobody has edited it.
    EXPECT_EQ(read(path), read(backup));
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_EQ(openedTitle(), QStringLiteral("Sicherung"));
    EXPECT_TRUE(KXPhotoFunController::instance()->model()->isModified());
}

// Which step of taking the backup fails: none, copying the backup beside
// the project, keeping the damaged file, or the rename over the project.
enum class FailingStep { None, CopyBackup, KeepDamaged, Rename };

// One row: which step has to fail, and a name for the test. FailingStep::None is the run in which
// recovery goes through.
struct BackupRecoveryCase
{
    const char* name;
    FailingStep failing;
};

// Runs the backup recovery with replaced file operations, so that each step can fail on demand.
// KXFileReplacer takes plain function pointers, which can't carry a fixture object; the counter
// and the chosen step are therefore static and set again for each test.
class BackupRecovery : public ProjectOpening, public ::testing::WithParamInterface<BackupRecoveryCase>
{
protected:
    void SetUp() override
    {
        ProjectOpening::SetUp();
        copies = 0;
        failing = GetParam().failing;
        // Installed last, after the base fixture is set up and the counter is zero, so that the
        // copies counted are those of the test itself.
        KXFileReplacer::setFileOperations(&copy, &rename);
    }
    void TearDown() override
    {
        // Passing null for both takes the replacements out again. Left in place, they would go on
        // failing the recoveries of later tests.
        KXFileReplacer::setFileOperations(nullptr, nullptr);
        ProjectOpening::TearDown();
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name shows up in
    // the comparison. Sorting by name gives the list a fixed order.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Tells the two copies of a recovery apart by their order: the first puts the backup beside
    // the project, the second keeps the damaged file. With KeepDamaged, call 1 copies for real and
    // call 2 fails. A failing call leaves a file of four bytes behind, as a full disk might, so
    // the caller has to remove it.
    static bool copy(const QString& from, const QString& to)
    {
        ++copies;
        if ((copies == 1 && failing == FailingStep::CopyBackup) || (copies == 2 && failing == FailingStep::KeepDamaged)) {
            QFile partial(to);
            partial.open(QIODevice::WriteOnly);
            partial.write("<pro");
            return false;
        }
        return QFile::copy(from, to);
    }
    static int rename(const char* from, const char* to)
    {
        // The leading :: is needed: a plain rename() would find this method and call itself. A
        // result of -1 is how the C function reports failure.
        return failing == FailingStep::Rename ? -1 : ::rename(from, to);
    }
    static int copies;
    static FailingStep failing;
};

int BackupRecovery::copies = 0;
FailingStep BackupRecovery::failing = FailingStep::None;

// Two outcomes are allowed. Either the recovered project is in place with the damaged content kept
// as book.vbk.defekt, or the project and its backup are just as they were. In both the backup
// keeps its bytes, so no failure can cost the user the good copy.
TEST_P(BackupRecovery, LeavesTheRecoveredFileOrBothOriginalsNeverNeither)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    const QString backup = writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    const QByteArray backupBytes = read(backup);
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));

    const bool opened = application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);

    EXPECT_EQ(opened, GetParam().failing == FailingStep::None);
    EXPECT_EQ(read(backup), backupBytes);
    if (GetParam().failing == FailingStep::None) {
        EXPECT_EQ(read(path), backupBytes);
        EXPECT_EQ(read(path + QStringLiteral(".defekt")), QByteArray("<product"));
        // The whole listing is compared, so a working copy that was not cleaned up fails the test
        // as well.
        EXPECT_EQ(files(), (QStringList{"book.vbk", "book.vbk.defekt", "book.vbk~"}));
        EXPECT_EQ(openedTitle(), QStringLiteral("Sicherung"));
    } else {
        EXPECT_EQ(read(path), QByteArray("<product"));
        // Neither the partial copy nor a .defekt file may remain. In the Rename case both copies
        // had succeeded by then, so both have to be taken back.
        EXPECT_EQ(files(), (QStringList{"book.vbk", "book.vbk~"}));
        EXPECT_EQ(KXRequest::recordedPrompts().last().title, QStringLiteral("Projektdatei defekt"));
        EXPECT_EQ(KXPhotoFunController::instance()->model(), productBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, BackupRecovery,
                         ::testing::Values(BackupRecoveryCase{"RenameSucceeds", FailingStep::None},
                                           BackupRecoveryCase{"RenameFails", FailingStep::Rename},
                                           BackupRecoveryCase{"CopyFails", FailingStep::CopyBackup},
                                           BackupRecoveryCase{"KeepingTheDamagedFileFails", FailingStep::KeepDamaged}),
                         [](const ::testing::TestParamInfo<BackupRecoveryCase>& info) { return info.param.name; });

// The kept file is the user's only copy of the damaged content, so a second recovery must pick
// another name. As .defekt is taken, the new one goes to .defekt2 and the old bytes "earlier"
// stay.
TEST_F(ProjectOpening, AnEarlierKeptDamagedFileIsNotOverwritten)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    writeFile(QStringLiteral("book.vbk.defekt"), "earlier");
    writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));

    application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
    EXPECT_EQ(read(path + QStringLiteral(".defekt")), QByteArray("earlier"));
    EXPECT_EQ(read(path + QStringLiteral(".defekt2")), QByteArray("<product"));
}

// Files that must not crash, freeze or exhaust the program: each is
// answered with the message for a damaged project, or for one beyond the
// bound it oversteps, and left as it is.
struct HostileFileCase
{
    // Names the test, so it has to be unique among the rows and made of letters, digits or
    // underscores.
    const char* name;
    // Writes the file into the folder and answers its path.
    QString (*write)(const QDir& folder);
    // What the message says of a file beyond a bound; none for a damaged one.
    KXProjectFileCheck::Verdict bound = KXProjectFileCheck::NotWellFormed;
};

namespace {

// The name is the same for each content, so a second call in one folder replaces the first file.
// The content is written out once the function returns and the QFile is destroyed.
QString writeBytes(const QDir& folder, const QByteArray& content)
{
    const QString path = folder.filePath(QStringLiteral("hostile.vbk"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// The product element is a level of its own, so depth areas nest depth + 1 elements. With
// MAX_DEPTH as the argument the file lies exactly one level beyond the limit.
QString nestedAreas(const QDir& folder, int depth)
{
    return writeBytes(folder, "<product>" + QByteArray("<area>").repeated(depth) +
                                  QByteArray("</area>").repeated(depth) + "</product>");
}

// The largest resident size the process has reached so far, which Linux gives in kilobytes. It
// does not fall when memory is freed, so even a brief rise during an opening is still visible
// afterwards.
long peakMemoryKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}

class HostileProjectFile : public ProjectOpening, public ::testing::WithParamInterface<HostileFileCase> {};

TEST_P(HostileProjectFile, IsAnsweredAsDamagedWithoutCrashAndStaysUnchanged)
{
    const QString path = GetParam().write(QDir(dir.path()));
    const QFileInfo before(path);
    // The first 4096 bytes stand for the content. Reading the largest file whole would lift the
    // peak before its first measurement and so hide what the opening itself uses.
    const QByteArray head = read(path, 4096);
    const long memoryBefore = peakMemoryKB();

    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));

    // Building the document of the largest case would take gigabytes.
    EXPECT_LT(peakMemoryKB() - memoryBefore, 300L * 1024);
    ASSERT_FALSE(KXRequest::recordedPrompts().isEmpty());
    const KXPrompt message = KXRequest::recordedPrompts().last();
    // Damage gets a fixed text. An overstepped bound gets a different title, and its second
    // sentence explains which bound it was, so the user isn't told that a file is broken when it
    // is only too large or too deep.
    if (GetParam().bound == KXProjectFileCheck::NotWellFormed) {
        EXPECT_EQ(message.title, QStringLiteral("Projektdatei defekt"));
        EXPECT_EQ(message.text, QStringLiteral("Die Projektdatei %1 ist defekt und kann nicht gelesen werden.")
                                    .arg(before.absoluteFilePath()));
    } else {
        EXPECT_EQ(message.title, QStringLiteral("Projektdatei nicht lesbar"));
        EXPECT_EQ(message.text, QStringLiteral("Die Projektdatei %1 kann nicht geöffnet werden. %2")
                                    .arg(before.absoluteFilePath(),
                                         KXProjectFileCheck::describeFileForUser(GetParam().bound)));
    }
    const QFileInfo after(path);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(read(path, 4096), head);
    EXPECT_NE(application->currentModeID(), KXProgramModeEditor);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileProjectFile,
    ::testing::Values(
        HostileFileCase{"FiftyThousandNestedElements", [](const QDir& folder) { return nestedAreas(folder, 50000); },
                        KXProjectFileCheck::TooDeep},
        HostileFileCase{"TwoHundredThousandNestedAreas", [](const QDir& folder) { return nestedAreas(folder, 200000); },
                        KXProjectFileCheck::TooDeep},
        HostileFileCase{"NestedJustBeyondTheLimit",
                        [](const QDir& folder) { return nestedAreas(folder, KXProjectFileCheck::MAX_DEPTH); },
                        KXProjectFileCheck::TooDeep},
        HostileFileCase{"LargerThanAnyProduct",
                        [](const QDir& folder) {
                            // Sparse: the size is there without the disk space.
                            const QString path = writeBytes(folder, "<product>");
                            // One byte over the limit. The rest of the file reads as zero bytes
                            // and is not well-formed either, so the expected TooLarge shows that
                            // the size is judged before the content.
                            QFile(path).resize(KXProjectFileCheck::MAX_FILE_SIZE + 1);
                            return path;
                        },
                        KXProjectFileCheck::TooLarge},
        HostileFileCase{"TwoMillionEmptyDoublePages",
                        [](const QDir& folder) {
                            // Eight bytes for each of two million elements make a file of about 16
                            // MB, which the size limit lets through. Only counting the scenes can
                            // stop it.
                            return writeBytes(folder, "<product>" + QByteArray("<scene/>").repeated(2000000) + "</product>");
                        },
                        KXProjectFileCheck::TooManyDoublePages},
        HostileFileCase{"TooManyElements",
                        [](const QDir& folder) {
                            // The areas alone reach MAX_ELEMENTS; product, scene and page bring
                            // the file to three more than that. All areas lie on one page, so
                            // neither the depth nor the number of scenes is the reason.
                            return writeBytes(folder, "<product><scene><page>" +
                                                          QByteArray("<area/>").repeated(KXProjectFileCheck::MAX_ELEMENTS) +
                                                          "</page></scene></product>");
                        },
                        KXProjectFileCheck::TooManyElements},
        // Sizes that would open on a blank canvas.
        HostileFileCase{"PageWidthNotANumber",
                        [](const QDir& folder) {
                            // Qt's conversion to double accepts "nan" as a number. Comparisons
                            // with it are false, so a test such as width > maximum would let it
                            // pass; it has to be ruled out by itself.
                            return writeBytes(folder, "<product articleid=\"1001\"><scene><page type=\"8\" "
                                                      "width=\"nan\" height=\"1000\"/></scene></product>");
                        },
                        KXProjectFileCheck::InvalidSize},
        HostileFileCase{"PageWidthBeyondAnyProduct",
                        [](const QDir& folder) {
                            // 1e308 is still a finite double, as the largest is about 1.8e308.
                            // Checking for infinity is therefore not enough, and an upper limit
                            // has to catch it.
                            return writeBytes(folder, "<product articleid=\"1001\"><scene><page type=\"8\" "
                                                      "width=\"1e308\" height=\"1000\"/></scene></product>");
                        },
                        KXProjectFileCheck::InvalidSize},
        HostileFileCase{"AreaOfNegativeHeight",
                        [](const QDir& folder) {
                            // The page gives no size and the area's width is valid, so the height
                            // of -5 is the one value that can be refused. Areas are checked as
                            // well as pages.
                            return writeBytes(folder, "<product articleid=\"1001\"><scene><page type=\"8\"><area "
                                                      "type=\"2\" x=\"0\" y=\"0\" width=\"10\" height=\"-5\"/>"
                                                      "</page></scene></product>");
                        },
                        KXProjectFileCheck::InvalidSize},
        HostileFileCase{"RepeatedAttribute",
                        [](const QDir& folder) {
                            // XML forbids the same attribute twice in one element, so this counts
                            // as damaged although each tag is closed. The row names no bound and
                            // falls back to NotWellFormed.
                            return writeBytes(folder, "<product articleid=\"1001\" title=\"a\" title=\"b\"/>");
                        }},
        HostileFileCase{"EntitiesThatExpandWithoutEnd",
                        [](const QDir& folder) {
                            // Each entity repeats the one before it ten times. e0 has 10
                            // characters, e1 has 100, and e9 would have 10 to the power of 10,
                            // about 10 GB of text from a file of a few hundred bytes. The memory
                            // bound of the test would show an expansion.
                            QByteArray declarations = "<!ENTITY e0 \"aaaaaaaaaa\">";
                            for (int i = 1; i < 10; ++i)
                                declarations += QStringLiteral("<!ENTITY e%1 \"%2\">")
                                                    .arg(i)
                                                    .arg(QStringLiteral("&e%1;").arg(i - 1).repeated(10))
                                                    .toUtf8();
                            return writeBytes(folder, "<!DOCTYPE product [" + declarations + "]><product title=\"&e9;\"/>");
                        }},
        HostileFileCase{"AnImageInsteadOfAProject",
                        [](const QDir& folder) {
                            // Well-formed XML with a foreign root. It is answered like a damaged
                            // project, unlike the photo list, which gets a warning of its own.
                            return writeBytes(folder, "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                      "width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>");
                        }}),
    [](const ::testing::TestParamInfo<HostileFileCase>& info) { return info.param.name; });

// Opening a project notes it among the recent files and in the project
// registry: the settings file is written once for all of it, as each
// write waits for the disk on the GUI thread.
TEST_F(ProjectOpening, WritesTheSettingsFileOnce)
{
    const QString path = writeProduct(QStringLiteral("reise.vbk"), QStringLiteral("Reise"));
    // Brings out writes still pending from earlier tests, and the event loop runs once for those
    // already posted. The count taken next then holds nothing that could be mistaken for a write
    // of this opening.
    KXSettings::syncSettings();
    QCoreApplication::processEvents();
    const int writes = KXSettings::fileWrites();
    ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    // The write may be put off to the event loop, so the events have to run before the writes are
    // counted. A difference of 1 rules out both a lost write and one for each setting.
    QCoreApplication::processEvents();
    EXPECT_EQ(KXSettings::fileWrites() - writes, 1);
    EXPECT_EQ(openedTitle(), QStringLiteral("Reise"));
}

// The counterpart of the files that are refused: exactly MAX_DOUBLE_PAGES scenes are still
// allowed, so the limit is inclusive. The count at the end shows that they were all loaded and
// none was cut off.
TEST_F(ProjectOpening, ProductAtTheLimitsStillOpens)
{
    QByteArray scenes;
    for (int i = 0; i < KXProjectFileCheck::MAX_DOUBLE_PAGES; ++i)
        scenes += "<scene><page type=\"8\"/></scene>";
    const QString path = writeFile(QStringLiteral("large.vbk"),
                                   "<product title=\"Grenzfall\" articleid=\"1001\">" + scenes + "</product>");
    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    EXPECT_EQ(openedTitle(), QStringLiteral("Grenzfall"));
    EXPECT_EQ(KXPhotoFunController::instance()->model()->scenes().size(), KXProjectFileCheck::MAX_DOUBLE_PAGES);
}

// The photos a project refers to: each row writes one photo file (or
// none) and says in which message it must be named: as missing or
// unreadable, as damaged (drawn from corrupt data), or in none.
struct ProjectPhotoCase
{
    // Becomes the last part of the test's name; letters and digits only, and unique among the
    // rows.
    const char* name;
    // The path written into the project, relative to the project's folder
    // or absolute; and the bytes of the file there (none: no file).
    const char* storedPath;
    // Null and a function that returns no bytes are different cases: with null no file is written,
    // with the other an empty file lies at the path.
    QByteArray (*content)();
    // The title of the one message naming it; none for a sound photo.
    const char* reportedAs;
};

namespace {

// A picture of 64 by 48 pixels whose colours change from pixel to pixel. The factors keep each
// channel within a byte: 63 * 4 = 252 and 47 * 5 = 235, and the blue one is reduced modulo 256.
// The Truncated case uses the first half of these bytes, which still begin as a JPEG but end too
// early.
QByteArray jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

}

class ProjectPhotos : public ProjectOpening, public ::testing::WithParamInterface<ProjectPhotoCase>
{
protected:
    // A product with one photo area showing the photo, saved as the given
    // project file.
    // A project file as it lies in a bundle: the photo's path as stored,
    // relative to the bundle when it lies within it.
    QString writeProductShowing(const QString& projectPath, const QString& photoPath)
    {
        // Written by hand and not through KXModelSaver, so that the path stands in the file
        // exactly as the test gives it. The folder is created first, since a bundle doesn't exist
        // yet.
        QDir().mkpath(QFileInfo(projectPath).absolutePath());
        QFile file(projectPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The path ends up inside an attribute in double quotes. An unescaped &, < or quote in it
        // would make the project itself damaged, and the test would no longer be about the photo.
        QString path = photoPath.toHtmlEscaped();
        path.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<product version=\"2\" articleid=\"1001\" title=\"Fotos\"><scene><page type=\"8\">"
                                  "<area type=\"2\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" angle=\"0\">"
                                  "<foto path=\"%1\"/></area></page></scene></product>\n")
                       .arg(path)
                       .toUtf8());
        return projectPath;
    }
    // The photos are probed off the GUI thread: their message comes when
    // the probes are done.
    QList<KXPrompt> photoPrompts() const
    {
        // Waiting comes first, as the message is recorded when the probes end. Filtering by the
        // two titles keeps other prompts out of the count. Nothing is removed from the record, so
        // a second call in the same test returns the earlier messages again.
        KXOpenedPhotosCheck::instance()->waitUntilDone();
        QList<KXPrompt> prompts;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            if (prompt.title == QStringLiteral("Fotos nicht gefunden")
                || prompt.title == QStringLiteral("Beschädigte Fotos"))
                prompts << prompt;
        return prompts;
    }
};

TEST_P(ProjectPhotos, OpensAndNamesOnlyTheMissingOrUnreadableOnes)
{
    // A bundle folder as the program writes it: the project and its photos inside.
    const QString bundle = dir.filePath(QStringLiteral("reise.xvbk"));
    // QDir::filePath() puts a relative path below the bundle and returns an absolute one
    // unchanged, so one line covers both kinds of row.
    const QString photo = QDir(bundle).filePath(QString::fromUtf8(GetParam().storedPath));
    if (GetParam().content) {
        QDir().mkpath(QFileInfo(photo).absolutePath());
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content());
    }
    writeProductShowing(QDir(bundle).filePath(QStringLiteral("data.vbk")), QString::fromUtf8(GetParam().storedPath));

    // The folder itself is opened, not the data.vbk in it. The opening succeeds whatever state the
    // photo is in; a bad photo costs a message, not the project.
    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(bundle), KXModelLoadNormal));
    EXPECT_EQ(openedTitle(), QStringLiteral("Fotos"));
    const KXAreaAbstract* area = KXPhotoFunController::instance()->model()->pages().first()->areas().first();
    // The file stores a path relative to the bundle, but in the open product it has become
    // absolute.
    EXPECT_EQ(shownContent(area), QFileInfo(photo).absoluteFilePath());
    if (GetParam().reportedAs) {
        ASSERT_EQ(photoPrompts().size(), 1);
        EXPECT_EQ(photoPrompts().first().title, QString::fromUtf8(GetParam().reportedAs));
        // The full path occurs exactly once, so a photo isn't listed twice, for instance once as
        // missing and once as damaged.
        EXPECT_EQ(photoPrompts().first().text.count(QFileInfo(photo).absoluteFilePath()), 1);
    } else {
        EXPECT_TRUE(photoPrompts().isEmpty());
    }
}

// An empty file and a text under a photo's name can't be read as pictures and are reported like a
// missing one. The truncated JPEG can be drawn in part, which is why it gets the other title.
INSTANTIATE_TEST_SUITE_P(
    Photos, ProjectPhotos,
    ::testing::Values(
        ProjectPhotoCase{"RelativePathInTheBundle", "images/strand.jpg", jpeg, nullptr},
        ProjectPhotoCase{"Missing", "images/strand.jpg", nullptr, "Fotos nicht gefunden"},
        ProjectPhotoCase{"Empty", "images/strand.jpg", [] { return QByteArray(); }, "Fotos nicht gefunden"},
        ProjectPhotoCase{"TextUnderAPhotoName", "images/strand.jpg", [] { return QByteArray("kein Foto\n"); },
                         "Fotos nicht gefunden"},
        // Drawn, with the missing rest grey: named once, as damaged.
        ProjectPhotoCase{"Truncated", "images/strand.jpg", [] { return jpeg().left(jpeg().size() / 2); },
                         "Beschädigte Fotos"}),
    [](const ::testing::TestParamInfo<ProjectPhotoCase>& info) { return info.param.name; });

// The product is open before its photos are probed; each opening names a
// missing photo once, in the same message, when the probes end.
TEST_F(ProjectPhotos, EachOpeningWarnsOnceWithTheSameTextAfterTheProbes)
{
    const QString missing = dir.filePath(QStringLiteral("weg.jpg"));
    const QString path = writeProductShowing(dir.filePath(QStringLiteral("fehlend.vbk")), missing);
    // Set up before the first opening, so that no end of the probes can slip by uncounted.
    QSignalSpy probed(KXOpenedPhotosCheck::instance(), &KXOpenedPhotosCheck::done);
    QStringList texts;
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
        EXPECT_EQ(openedTitle(), QStringLiteral("Fotos"));
        const QList<KXPrompt> prompts = photoPrompts();
        // The record grows over both openings: one message after the first, two after the second.
        // A message left out or sent twice would break the count in that round.
        ASSERT_EQ(prompts.size(), opening + 1);
        EXPECT_EQ(prompts.last().title, QStringLiteral("Fotos nicht gefunden"));
        texts << prompts.last().text;
        EXPECT_EQ(probed.count(), opening + 1);
    }
    EXPECT_EQ(texts.first(), texts.last());
    EXPECT_EQ(texts.first().count(QDir::toNativeSeparators(missing)), 1);
}

// Opening another product while the probes of the one before still run
// stops them: no warning comes for the product left, and the window does
// not wait for its probes; the new product's warning comes as always.
TEST_F(ProjectPhotos, AnOpeningStopsTheProbesOfTheProductLeftWithoutItsWarning)
{
    const QString leftPhoto = dir.filePath(QStringLiteral("weg-alt.jpg"));
    const QString newPhoto = dir.filePath(QStringLiteral("weg-neu.jpg"));
    // The check is started directly on two local models, without opening files, so that the second
    // start follows the first with nothing in between. The models have to outlive the probes;
    // photoPrompts() waits for these before the test ends.
    KXModel left;
    left.setArticleId(1001);
    setShownContent(left.addScene()->addPage(8)->addArea(KXAreaTypePhoto), leftPhoto);
    KXModel opened;
    opened.setArticleId(1001);
    setShownContent(opened.addScene()->addPage(8)->addArea(KXAreaTypePhoto), newPhoto);
    QSignalSpy probed(KXOpenedPhotosCheck::instance(), &KXOpenedPhotosCheck::done);

    KXOpenedPhotosCheck::instance()->start(&left);
    KXOpenedPhotosCheck::instance()->start(&opened);

    const QList<KXPrompt> prompts = photoPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts.first().text.contains(QDir::toNativeSeparators(newPhoto))) << prompts.first().text.toStdString();
    EXPECT_FALSE(prompts.first().text.contains(QDir::toNativeSeparators(leftPhoto)));
    // Lets an end signal that is still queued arrive before counting. Two starts must give one
    // signal: the stopped run doesn't announce itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(probed.count(), 1);
}

// The photo inside the bundle is stored relative to it, the one outside with its absolute path.
// Neither file exists here, so the choice depends on the path alone. An absolute path for the
// inner photo would break as soon as the folder was moved.
TEST_F(ProjectPhotos, ABundleSavedAgainKeepsItsPhotosRelativeSoItCanMove)
{
    const QString bundle = dir.filePath(QStringLiteral("reise.xvbk"));
    const QString data = writeProductShowing(QDir(bundle).filePath(QStringLiteral("data.vbk")),
                                             QStringLiteral("images/strand.jpg"));
    const QString outside = dir.filePath(QStringLiteral("anderswo.jpg"));
    ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(bundle), KXModelLoadNormal));
    KXModel* product = KXPhotoFunController::instance()->model();
    setShownContent(product->pages().first()->addArea(KXAreaTypePhoto), outside);

    // Saves over the data.vbk that was opened, so the relative path has to survive the way to an
    // absolute one in the model and back.
    ASSERT_TRUE(KXModelSaver::save(*product, product->file()));
    const QByteArray saved = read(data);
    EXPECT_TRUE(saved.contains("path=\"images/strand.jpg\"")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("path=\"" + QFile::encodeName(outside) + "\"")) << saved.toStdString();
}

TEST_F(ProjectPhotos, ManyMissingPhotosAreNamedInOneShortenedMessage)
{
    KXModel model;
    model.setTitle(QStringLiteral("Viele"));
    model.setArticleId(1001);
    KXPage* page = model.addScene()->addPage(8);
    // Three more than the message lists. The photos 0 to MAX_LISTED_FOTOS - 1 are named, number
    // MAX_LISTED_FOTOS is the first left out, and the closing words count the remaining 3.
    for (int i = 0; i < KXRequestCommon::MAX_LISTED_FOTOS + 3; ++i)
        setShownContent(page->addArea(KXAreaTypePhoto), dir.filePath(QStringLiteral("fehlt%1.jpg").arg(i)));
    const QString path = dir.filePath(QStringLiteral("viele.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));

    EXPECT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    ASSERT_EQ(photoPrompts().size(), 1);
    const QString text = photoPrompts().first().text;
    EXPECT_TRUE(text.contains(QStringLiteral("fehlt0.jpg")));
    EXPECT_FALSE(text.contains(QStringLiteral("fehlt%1.jpg").arg(KXRequestCommon::MAX_LISTED_FOTOS)));
    EXPECT_TRUE(text.contains(QStringLiteral("… und 3 weitere")));
}

// The same damaged file and backup as above, but loaded as a restored copy. In that mode the
// backup is not offered and no message appears, so a damaged backup can't set off another round of
// recovery.
TEST_F(ProjectOpening, DamagedRestoredCopyIsNotRecoveredFurther)
{
    const QString path = writeFile(QStringLiteral("book.vbk"), "<product");
    writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadRestored));
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

TEST_F(ProjectOpening, FileOpenRequestBeforeAnyModeIsRetriedUntilOneExists)
{
    // A photo-list file: its load shows one warning, so the warning tells
    // when the load happened.
    const QString path = writeFile(QStringLiteral("list.vbk"), "<foto><item/></foto>");
    // A controller as at start: no mode has been entered yet.
    KXApplicationController::deleteInstance();
    // The fixture's pointer refers to the instance just deleted, so it is fetched again before
    // use.
    application = KXApplicationController::instance();
    QStackedWidget stack;
    KXController startPage(nullptr, "StartPage");
    application->setMainWidgets(nullptr, &stack);
    KXPlainModeFactory(&startPage, KXProgramModeStartPage).createMode();
    ASSERT_EQ(application->currentMode(), nullptr);

    application->loadProjectFromFile(path);
    QCoreApplication::processEvents();
    // The events run twice, so a request that is put back comes up more than once. It must neither
    // load nor be dropped while there is no mode.
    QCoreApplication::processEvents();
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());

    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    QCoreApplication::processEvents();
    // Exactly one warning: the waiting request was carried out, and the retries before it didn't
    // add openings of their own.
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().kind, KXPrompt::Warning);
    // The plain modes and the stack end with this test.
    KXApplicationController::deleteInstance();
}

// No events are processed between the call and the check. With a mode present, the opening has to
// be finished when the call returns.
TEST_F(ProjectOpening, FileOpenRequestWithAModeLoadsAtOnce)
{
    const QString path = writeProduct(QStringLiteral("direct.vbk"), QStringLiteral("Direkt"));
    application->loadProjectFromFile(path);
    EXPECT_EQ(openedTitle(), QStringLiteral("Direkt"));
}

TEST_F(ProjectOpening, OpeningAProjectLogsHowFullItIs)
{
    const QString path = writeProduct(QStringLiteral("fill.vbk"), QStringLiteral("Füllstand"));
    // Connected before the opening, so that lines logged during it are caught. The line looked for
    // is the one for a product with one scene and no areas.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    QStringList lines;
    for (const auto& call : logged)
        lines << call.at(0).toString();
    EXPECT_TRUE(lines.contains(QStringLiteral("FILL LEVEL scenes:1 areas:0"))) << lines.join(QLatin1Char('\n')).toStdString();
}

// The position is still in the cart when the saved file is restored, twice. If restoring simply
// added what it reads, there would be three positions in the end; one is expected.
TEST_F(ProjectOpening, RestoringTheCartTwiceKeepsEachPositionOnce)
{
    KXOrderGroup::instance()->removeAll();
    auto* print = new KXItemFoto(KXFoto(writePhoto(QStringLiteral("print.png"))));
    KXOrderItem* position = KXOrderGroup::instance()->addItem(print, KXArticle::createFromArticleId(5001), 2);
    ASSERT_NE(position, nullptr);
    // The item lives as long as its position, as the program's own do.
    print->setParent(position);
    ASSERT_TRUE(KXOrderSaver::instance()->saveAll());
    KXOrderSaver::instance()->restoreRecentOrder();
    KXOrderSaver::instance()->restoreRecentOrder();
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), 1);
    KXOrderGroup::instance()->removeAll();
}

// The program reads the file on a worker thread: the product it opens is
// the one read on the GUI thread, down to the file it saves again.
TEST_F(ProjectOpening, OpensTheSameProductAsReadingTheFileDirectly)
{
    KXModel model;
    model.setTitle(QStringLiteral("Sommer"));
    model.setArticleId(1001);
    for (int s = 0; s < 3; ++s) {
        KXPage* page = model.addScene()->addPage(8);
        setShownContent(page->addArea(KXAreaTypePhoto), dir.filePath(QStringLiteral("foto%1.jpg").arg(s)));
        setShownContent(page->addArea(KXAreaTypeText), QStringLiteral("Tag %1").arg(s + 1));
    }
    const QString path = dir.filePath(QStringLiteral("sommer.vbk"));
    ASSERT_TRUE(KXModelSaver::save(model, path));
    // Parsing and building are called one after the other on this thread, which gives the product
    // to compare with. The test owns the result.
    const std::unique_ptr<KXModel> direct(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path)), nullptr, dir.path()));
    ASSERT_NE(direct, nullptr);

    ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    KXModel* opened = KXPhotoFunController::instance()->model();
    const QString openedCopy = dir.filePath(QStringLiteral("geoeffnet.vbk"));
    const QString directCopy = dir.filePath(QStringLiteral("direkt.vbk"));
    ASSERT_TRUE(KXModelSaver::save(*opened, openedCopy));
    ASSERT_TRUE(KXModelSaver::save(*direct, directCopy));
    // Two empty products would also save to equal files, so the number of scenes is checked as
    // well.
    EXPECT_EQ(opened->scenes().size(), 3);
    // Comparing the saved bytes covers whatever a project file stores. Both copies are written to
    // the same folder, so their paths don't differ because of where they lie.
    EXPECT_EQ(read(openedCopy), read(directCopy));
}

// Each file read on a worker thread gives the root and the warnings that
// reading it on the GUI thread gives.
struct ReadAsideCase
{
    const char* name;
    // Writes the file into the folder and answers its path.
    QString (*write)(const QDir& folder);
};

// Compares two ways of parsing one file without opening it, so it needs neither the main window
// nor the prompts of ProjectOpening.
class ProjectFileReadAside : public ::testing::TestWithParam<ReadAsideCase>
{
protected:
    // Other threads of the program may log meanwhile: only what is said of
    // project files counts.
    static QStringList aboutProjectFiles(const QStringList& warnings)
    {
        return warnings.filter(QStringLiteral("project file"));
    }

    // The element's names, attributes and text, read from the element
    // alone: the document it was parsed into is gone once the reading
    // returned, and serialising would ask for it.
    static QString text(const QDomElement& element)
    {
        // A file that can't be read gives a null element and so an empty text. An existing root
        // gives at least its tag, so the two can't be confused.
        if (element.isNull())
            return QString();
        QStringList attributes;
        const QDomNamedNodeMap map = element.attributes();
        for (int i = 0; i < map.count(); ++i)
            attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
        // The order in which a QDom element lists its attributes is not fixed. Without sorting,
        // two readings of one file could give different texts.
        attributes.sort();
        QString text = QLatin1Char('<') + element.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
        // Goes down through the children in document order. An element a with x="1" and the text
        // hi becomes <a x=1>hi</>. The call names the class because the local variable text hides
        // the method.
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            text += child.isElement() ? ProjectFileReadAside::text(child.toElement()) : child.nodeValue();
        return text + QStringLiteral("</>");
    }

    QTemporaryDir dir;
};

TEST_P(ProjectFileReadAside, GivesTheRootAndWarningsOfReadingOnTheGuiThread)
{
    const QFileInfo file(GetParam().write(QDir(dir.path())));
    QStringList directWarnings;
    QString directRoot;
    {
        // The inner block ends this capture before the second one begins, so each holds the
        // warnings of its own reading.
        KXWarningCapture capture;
        directRoot = text(KXModelLoadController::parseVbkFile(file));
        directWarnings = aboutProjectFiles(capture.warnings());
    }
    KXWarningCapture capture;
    EXPECT_EQ(text(KXModelLoadController::parseVbkFileAside(file)), directRoot);
    // The warnings are compared in full and in order, so one that is lost on the worker thread, or
    // given twice, is noticed.
    EXPECT_EQ(aboutProjectFiles(capture.warnings()), directWarnings);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectFileReadAside,
    ::testing::Values(
        ReadAsideCase{"Product",
                      [](const QDir& folder) { return writeSavedProduct(folder.path(), QStringLiteral("a.vbk"), QStringLiteral("Buch")); }},
        ReadAsideCase{"Missing", [](const QDir& folder) { return folder.filePath(QStringLiteral("fehlt.vbk")); }},
        ReadAsideCase{"CutShort", [](const QDir& folder) { return writeBytes(folder, "<product title=\"halb\"><scene>"); }},
        ReadAsideCase{"NestedBeyondTheLimit",
                      [](const QDir& folder) { return nestedAreas(folder, KXProjectFileCheck::MAX_DEPTH + 1); }},
        ReadAsideCase{"LargerThanAnyProduct",
                      [](const QDir& folder) {
                          const QString path = writeBytes(folder, "<product>");
                          // Grows the file to one byte beyond the limit without writing its
                          // content, so the row stays quick.
                          QFile(path).resize(KXProjectFileCheck::MAX_FILE_SIZE + 1);
                          return path;
                      }}),
    [](const ::testing::TestParamInfo<ReadAsideCase>& info) { return info.param.name; });

// A request to open another file while one opens (here from the question
// about the backup, asked in the middle of the opening) follows once that
// opening ended, instead of running inside it.
TEST_F(ProjectOpening, ARequestToOpenAnotherFileMeanwhileFollowsAfterTheOpening)
{
    const QString damaged = writeFile(QStringLiteral("book.vbk"), "<product");
    writeProduct(QStringLiteral("book.vbk~"), QStringLiteral("Sicherung"));
    const QString other = writeProduct(QStringLiteral("danach.vbk"), QStringLiteral("Danach"));
    // Counts the questions. Only the first one, about the backup, starts the second opening, so a
    // later prompt can't ask for it again.
    int answered = 0;
    // Starts as true, so the false expected below can only come from the call inside the answerer.
    // It shows both that the call took place and that it was turned away for the moment.
    bool openedAtOnce = true;
    KXRequest::setAnswerer([&](const KXPrompt&) {
        if (answered++ == 0)
            openedAtOnce = application->loadProjectFromFile(QFileInfo(other), KXModelLoadNormal);
        return KXPromptAnswer::pressed(QMessageBox::No);
    });

    EXPECT_FALSE(application->loadProjectFromFile(QFileInfo(damaged), KXModelLoadNormal));
    EXPECT_FALSE(openedAtOnce);
    // The answer No ended the first opening without a product, and the second file isn't open yet
    // either: its request is waiting.
    EXPECT_EQ(KXPhotoFunController::instance()->model(), productBefore);
    // The waiting request is carried out from the event loop, after the first opening has
    // returned.
    QCoreApplication::processEvents();
    EXPECT_EQ(openedTitle(), QStringLiteral("Danach"));
}

// An opened project enters the registry under its product's order name,
// not the title the user gave it.
TEST_F(ProjectOpening, AnOpenedProjectIsRegisteredUnderItsProductsOrderName)
{
    const QString path = writeProduct(QStringLiteral("urlaub.vbk"), QStringLiteral("Urlaub am Meer"));
    ASSERT_TRUE(application->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    KXModel* opened = KXPhotoFunController::instance()->model();
    ASSERT_NE(opened, nullptr);
    // A name missing from the registry reads as an empty string. With an empty order name the
    // comparison below would then hold although nothing had been entered.
    ASSERT_FALSE(opened->orderTxtName().isEmpty());
    EXPECT_NE(opened->orderTxtName(), opened->title());
    EXPECT_EQ(KXProjectRegistry::instance()->value(QStringLiteral("name/") + opened->projectId()).toString(),
              opened->orderTxtName());
    // Entering the project in the registry must not mark it as changed, or the user would be asked
    // to save a project that was only opened.
    EXPECT_FALSE(opened->isModified());
}
