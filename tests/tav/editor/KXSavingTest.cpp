/*
 * Saves books through the editor in the GUI thread and checks what that leaves behind: the file,
 * the product's dirty mark, its identifier and its entry in the project registry. The fixture
 * answers file dialogs with a path that a test can change or clear and notes each dialog, which
 * tells a save-as from a save to the product's own file. Further tests hold a save back with the
 * zoom animation, report a full disk, or put a bundle partner into the cart beforehand. The
 * registries are shared by the whole process, so the tests look up entries by identifiers they
 * choose themselves.
 */
#include "KXSaveCartFixture.h"

#include "KXDiskSpaceChecker.h"
#include "KXModelLoadController.h"
#include "KXProjectIdentifierRegistry.h"
#include "KXProjectRegistry.h"
#include "KXSettings.h"
#include "KXWarningCapture.h"

#include <QFile>
#include <QTimeLine>
#include <QTimer>
#include <QtTest/QTest>

class Saving : public KXSaveCartTest
{
protected:
    // Object names of the save dialogs in the order they came up. Empty after a save means that
    // the product's own file was taken without asking.
    QStringList askedFor;
    // Read when the dialog comes up, not when the answerer is installed, so a test may set or
    // clear it at any time before the save.
    QString answerPath;

    Saving()
    {
        answerPath = projectFile(QStringLiteral("neu.vbk"));
        // The file dialog answers with answerPath (empty: cancelled).
        KXRequest::setAnswerer([this](const KXPrompt& prompt) {
            if (prompt.objectName.startsWith(QLatin1String("getSaveFileName"))) {
                askedFor << prompt.objectName;
                return answerPath.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(answerPath);
            }
            // Other prompts get their default answers, so a save never waits for a user.
            return KXRequest::defaultAnswer(prompt);
        });
    }
    ~Saving() override { editor->setKeyboardModifierSource(nullptr); }

    // A book saved once to the file, changed since.
    KXModel* changedBookIn(const QString& file, const QString& id)
    {
        KXModel* book = product(1001, 4, id);
        // With an empty path the book stays without a file, which forces the next save to ask for
        // one.
        if (!file.isEmpty()) {
            EXPECT_TRUE(KXModelLoadController::saveToFile(book, QFileInfo(file), 0, nullptr));
        }
        // product() hands out a clean book, so without this the later checks that a save cleared
        // the mark would hold even if nothing was saved.
        book->setChanged();
        editor->setModel(book);
        return book;
    }
};

struct SavePathCase
{
    const char* name;
    bool hasFile;
    // Counts only together with hasFile; a book without a file ignores it.
    bool inTemporaryFolder;
    Qt::KeyboardModifiers modifiers;
    bool asksForFile;
};

class SavePath : public Saving, public ::testing::WithParamInterface<SavePathCase>
{
};

TEST_P(SavePath, ChoosesBetweenSaveAsAndTheProductsFile)
{
    const SavePathCase& c = GetParam();
    QString file;
    if (c.hasFile)
        file = c.inTemporaryFolder ? QDir(KXDirectoryConfig::temporaryDirectory()).filePath(QStringLiteral("tmp.vbk"))
                                   : projectFile(QStringLiteral("alt.vbk"));
    KXModel* book = changedBookIn(file, QStringLiteral("P1"));
    // The lambda refers to the test parameter, which outlives the test object, and the fixture's
    // destructor takes it out of the editor again.
    editor->setKeyboardModifierSource([&c] { return c.modifiers; });

    ASSERT_TRUE(editor->save());
    EXPECT_EQ(!askedFor.isEmpty(), c.asksForFile);
    // After a save-as the product has moved to the chosen file; otherwise it keeps the one it had.
    EXPECT_EQ(book->file(), c.asksForFile ? answerPath : file);
    EXPECT_TRUE(QFileInfo(book->file()).isFile());
    EXPECT_FALSE(book->isModified());
    // Read after the save, because a save-as can give the product a new identifier and the
    // registries have to know that one.
    const KXProjectIdentifier id = book->projectIdentifier();
    EXPECT_TRUE(KXProjectIdentifierRegistry::instance()->isFinal(id));
    EXPECT_EQ(KXProjectRegistry::instance()->path(id.projectID()), QUrl::fromLocalFile(book->file()));
    // This file lies outside the fixture's own temporary folder, so nothing else removes it. The
    // save-as wrote a new file and left this one in place.
    if (c.inTemporaryFolder)
        QFile::remove(file);
}

// The modifiers count as a whole: Shift alone asks for a file, while Shift with Ctrl saves to the
// product's file like no key at all. A file in the temporary folder is treated like no file, so
// the user gets to choose a lasting place.
INSTANTIATE_TEST_SUITE_P(
    Editor, SavePath,
    ::testing::Values(SavePathCase{"WithAFile", true, false, Qt::NoModifier, false},
                      SavePathCase{"ExactlyShift", true, false, Qt::ShiftModifier, true},
                      SavePathCase{"ShiftAndCtrl", true, false, Qt::ShiftModifier | Qt::ControlModifier, false},
                      SavePathCase{"FileInTheTemporaryFolder", true, true, Qt::NoModifier, true},
                      SavePathCase{"WithoutAFile", false, false, Qt::NoModifier, true}),
    [](const ::testing::TestParamInfo<SavePathCase>& info) { return std::string(info.param.name); });

// A save makes the identifier final and notes path, title and count in
// the project registry: the settings file is written once for all of it,
// as each write waits for the disk on the GUI thread.
TEST_F(Saving, WritesTheSettingsFileOnce)
{
    KXModel* book = changedBookIn(projectFile(QStringLiteral("alt.vbk")), QStringLiteral("S1"));
    // Writes out what the setup has changed and runs pending events, so that the count below
    // starts with nothing outstanding.
    KXSettings::syncSettings();
    QCoreApplication::processEvents();
    const int writes = KXSettings::fileWrites();
    ASSERT_TRUE(editor->save());
    // A settings write may be put off to the event loop, so it has to turn before the writes are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(KXSettings::fileWrites() - writes, 1);
    // The direct saveToFile() in the setup doesn't count; only the editor's save raises the
    // counter, from 0 to 1.
    EXPECT_EQ(KXProjectRegistry::instance()->savedCounter(QStringLiteral("S1")), 1);
    EXPECT_FALSE(book->isModified());
}

// The retry writes the product's file; the registry entry and the dirty
// mark stay for the save that asked for it.
TEST_F(Saving, DuringTheZoomAnimationTheSaveWaitsAndTheRetryOnlyWritesTheFile)
{
    const QString file = projectFile(QStringLiteral("alt.vbk"));
    KXModel* book = changedBookIn(file, QStringLiteral("Z1"));
    const auto content = [&file] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    {
        // Overwrites the project with a marker, so any later write can be told by the content
        // alone.
        QFile marked(file);
        ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
        marked.write("vorher");
    }
    // Ten seconds keep the animation running through both save calls, however slow the machine is.
    editor->zoomTimeLine()->setDuration(10000);
    editor->zoomTimeLine()->start();
    EXPECT_FALSE(editor->save());
    EXPECT_TRUE(editor->productSavingDelay()->isActive());
    // A second request while the retry is pending starts no second one.
    EXPECT_FALSE(editor->save());
    editor->zoomTimeLine()->stop();
    editor->zoomTimeLine()->setDuration(300);
    // No events have run since the save was put off, so the retry can't have fired and the marker
    // must still be there.
    EXPECT_EQ(content(), QByteArray("vorher"));
    const bool dirtyBefore = editor->isDirty();

    // Waiting this way turns the event loop, which the retry's timer needs to fire. The animation
    // was stopped above, so the retry finds nothing to wait for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !editor->productSavingDelay()->isActive(); }, 5000));
    EXPECT_TRUE(content().contains("<product")) << "the retry wrote the file";
    EXPECT_EQ(editor->isDirty(), dirtyBefore);
    // An ordinary save would make the identifier final, count the save and note the path. The
    // retry does none of these, so the entry stays as if Z1 had never been saved.
    EXPECT_FALSE(KXProjectIdentifierRegistry::instance()->isFinal(KXProjectIdentifier(QStringLiteral("Z1"))));
    EXPECT_EQ(KXProjectRegistry::instance()->savedCounter(QStringLiteral("Z1")), 0);
    EXPECT_TRUE(KXProjectRegistry::instance()->path(QStringLiteral("Z1")).isEmpty());
    EXPECT_EQ(book->file(), file);
}

TEST_F(Saving, SaveAsToANewFileClonesTheEntryForTheNewIdentifier)
{
    KXModel* book = changedBookIn(projectFile(QStringLiteral("alt.vbk")), QStringLiteral("OLD1"));
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setPath(QStringLiteral("OLD1"), QUrl::fromLocalFile(book->file()));
    // The opened count of 1 serves as a tracer: it can reach the new identifier's entry only by
    // being copied from this one.
    registry->increaseOpenedCounter(QStringLiteral("OLD1"));

    // Checked beforehand, so that the mark found afterwards must come from the save-as.
    ASSERT_FALSE(book->isMarkedValid());
    ASSERT_TRUE(editor->saveAs());
    EXPECT_TRUE(book->isMarkedValid()) << "save-as marks the product valid";
    const QString newId = book->projectId();
    EXPECT_NE(newId, QStringLiteral("OLD1"));
    EXPECT_EQ(registry->path(newId), QUrl::fromLocalFile(answerPath));
    EXPECT_EQ(registry->openedCounter(newId), 1);
    // The entry is cloned, not moved: the old project still exists in its file and has to stay
    // reachable under its old identifier.
    EXPECT_EQ(registry->path(QStringLiteral("OLD1")), QUrl::fromLocalFile(projectFile(QStringLiteral("alt.vbk"))));
}

TEST_F(Saving, ACancelledSaveAsChangesNoEntry)
{
    KXModel* book = changedBookIn(QString(), QStringLiteral("C1"));
    answerPath.clear();
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    // A known path in the entry makes an unwanted change visible, since an empty entry would look
    // the same before and after.
    registry->setPath(QStringLiteral("C1"), QUrl::fromLocalFile(projectFile(QStringLiteral("vorher.vbk"))));

    EXPECT_FALSE(editor->save());
    // A cancelled dialog ends the save; it doesn't ask a second time.
    EXPECT_EQ(askedFor.size(), 1);
    EXPECT_EQ(book->projectId(), QStringLiteral("C1"));
    EXPECT_TRUE(book->isModified());
    EXPECT_EQ(registry->path(QStringLiteral("C1")), QUrl::fromLocalFile(projectFile(QStringLiteral("vorher.vbk"))));
    EXPECT_EQ(registry->savedCounter(QStringLiteral("C1")), 0);
    EXPECT_FALSE(KXProjectIdentifierRegistry::instance()->isFinal(KXProjectIdentifier(QStringLiteral("C1"))));
}

TEST_F(Saving, TooLittleDiskSpaceFallsBackToSaveAs)
{
    const QString file = projectFile(QStringLiteral("alt.vbk"));
    KXModel* book = changedBookIn(file, QStringLiteral("D1"));
    // Reports no free space for any folder. It stays in force during the save-as too, so the true
    // result shows that the same check doesn't stop that one.
    KXDiskSpaceChecker::setFreeSpaceFunction([](const QDir&) { return qint64(0); });
    KXWarningCapture capture;
    const bool saved = editor->save();
    // Reset before the checks, as the function is set for the whole process and would otherwise
    // affect later tests.
    KXDiskSpaceChecker::setFreeSpaceFunction(nullptr);
    EXPECT_TRUE(saved);
    // The log says why the user was asked for another place.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("saving the project stopped by the free-space check: ") + file).size(), 1)
        << capture.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(askedFor.size(), 1);
    EXPECT_EQ(book->file(), answerPath);
    EXPECT_FALSE(book->isModified());
}

TEST_F(Saving, ABundlePartnerInTheCartGetsItsFileBesideTheProductOnlyOnceThereIsOne)
{
    KXModel* slipcase = product(4001, 1, QStringLiteral("SCASE"));
    slipcase->setBundledProjectIdentifier(KXProjectIdentifier(QStringLiteral("SBOOK")), nullptr);
    ASSERT_TRUE(editor->putModelIntoCart(slipcase));
    // From here on the partner exists only in the cart, so its file has to be made from what was
    // put there.
    delete slipcase;
    KXModel* book = changedBookIn(QString(), QStringLiteral("SBOOK"));
    book->setBundledProjectIdentifier(KXProjectIdentifier(QStringLiteral("SCASE")), nullptr);
    // Clears any path noted so far, so that a file found for the slipcase later must come from the
    // book's save.
    KXProjectRegistry::instance()->setPath(QStringLiteral("SCASE"), QUrl());

    // Never saved: no place for the partner's file.
    answerPath.clear();
    EXPECT_FALSE(editor->save());
    EXPECT_FALSE(KXProjectRegistry::instance()->projectFileExists(KXProjectIdentifier(QStringLiteral("SCASE"))));

    answerPath = projectFile(QStringLiteral("buch.vbk"));
    ASSERT_TRUE(editor->save());
    // The partner's path is derived from the book's own file, which is why the cancelled save
    // above couldn't write it.
    const QString partnerFile = KXModelLoadController::extendedFilePathForBundledProjects(book->file(), true);
    EXPECT_TRUE(QFileInfo(partnerFile).isFile());
    EXPECT_EQ(KXProjectRegistry::instance()->path(QStringLiteral("SCASE")), QUrl::fromLocalFile(partnerFile));
}

TEST(SavingFolders, ABundleFolderIsNeverTheFolderOfANewProject)
{
    // Only the exact lower-case suffix counts as a bundle folder and is replaced by its parent.
    // Other spellings and plain folders come back unchanged.
    EXPECT_EQ(KXPhotoFunController::fixIfXvbk(QStringLiteral("/p/Urlaub.xvbk")), QStringLiteral("/p"));
    EXPECT_EQ(KXPhotoFunController::fixIfXvbk(QStringLiteral("/p/Urlaub.XVBK")), QStringLiteral("/p/Urlaub.XVBK"));
    EXPECT_EQ(KXPhotoFunController::fixIfXvbk(QStringLiteral("/p/Urlaub")), QStringLiteral("/p/Urlaub"));
}
