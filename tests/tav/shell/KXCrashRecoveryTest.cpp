/*
 * Checks what crash recovery does with the traces a dead run leaves behind: its run marker, its
 * region folder, the copy inside it, and crash logs. Most tests lay out such traces in this
 * process, install an answerer that works the dialog, call checkForRecoverableFiles() and then
 * compare files, recorded prompts and the edited model. The answerer has to be installed before
 * the check, because the check calls it while it runs. The controllers and folders are shared by
 * the whole process, so the fixtures put them back around their tests. The process tests near the
 * end start a helper program instead, kill it and start it again on the same data folder, talking
 * to it line by line.
 */
#include "KXApplicationController.h"
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXCrashDetector.h"
#include "KXCrashRecoveryController.h"
#include "KXCrashRecoveryDialog.h"
#include "KXCrashReportSender.h"
#include "KXDirectoryConfig.h"
#include "KXFileHandler.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXKeyAccount.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXOrderGroup.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXProgramModeID.h"
#include "KXProjectFileCheck.h"
#include "KXPromptScript.h"
#include "KXReloadableResourcesManager.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXTestImages.h"
#include "KXTestMainWindow.h"
#include "KXTestPaths.h"
#include "KXWarningCapture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QProcess>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Process ids no process has: above the kernel's maximum.
const qint64 FIRST_DEAD_PID = 4194305 + 1000;

// The tests make a run count as crashed by putting this file there under an id no live process
// has, for example "4195305.run" for FIRST_DEAD_PID. Its disappearance is how they see that a
// crash is resolved.
QString runMarker(qint64 processId)
{
    return KXCrashDetector::runsDirectory() + QStringLiteral("/%1.run").arg(processId);
}

// Gives a path only and creates nothing. The name may reach into a folder, as
// "SafeRegion_2/photo.jpg" does.
QString region(const QString& name)
{
    return QDir(KXDirectoryConfig::temporaryDirectory()).filePath(name);
}

// Creates the parent folders first, because QFile does not, and replaces an existing file's
// content. It returns void so that ASSERT_TRUE can be used; a failure there leaves only this
// helper, and the calling test runs on.
void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A run that crashed while editing a product with this title; its copy
// lies in the region of that run.
QString crashedRun(qint64 processId, const QString& title, const QString& regionName = QStringLiteral("SafeRegion"))
{
    touch(runMarker(processId));
    const QString folder = region(QStringLiteral("%1_%2").arg(regionName).arg(processId));
    QDir().mkpath(folder);
    KXModel product;
    product.setArticleId(1001);
    product.setTitle(title);
    product.addScene();
    // EXPECT and not ASSERT: a fatal assertion does not compile in a function that returns a
    // value.
    EXPECT_TRUE(KXModelSaver::save(product, folder + QStringLiteral("/unsaved.vbk")));
    return folder;
}

// The region of the test process itself, named after its own process id. A restore moves the dead
// run's region to this name, so tests look for the restored copy here, or block the name to make
// the restore fail.
QString currentRegion()
{
    return region(QStringLiteral("SafeRegion_%1").arg(::getpid()));
}

// Answers the recovery dialog by running the given steps on it; the
// dialog's own result decides, as when it is shown.
void answerRecoveryDialog(const std::function<void(KXCrashRecoveryDialog*)>& steps)
{
    // The steps are captured by value, since the answerer is called long after this function has
    // returned. What the steps themselves capture by reference must still be alive when the check
    // runs.
    KXRequest::setAnswerer([steps](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXCrashRecoveryDialog*>(prompt.dialog);
        // Prompts other than the recovery dialog are confirmed with Ok, so that the check can run
        // to its end. They are still found among the recorded prompts.
        if (!dialog)
            return KXPromptAnswer::pressed(QMessageBox::Ok);
        steps(dialog);
        // Read only after the steps, when a clicked button has already set the result. Steps that
        // accept nothing, or that leave early through a failed ASSERT, leave a QDialog at its
        // initial Rejected and so count as cancelling.
        return dialog->result() == QDialog::Accepted ? KXPromptAnswer::acceptedDialog()
                                                     : KXPromptAnswer::cancelled();
    });
}

// Searches the recorded prompts, so it also finds a dialog that has been answered and closed by
// now.
bool recoveryDialogShown()
{
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.objectName == QLatin1String("KXCrashRecoveryDialog"))
            return true;
    }
    return false;
}

// Title and text must both match exactly; a message reworded in the program has to be changed here
// too.
bool recoveryFailureWarned()
{
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.title == QLatin1String("Automatisches Wiederherstellen")
            && prompt.text == QLatin1String("Die automatische Wiederherstellung ist fehlgeschlagen."))
            return true;
    }
    return false;
}

// "the project does not open" -> "theProjectDoesNotOpen"
std::string testName(const char* description)
{
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test,
    // so the readable case descriptions cannot be used as they are.
    std::string name;
    bool upper = false;
    for (const char* c = description; *c; ++c) {
        // The cast is needed because std::isalnum and std::toupper are undefined for negative
        // values, which a plain char can hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            // Several separators in a row set the flag just once: "test client, two hours" becomes
            // "testClientTwoHours".
            upper = true;
        }
    }
    return name;
}

// Empty when no product is open. Tests that expect no restore compare this with its value from
// before the check, because a product of an earlier test may still be open.
QString editedTitle()
{
    KXModel* model = KXPhotoFunController::instance()->model();
    return model ? model->title() : QString();
}
}

// Base of the tests that run recovery inside this process. A derived fixture that overrides
// SetUp() or TearDown() has to call the version here itself, since the override replaces it.
class CrashRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTestMainWindow::build();
        KXPromptScript::reset();
        clearTemporaryFolder();
        // A product restored by an earlier test would ask to be saved first.
        if (KXModel* restored = KXPhotoFunController::instance()->model())
            restored->setModified(false);
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        clearTemporaryFolder();
        // Covers the ids FIRST_DEAD_PID to FIRST_DEAD_PID + 4; a test with more crashed runs needs
        // a longer loop. Removing a marker that is already gone merely returns false.
        for (qint64 pid = FIRST_DEAD_PID; pid < FIRST_DEAD_PID + 5; ++pid)
            QFile::remove(runMarker(pid));
    }
    static void clearTemporaryFolder()
    {
        KXFileHandler::recursiveRemove(KXDirectoryConfig::temporaryDirectory(), true);
    }

    // Initialised with the fixture object, which GoogleTest constructs before it calls SetUp(), so
    // the controller is fetched before the main window is built there.
    KXCrashRecoveryController* recovery = KXCrashRecoveryController::instance();
};

// Puts five folders side by side and lets one check sort them: three empty regions go, while a
// region with a photo and a folder of another name stay. No answerer is set, because no dialog is
// expected.
TEST_F(CrashRecovery, WithoutRecoverableProjectsNoDialogAndOnlyEmptyRegionsGo)
{
    // Neither of these two has a run marker, so being empty is enough for them to go. The second
    // shows that the name need not carry a process id.
    QDir().mkpath(region(QStringLiteral("SafeRegion_1")));
    QDir().mkpath(region(QStringLiteral("oldSafeRegion")));
    touch(region(QStringLiteral("SafeRegion_2/photo.jpg")));
    // A crashed run whose folder is no safe region is neither offered nor removed.
    const QString other = crashedRun(FIRST_DEAD_PID, QStringLiteral("fremd"), QStringLiteral("Other"));
    // A crashed run that saved nothing: its empty region goes.
    touch(runMarker(FIRST_DEAD_PID + 1));
    QDir().mkpath(region(QStringLiteral("SafeRegion_%1").arg(FIRST_DEAD_PID + 1)));

    recovery->checkForRecoverableFiles();

    EXPECT_FALSE(recoveryDialogShown());
    EXPECT_FALSE(QFileInfo::exists(region(QStringLiteral("SafeRegion_1"))));
    EXPECT_FALSE(QFileInfo::exists(region(QStringLiteral("oldSafeRegion"))));
    EXPECT_TRUE(QFileInfo::exists(region(QStringLiteral("SafeRegion_2/photo.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_FALSE(QFileInfo::exists(region(QStringLiteral("SafeRegion_%1").arg(FIRST_DEAD_PID + 1))));
    EXPECT_FALSE(QFileInfo::exists(runMarker(FIRST_DEAD_PID + 1))) << "the crash without a copy is resolved";
}

// A copy that cannot be restored is never deleted: the restore question
// names it with the reason (so does the log), and offers to keep it aside.
// Declined, it stays where it is and is offered again; kept aside, it lies
// in the data folder under the time it was written, and its crash is done.
struct UnreadableCopyCase
{
    // Used unchanged as the test's name suffix, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Writes the copy (as the crashed run left it) to the path.
    void (*write)(const QString& path);
    // Part of the German text expected in the dialog, in UTF-8. It is matched with contains(), so
    // it need not be the whole line.
    const char* reason;
};

// GoogleTest finds this overload by the parameter's type and uses it when it prints a case.
// Without it, the struct would appear as a dump of its bytes.
void PrintTo(const UnreadableCopyCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parameter comes in through WithParamInterface, because CrashRecovery is already a
// ::testing::Test and TestWithParam would add a second one.
class UnreadableCopy : public CrashRecovery, public ::testing::WithParamInterface<UnreadableCopyCase>
{
protected:
    void TearDown() override
    {
        // Copies kept aside lie outside the temporary folder that the base fixture clears, so they
        // are removed here before its own clean-up.
        KXFileHandler::recursiveRemove(KXCrashRecoveryController::keptCopiesDirectory(), false);
        CrashRecovery::TearDown();
    }
    // Runs the start's check; the dialog's unreadable entry is kept aside
    // or not. Gives the line the dialog showed for it.
    QString check(bool keepAside)
    {
        // Filled by the answerer while the check below runs. It stays empty if no dialog comes up,
        // and then the caller's searches in it fail.
        QString shown;
        answerRecoveryDialog([&shown, keepAside](KXCrashRecoveryDialog* dialog) {
            EXPECT_TRUE(dialog->entries().isEmpty());
            // With no readable entry there is nothing to start, so the dialog has only its OK
            // button. isVisibleTo() asks whether a button would be visible if the dialog were, and
            // so works on a dialog that is not on screen.
            EXPECT_FALSE(dialog->startRecoverButton()->isVisibleTo(dialog));
            EXPECT_TRUE(dialog->okRecoverButton()->isVisibleTo(dialog));
            // Guards the first() below, which must not be called on an empty list. A failure
            // returns from this lambda only, and the untouched dialog then counts as cancelled.
            ASSERT_EQ(dialog->unreadableEntries().size(), 1);
            const QString id = dialog->unreadableEntries().first().id();
            shown = dialog->unreadableLabel(id)->text();
            if (keepAside) {
                dialog->keepAsideButton(id)->click();
                // Read a second time because the click changes the line: it now names the path the
                // copy was moved to, which the test looks for.
                shown = dialog->unreadableLabel(id)->text();
            }
            dialog->okRecoverButton()->click();
        });
        recovery->checkForRecoverableFiles();
        return shown;
    }
};

// Runs the check twice on the same copy, declining first and keeping aside second. The second pass
// therefore also proves that declining left the copy and its marker fit to be offered again.
TEST_P(UnreadableCopy, IsNamedWithTheReasonAndKeptAsideNeverDeleted)
{
    const UnreadableCopyCase& c = GetParam();
    touch(runMarker(FIRST_DEAD_PID));
    const QString copy = region(QStringLiteral("SafeRegion_%1/Reise.vbk").arg(FIRST_DEAD_PID));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    c.write(copy);
    // Size and time are taken before the first check, since the copy is moved later. The size
    // stands in for a comparison of contents, which would mean reading more than 100 MB in the
    // largest case.
    const qint64 size = QFileInfo(copy).size();
    const QDateTime written = QFileInfo(copy).lastModified();

    // Has to exist before the check, so that the warning logged during it is caught.
    KXWarningCapture capture;
    const QString declined = check(false);
    EXPECT_TRUE(recoveryDialogShown()) << c.name;
    EXPECT_TRUE(declined.contains(QStringLiteral("„Reise.vbk“"))) << declined.toStdString();
    EXPECT_TRUE(declined.contains(QString::fromUtf8(c.reason))) << declined.toStdString();
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("recovery copy cannot be restored: ") + copy).isEmpty())
        << capture.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QFileInfo(copy).size(), size) << "declined: the copy stays";
    EXPECT_TRUE(QFileInfo::exists(runMarker(FIRST_DEAD_PID))) << "declined: offered again";

    KXPromptScript::reset();
    const QString kept = check(true);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath())) << "its emptied region goes";
    EXPECT_FALSE(QFileInfo::exists(runMarker(FIRST_DEAD_PID))) << "kept aside: resolved";
    // Rebuilds the expected name from the copy's own modification time, not from the time it was
    // kept aside. Hyphens take the place of colons: a copy written at 14:07:09 ends in "14-07-09
    // Reise.vbk".
    const QString aside = QDir(KXCrashRecoveryController::keptCopiesDirectory())
                              .filePath(written.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + " Reise.vbk");
    // This also proves that the file exists, because QFileInfo gives size 0 for a missing file and
    // none of the copies is empty.
    EXPECT_EQ(QFileInfo(aside).size(), size);
    EXPECT_TRUE(kept.contains(aside)) << kept.toStdString();
    EXPECT_TRUE(recovery->createRecoverableFilesList().isEmpty());
}

// The lambdas that write the copies capture nothing; only so do they convert to the plain function
// pointer in the struct.
INSTANTIATE_TEST_SUITE_P(
    Copies, UnreadableCopy,
    ::testing::Values(
        UnreadableCopyCase{"Damaged", [](const QString& path) { touch(path, "<product title=\"halb\"><scene>"); },
                           "Die Sicherungskopie ist beschädigt."},
        UnreadableCopyCase{"FromANewerProgramVersion",
                           [](const QString& path) {
                               // Well-formed XML, unlike the damaged case, so that the refusal is
                               // about the version and not about the syntax.
                               touch(path, "<product version=\"3\" articleid=\"1001\" title=\"Zukunft\"/>");
                           },
                           "Die Sicherungskopie stammt aus einer neueren Programmversion"},
        UnreadableCopyCase{"BeyondTheBoundOfProjectFiles",
                           [](const QString& path) {
                               // Creates the file with nine bytes of content; the resize then
                               // stretches it to one byte over the bound, the smallest size that
                               // must be refused.
                               touch(path, "<product>");
                               // Sparse: the size is there without the disk space.
                               QFile(path).resize(KXProjectFileCheck::MAX_FILE_SIZE + 1);
                           },
                           "Die Datei ist größer als 100 MB."}),
    [](const ::testing::TestParamInfo<UnreadableCopyCase>& info) { return std::string(info.param.name); });

TEST_F(CrashRecovery, DeletingTheOnlyEntryClosesTheDialogAndRecoversNothing)
{
    const QString folder = crashedRun(FIRST_DEAD_PID, QStringLiteral("Einzig"));
    const QString before = editedTitle();
    answerRecoveryDialog([](KXCrashRecoveryDialog* dialog) {
        // value(0) gives a default entry if the list is empty, where first() would crash; the
        // comparisons below then report the failure.
        const KXCrashRecoveryEntry only = dialog->entries().value(0);
        EXPECT_EQ(dialog->selectedEntry(), only);
        // The description is the name of the article that crashedRun() sets, not the product's
        // title "Einzig".
        EXPECT_EQ(only.description(), KXArticle::createFromArticleId(1001).name());
        // German and in local time: the copy's time of day and a German month.
        const QDateTime written = only.fileInfo().lastModified().toLocalTime();
        EXPECT_TRUE(only.describeTimestamp().startsWith(QLatin1Char('(')));
        EXPECT_TRUE(only.describeTimestamp().contains(written.toString(QStringLiteral("HH:mm:ss"))))
            << only.describeTimestamp().toStdString();
        EXPECT_TRUE(only.describeTimestamp().contains(QLocale(QLocale::German).monthName(written.date().month())))
            << only.describeTimestamp().toStdString();
        // Nothing is clicked after this, so the deletion checked below cannot depend on the OK
        // button. With the last entry gone, that button takes the place of the start button.
        dialog->deleteButton(only.id())->click();
        EXPECT_TRUE(dialog->okRecoverButton()->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->startRecoverButton()->isVisibleTo(dialog));
    });

    recovery->checkForRecoverableFiles();

    EXPECT_TRUE(recoveryDialogShown());
    EXPECT_EQ(editedTitle(), before);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The marker has to go together with the folder; it is what marks the crash as still open.
    EXPECT_FALSE(QFileInfo::exists(runMarker(FIRST_DEAD_PID)));
    EXPECT_TRUE(recovery->createRecoverableFilesList().isEmpty());
}

TEST_F(CrashRecovery, DeletingTheSelectedEntryMovesTheSelectionAndStartRestoresThatOne)
{
    const QString first = crashedRun(FIRST_DEAD_PID, QStringLiteral("Erster"));
    const QString second = crashedRun(FIRST_DEAD_PID + 1, QStringLiteral("Zweiter"));
    answerRecoveryDialog([&](KXCrashRecoveryDialog* dialog) {
        ASSERT_EQ(dialog->entries().size(), 2);
        // Shows which run the dialog selects by itself. Deleting that one must move the selection,
        // or the start button would be left without an entry to restore.
        EXPECT_EQ(dialog->selectedEntry().dir(), first);
        dialog->deleteButton(dialog->selectedEntry().id())->click();
        EXPECT_EQ(dialog->selectedEntry().dir(), second);
        dialog->startRecoverButton()->click();
    });

    recovery->checkForRecoverableFiles();

    EXPECT_EQ(editedTitle(), QStringLiteral("Zweiter"));
    // A restored product counts as modified, because its state is in no project file yet. SetUp()
    // has to clear this flag for the next test, or that test would meet the save question.
    EXPECT_TRUE(KXPhotoFunController::instance()->model()->isModified());
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    // The dead run's region is taken over under this process's id, not duplicated: the second
    // folder is gone and its unsaved.vbk lies here. Since this process is alive, the copy is not
    // offered again.
    EXPECT_TRUE(QFileInfo::exists(currentRegion() + QStringLiteral("/unsaved.vbk"))) << "now this run's region";
    EXPECT_TRUE(recovery->createRecoverableFilesList().isEmpty());
    EXPECT_FALSE(recoveryFailureWarned());
}

TEST_F(CrashRecovery, TheRestoredProductSavesToItsOwnProjectFile)
{
    QTemporaryDir projects;
    const QString projectFile = projects.filePath(QStringLiteral("urlaub.vbk"));
    {
        // Lives in a block of its own, so that the product is gone before its region is renamed
        // and restored, as it would be after a crash.
        KXModel product;
        product.setArticleId(1001);
        product.setTitle(QStringLiteral("Urlaub"));
        product.addScene();
        product.setFile(projectFile);
        // Runs the background job directly in this thread, so its copy is complete when the call
        // returns. It goes into this run's region although the product has a project file, and the
        // rename below fails if the job wrote nothing there.
        ASSERT_TRUE(KXBackgroundJobSavePhotoFunModel(&product).doStuff());
    }
    // This run's region as a crashed run leaves it.
    ASSERT_TRUE(QDir().rename(currentRegion(), region(QStringLiteral("SafeRegion_%1").arg(FIRST_DEAD_PID))));
    // Folder and marker must carry the same dead id; together they make the folder a crashed run's
    // region.
    touch(runMarker(FIRST_DEAD_PID));
    answerRecoveryDialog([](KXCrashRecoveryDialog* dialog) { dialog->startRecoverButton()->click(); });

    recovery->checkForRecoverableFiles();

    ASSERT_EQ(editedTitle(), QStringLiteral("Urlaub"));
    // The restored product must point to its own project and not to the copy it was loaded from,
    // or saving would write into the region.
    EXPECT_EQ(KXPhotoFunController::instance()->model()->file(), projectFile);
}

namespace {
// A crashed run whose product shows a photo over the whole page and, above
// it, three empty photo areas waiting for photos.
void crashedRunWithEmptyPhotoAreasOnAPhoto(qint64 processId, const QString& photo)
{
    touch(runMarker(processId));
    const QString folder = region(QStringLiteral("SafeRegion_%1").arg(processId));
    QDir().mkpath(folder);
    KXModel product;
    product.setArticleId(1001);
    product.setTitle(QStringLiteral("Drei leere Rahmen"));
    KXPage* page = product.addScene()->addPage(8);
    page->setSize(QSizeF(3000, 1000));
    KXAreaAbstract* whole = page->addArea(KXAreaTypePhoto);
    // Covers the page of 3000 by 1000 completely, so any area drawn below the photo would be
    // hidden and could not be clicked.
    whole->setRect(QRectF(0, 0, 3000, 1000));
    setShownContent(whole, photo);
    // Gives areas from x 100 to 900, 1100 to 1900 and 2100 to 2900, all from y 100 to 900. They
    // lie within the page without touching each other, and they are above the photo because they
    // are added after it.
    for (int i = 0; i < 3; ++i)
        page->addArea(KXAreaTypePhoto)->setRect(QRectF(100 + i * 1000, 100, 800, 800));
    EXPECT_TRUE(KXModelSaver::save(product, folder + QStringLiteral("/unsaved.vbk")));
}
}

struct CancelledQuitCase
{
    // Passed through testName() for the test's name, so it may be written as plain words.
    const char* name;
    // The button pressed in the DlgSaveChanges prompt. Cancel ends the quit there; Discard lets it
    // go on to the cart question.
    QMessageBox::StandardButton saveAnswer;
    // A full cart asks whether to keep it; that question is cancelled.
    bool cartFull;
};

void PrintTo(const CancelledQuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CancelledQuit : public CrashRecovery, public ::testing::WithParamInterface<CancelledQuitCase>
{
protected:
    void TearDown() override
    {
        // The cart is a singleton; an item left in it would bring up the cart question in a later
        // test that closes the window.
        KXOrderGroup::instance()->removeAll();
        CrashRecovery::TearDown();
    }
};

// A quit cancelled at either question keeps the restored product as it
// was: every area drawn, and each empty one still above the photo, so that
// a click at its middle hits it.
TEST_P(CancelledQuit, LeavesEveryRestoredAreaDrawnAndClickable)
{
    const CancelledQuitCase& c = GetParam();
    QTemporaryDir photos;
    crashedRunWithEmptyPhotoAreasOnAPhoto(
        FIRST_DEAD_PID, KXTestImages::writePhoto(QDir(photos.path()), QStringLiteral("strand.png"),
                                                 KXTestImages::Motif::Sunrise, KXTestImages::Variant::Original,
                                                 QDateTime()));
    // Emptied first, so that cartFull alone decides whether the cart question comes and whether
    // one item or none is expected afterwards.
    KXOrderGroup::instance()->removeAll();
    if (c.cartFull)
        KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(5001), 3);
    // One answerer serves the whole test: it starts the restore in the recovery dialog, answers
    // the save question as the case says and cancels an exclusive choice, which is the cart
    // question here. Other prompts get their default answer.
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        if (auto* dialog = qobject_cast<KXCrashRecoveryDialog*>(prompt.dialog)) {
            dialog->startRecoverButton()->click();
            return KXPromptAnswer::acceptedDialog();
        }
        if (prompt.objectName == QLatin1String("DlgSaveChanges"))
            return KXPromptAnswer::pressed(c.saveAnswer);
        return prompt.kind == KXPrompt::ExclusiveChoice ? KXPromptAnswer::cancelled() : KXRequest::defaultAnswer(prompt);
    });
    recovery->checkForRecoverableFiles();
    ASSERT_EQ(editedTitle(), QStringLiteral("Drei leere Rahmen"));
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Holds the area pointers in their order before the quit. Finding the same list afterwards
    // shows that the cancelled quit neither replaced nor reordered the areas.
    const KXAreaAbstractList restored = editor->currentScene()->areas();
    // The photo over the whole page and the three empty areas.
    ASSERT_EQ(restored.size(), 4);

    // close() returns false when the window refused to close, which is what cancelling either
    // question must lead to.
    EXPECT_FALSE(KXMainWindow::instance()->close());
    // Lets work that the cancelled quit has queued take place before the canvas is examined;
    // otherwise late damage would go unnoticed.
    QCoreApplication::processEvents();

    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgSaveChanges")).size(), 1) << c.name;
    EXPECT_EQ(KXOrderGroup::instance()->allActiveOrderItems().size(), c.cartFull ? 1 : 0) << c.name;
    EXPECT_EQ(editor->currentScene()->areas(), restored) << c.name;
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    // Fatal, because the items looked up below are those of the scene shown on the canvas.
    ASSERT_EQ(canvas->currentScene(), editor->currentScene());
    for (KXAreaAbstract* area : restored) {
        const QGraphicsItem* item = canvas->graphicsItem(area);
        ASSERT_TRUE(item) << area->rect().x();
        EXPECT_EQ(item->scene(), canvas->scene());
        EXPECT_TRUE(item->isVisible());
        const QPointF middle = item->sceneBoundingRect().center();
        // items() lists everything at the point, covered or not, so this holds for the photo too.
        // The cast only makes the pointer type fit the list; the item is not changed.
        EXPECT_TRUE(canvas->scene()->items(middle).contains(const_cast<QGraphicsItem*>(item)));
        // The first area is the photo, and it is left out because its middle, (1500, 500), lies
        // inside the second empty area, which reaches from x 1100 to 1900. A click there rightly
        // hits that area.
        if (area != restored.first()) {
            EXPECT_EQ(canvas->areaAt(middle, -1), area) << c.name << ": covered at " << area->rect().x();
        }
    }
}

// The first case stops at the save question with an empty cart. The second gets past it by
// discarding and is cancelled at the cart question.
INSTANTIATE_TEST_SUITE_P(
    Questions, CancelledQuit,
    ::testing::Values(CancelledQuitCase{"the save question", QMessageBox::Cancel, false},
                      CancelledQuitCase{"the cart question after not saving", QMessageBox::Discard, true}),
    [](const ::testing::TestParamInfo<CancelledQuitCase>& info) { return testName(info.param.name); });

// A way to make a restore fail, together with its undoing. The spoiling happens while the dialog
// is open; the returned function is called after the check, once the failure has been verified.
struct FailedRestoreCase
{
    const char* name;
    // Makes the restore of the chosen entry fail; returns what undoes that.
    std::function<std::function<void()>(const KXCrashRecoveryEntry&)> spoil;
};

void PrintTo(const FailedRestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedRestore : public CrashRecovery, public ::testing::WithParamInterface<FailedRestoreCase> {};

TEST_P(FailedRestore, WarnsAndKeepsTheProjectOfferedWithItsFolder)
{
    const QString folder = crashedRun(FIRST_DEAD_PID, QStringLiteral("Verloren?"));
    const QString before = editedTitle();
    // Set from inside the answerer. It stays empty if the dialog never came up, which is why it is
    // asserted before the call: calling an empty std::function throws.
    std::function<void()> repair;
    answerRecoveryDialog([&repair](KXCrashRecoveryDialog* dialog) {
        // Done only now, when the entry is already listed and selected. With its copy moved away
        // any earlier, the project would not have been offered as a readable one.
        repair = GetParam().spoil(dialog->selectedEntry());
        dialog->startRecoverButton()->click();
    });

    recovery->checkForRecoverableFiles();

    EXPECT_TRUE(recoveryFailureWarned());
    EXPECT_EQ(editedTitle(), before);
    ASSERT_TRUE(repair);
    repair();
    // Listed only after the repair, because one case has moved the copy away. To be offered again,
    // the project needs both its folder and its run marker to have survived the failed restore.
    const KXCrashRecoveryEntryList offered = recovery->createRecoverableFilesList();
    ASSERT_EQ(offered.size(), 1) << GetParam().name;
    EXPECT_EQ(offered.first().dir(), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRestore,
    ::testing::Values(
        FailedRestoreCase{"the folder cannot be renamed",
                          [](const KXCrashRecoveryEntry&) -> std::function<void()> {
                              // The crashed run's region must be renamed to this name. A file
                              // inside makes the target a folder that is not empty, and a folder
                              // cannot be renamed onto such a one.
                              const QString busy = currentRegion() + QStringLiteral("/busy.jpg");
                              touch(busy);
                              return [busy] { QFile::remove(busy); };
                          }},
        FailedRestoreCase{"the project does not open",
                          [](const KXCrashRecoveryEntry& entry) -> std::function<void()> {
                              // The paths are kept as strings and captured by value, since the
                              // entry passed in need not exist any more when the undo runs.
                              const QString copy = entry.fileInfo().absoluteFilePath();
                              // Keeps the region from counting as empty at the clean-up.
                              touch(entry.dir() + QStringLiteral("/photo.jpg"));
                              // Points to the temporary folder beside the region. Moving the copy
                              // back needs the region to exist still, which the photo put there
                              // ensures.
                              const QString aside = QFileInfo(copy).absolutePath() + QStringLiteral("/../aside.vbk");
                              QFile::rename(copy, aside);
                              return [copy, aside] { QFile::rename(aside, copy); };
                          }}),
    [](const ::testing::TestParamInfo<FailedRestoreCase>& info) { return testName(info.param.name); });

struct CrashLogCase
{
    const char* name;
    // As the cases use it: 0 means nothing is stored and the user is asked, 1 sends the logs, 2
    // deletes them unsent.
    int storedDecision;
    // Answer to the question; 0 closes it without a choice.
    int answer;
    // Chooses the key account "TEST-4711" over "4711". In the cases, a test client with a fresh
    // log is asked for feedback first.
    bool testClient;
    // Age of the crash log in seconds.
    int age;
    // Whether sendingCrashLogs is emitted, which happens once. The log file then stays on disk and
    // is listed among those yet to send.
    bool sent;
    // Expected as the signal's second argument, and compared only when sent is true.
    const char* comment;
    // Whether the log file is gone afterwards. When both this and sent are false, the logs are
    // left for a later check.
    bool deleted;
};

void PrintTo(const CrashLogCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrashLogs : public CrashRecovery, public ::testing::WithParamInterface<CrashLogCase>
{
protected:
    void SetUp() override
    {
        CrashRecovery::SetUp();
        // A loopback address, so no report can leave the machine. Some address must be set,
        // because without one there is no question about new logs.
        KXReloadableResourcesManager::instance()->setResource(QStringLiteral("crashLogCollectURL"),
                                                              QStringLiteral("http://127.0.0.1:9/crashlogs"));
        KXGeneralSettings::instance()->setCrashLogsYetToSend({});
        // With the last check at 0, logs of every age used in the cases count as new.
        KXGeneralSettings::instance()->setLastCrashLogCheck(0);
        KXFileHandler::recursiveRemove(KXPlatformIndependent::crashLogDirectory(), true);
        // Remembered because the tests overwrite the account of the shared instance; TearDown()
        // puts the id back.
        keyAccount = KXKeyAccount::instance()->keyAccountId();
    }
    void TearDown() override
    {
        KXKeyAccount::instance()->set(keyAccount, QString(), QUrl());
        // Back to "nothing stored", so that a later test does not inherit a decision.
        KXGUISettings::instance()->setSendCrashLogsDecision(KXDecision(0));
        KXReloadableResourcesManager::instance()->setResource(QStringLiteral("crashLogCollectURL"), QVariant());
        CrashRecovery::TearDown();
    }
    // Writes a log and dates it back by the given number of seconds. It returns the path as built,
    // so callers make it absolute before comparing it with a sent one.
    QString crashLog(const QString& name, int age)
    {
        const QString path = KXPlatformIndependent::crashLogDirectory() + QLatin1Char('/') + name;
        touch(path, "Segmentation fault");
        QFile log(path);
        // setFileTime() needs an open file. The log is reopened after its content is written,
        // since writing later would set the time to now again; ReadWrite keeps the content.
        EXPECT_TRUE(log.open(QIODevice::ReadWrite));
        EXPECT_TRUE(log.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
        return path;
    }

    QString keyAccount;
};

TEST_P(CrashLogs, AreSentOrDeletedAsDecided)
{
    const CrashLogCase& c = GetParam();
    KXGUISettings::instance()->setSendCrashLogsDecision(KXDecision(c.storedDecision));
    KXKeyAccount::instance()->set(c.testClient ? QStringLiteral("TEST-4711") : QStringLiteral("4711"), QString(),
                                  QUrl());
    const QString log = crashLog(QStringLiteral("tav.crash"), c.age);
    // Handles the two prompts a case can meet: the send question gets the case's answer, and the
    // feedback dialog gets a text that must arrive as the signal's comment.
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        if (prompt.kind == KXPrompt::ExclusiveChoice)
            return KXPromptAnswer::chose(c.answer);
        if (prompt.title == QStringLiteral("Feedback zum letzten Absturz für Testclients")) {
            prompt.dialog->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Absturz beim Drucken"));
            return KXPromptAnswer::acceptedDialog();
        }
        return KXPromptAnswer::cancelled();
    });
    // Connected before the call, because the signal comes while handleCrashReports() runs. The
    // tests watch this signal and not any network traffic.
    QSignalSpy sending(KXCrashReportSender::instance(), &KXCrashReportSender::sendingCrashLogs);
    const int before = KXGeneralSettings::instance()->lastCrashLogCheck();

    KXCrashRecoveryController::instance()->handleCrashReports();

    bool asked = false;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        asked = asked || prompt.kind == KXPrompt::ExclusiveChoice;
    // The question belongs to the undecided state only; a stored decision must settle the matter
    // without it.
    EXPECT_EQ(asked, c.storedDecision == 0) << c.name;
    ASSERT_EQ(sending.size(), c.sent ? 1 : 0) << c.name;
    if (c.sent) {
        EXPECT_EQ(sending.first().at(0).toStringList(), QStringList{QFileInfo(log).absoluteFilePath()});
        EXPECT_EQ(sending.first().at(1).toString(), QString::fromUtf8(c.comment)) << c.name;
        // The log is on the waiting list as soon as sending starts, so it can be sent again at a
        // later start if this attempt fails.
        EXPECT_EQ(KXGeneralSettings::instance()->crashLogsYetToSend(), QStringList{QFileInfo(log).absoluteFilePath()});
    }
    EXPECT_EQ(QFile::exists(log), !c.deleted) << c.name;
    // The check moves on only when the logs were dealt with.
    EXPECT_EQ(KXGeneralSettings::instance()->lastCrashLogCheck() > before, c.sent || c.deleted) << c.name;
}

// In the first two cases the answer is the opposite of the stored decision, so a decision that was
// ignored would show in the result too. The two test client cases differ only in age: at 3600
// seconds feedback is asked for, at 7200 it is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrashLogs,
    ::testing::Values(CrashLogCase{"stored no", 2, 1, false, 60, false, "", true},
                      CrashLogCase{"stored yes", 1, 2, false, 60, true, "", false},
                      CrashLogCase{"answered send", 0, 1, false, 60, true, "", false},
                      CrashLogCase{"answered do not send", 0, 2, false, 60, false, "", true},
                      CrashLogCase{"question closed", 0, 0, false, 60, false, "", false},
                      CrashLogCase{"test client, fresh log", 1, 0, true, 3600, true, "Absturz beim Drucken", false},
                      CrashLogCase{"test client, two hours", 1, 0, true, 7200, true, "", false},
                      CrashLogCase{"other client, fresh log", 1, 0, false, 60, true, "", false}),
    [](const ::testing::TestParamInfo<CrashLogCase>& info) { return testName(info.param.name); });

TEST_F(CrashLogs, WaitingLogsGoAgainWhileTheyExistAndNewOnesOnlyWithAnAddress)
{
    const QString kept = crashLog(QStringLiteral("old.crash"), 86400);
    // One log that exists and one that does not. Only the first may be sent, and the list must
    // shrink to it.
    KXGeneralSettings::instance()->setCrashLogsYetToSend({QFileInfo(kept), QFileInfo(QStringLiteral("/gone.crash"))});
    // Takes away the address that SetUp() has set, leaving the waiting list as the only source of
    // logs to send.
    KXReloadableResourcesManager::instance()->setResource(QStringLiteral("crashLogCollectURL"), QVariant());
    // Lies before both logs, which are 86400 and 60 seconds old. So new.crash would count as new,
    // and only the missing address keeps it from being asked about.
    KXGeneralSettings::instance()->setLastCrashLogCheck(static_cast<int>(QDateTime::currentSecsSinceEpoch()) - 100000);
    crashLog(QStringLiteral("new.crash"), 60);
    QSignalSpy sending(KXCrashReportSender::instance(), &KXCrashReportSender::sendingCrashLogs);

    // Goes through the recovery check and not handleCrashReports(), which shows that this check
    // deals with crash logs as well.
    KXCrashRecoveryController::instance()->checkForRecoverableFiles();

    ASSERT_EQ(sending.size(), 1);
    EXPECT_EQ(sending.first().at(0).toStringList(), QStringList{QFileInfo(kept).absoluteFilePath()});
    EXPECT_TRUE(sending.first().at(1).toString().isEmpty());
    EXPECT_EQ(KXGeneralSettings::instance()->crashLogsYetToSend(), QStringList{QFileInfo(kept).absoluteFilePath()});
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty()) << "no question without a collection address";
}

namespace {
// The whole program as a child process (see KXCrashRecoveryRunHelper.cpp),
// in its own data folder.
class ProgramRun
{
public:
    // Starts the program at once with the answer it is to give to a recovery dialog, "cancel" or
    // "restore". Runs given the same data folder see each other's markers and regions, which is
    // how a crash carries over to the next start.
    ProgramRun(const QString& dataHome, const QString& recoveryAnswer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAV_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        myProcess.setProcessEnvironment(environment);
        // Appended, because several runs of a test share the folder and a later one would
        // otherwise wipe out the messages of an earlier one.
        myProcess.setStandardErrorFile(dataHome + QStringLiteral("/stderr.txt"), QIODevice::Append);
        // Does not wait for the program. If it cannot be started, the first lineStartingWith()
        // returns an empty string and the test fails there.
        myProcess.start(KXTestPaths::built(QStringLiteral("tav_crash_recovery_helper")), {recoveryAnswer});
    }
    // Ends a program still running when a failed ASSERT leaves the test early, and waits until it
    // is gone before the QProcess is destroyed.
    ~ProgramRun()
    {
        if (myProcess.state() != QProcess::NotRunning) {
            myProcess.kill();
            myProcess.waitForFinished(10000);
        }
    }
    // The next printed line that starts with the prefix; empty when the
    // program ends (or stays silent) before printing it.
    QString lineStartingWith(const QString& prefix)
    {
        // Lines that do not match are read and dropped, so callers must ask for lines in the order
        // in which the program prints them.
        for (;;) {
            while (!myProcess.canReadLine()) {
                // The limit of 60 seconds applies to each wait for output, not to the whole
                // search.
                if (!myProcess.waitForReadyRead(60000))
                    return QString();
            }
            const QString line = QString::fromUtf8(myProcess.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line;
        }
    }
    // Gives the rest of the line after the prefix and one space: "autosaved /a/b.vbk" gives
    // "/a/b.vbk" for the prefix "autosaved". If the line never comes, the result is empty.
    QString valueOf(const QString& prefix) { return lineStartingWith(prefix + QLatin1Char(' ')).mid(prefix.size() + 1); }
    void send(const QString& command)
    {
        myProcess.write(command.toUtf8() + '\n');
        // No event loop runs in these tests, so nothing else would push the buffered command out
        // to the program.
        myProcess.waitForBytesWritten(10000);
    }
    // The program gets no chance to clean up, so its marker and region stay as after a crash.
    // Waiting for the end matters, because the next start must find this process id dead.
    void killHard()
    {
        myProcess.kill();
        myProcess.waitForFinished(10000);
    }
    QProcess& process() { return myProcess; }

private:
    QProcess myProcess;
};

// Loads the copy with the program's own loader. A missing or unreadable copy gives an empty title,
// so comparing with a real title also checks that the copy can be loaded.
QString titleIn(const QString& copy)
{
    std::unique_ptr<KXModel> product(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(copy))));
    return product ? product->title() : QString();
}
}

// Killed after its autosave, the program's next start restores the product
// into the editor and goes on running; the copy lives on in the new run's
// region until the user saves or discards it, and is offered again after
// another crash.
TEST(CrashRecoveryProcess, TheRestoredProductIsOpenTheProgramRunsAndItsCopyStays)
{
    // Shared by all three runs and declared before them, so that the folder is deleted only after
    // the last program has ended.
    QTemporaryDir home;
    const QString title = QStringLiteral("Urlaub am Meer");
    QString firstCopy;
    {
        ProgramRun first(home.path(), QStringLiteral("cancel"));
        ASSERT_FALSE(first.lineStartingWith(QStringLiteral("started")).isEmpty());
        first.send(QStringLiteral("edit ") + title);
        // Waits for the path of the finished autosave; killed any earlier, the program might leave
        // no copy behind.
        firstCopy = first.valueOf(QStringLiteral("autosaved"));
        ASSERT_EQ(titleIn(firstCopy), title);
        first.killHard();
    }

    QString restoredCopy;
    {
        ProgramRun second(home.path(), QStringLiteral("restore"));
        // Must be read before "started", because the dialog comes up first and a search for
        // "started" would drop this line.
        EXPECT_EQ(second.valueOf(QStringLiteral("offered")), firstCopy);
        ASSERT_FALSE(second.lineStartingWith(QStringLiteral("started")).isEmpty())
            << "the program ended with the recovery dialog";
        second.send(QStringLiteral("state"));
        const QString state = second.lineStartingWith(QStringLiteral("state"));
        ASSERT_FALSE(state.isEmpty()) << "the program ended after the restore";
        // Takes everything after " region=", so a path with spaces stays whole. The title contains
        // spaces too, which rules out splitting the line at them.
        const QString region = state.section(QStringLiteral(" region="), 1);
        EXPECT_TRUE(state.startsWith(QStringLiteral("state mode=%1 title=%2 ").arg(KXProgramModeEditor).arg(title)))
            << state.toStdString();
        EXPECT_EQ(second.process().state(), QProcess::Running);
        // The copy moved into this run's region; the crashed run's is gone.
        restoredCopy = QDir(region).filePath(QFileInfo(firstCopy).fileName());
        EXPECT_EQ(titleIn(restoredCopy), title);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(firstCopy).absolutePath()));
        second.killHard();
    }

    ProgramRun third(home.path(), QStringLiteral("cancel"));
    // The copy offered now is the one in the second run's region, so a restored product survives a
    // second crash as well.
    EXPECT_EQ(third.valueOf(QStringLiteral("offered")), restoredCopy);
    ASSERT_FALSE(third.lineStartingWith(QStringLiteral("started")).isEmpty());
    third.send(QStringLiteral("state"));
    // Cancelling the dialog restores nothing, and the program comes up on its start page.
    EXPECT_TRUE(third.lineStartingWith(QStringLiteral("state")).startsWith(
        QStringLiteral("state mode=%1 ").arg(KXProgramModeStartPage)));
    third.send(QStringLiteral("quit"));
    ASSERT_TRUE(third.process().waitForFinished(60000));
    EXPECT_EQ(third.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third.process().exitCode(), 0);
    // Declined, not discarded: the copy waits for the next start.
    EXPECT_EQ(titleIn(restoredCopy), title);
}

// A product grown beyond the bounds of a project file, killed and started
// again: what the user was told when it grew is what the next start gives.
// Beyond the bounds by one text or by double pages, the copy goes on
// without that text or the last double pages, and the restore has the rest.
struct BeyondTheBoundsCase
{
    const char* name;
    // A copy is written before the product grows.
    bool copyBefore;
    // The command sent to the program: its first word says how the product grows, the rest is the
    // title it gets, as in "longtext Alpenreise mit Tagebuch".
    const char* grow;
    const char* prompt;
    // A part of the message the user must see; the rest of the message is left open.
    const char* told;
    // Offered after the kill, and the title it brings back.
    const char* restoredTitle;
    // Text areas with text the restored product has more than before it grew.
    int moreTexts;
};

void PrintTo(const BeyondTheBoundsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs nothing from CrashRecovery: the product lives in child processes with their own data
// folder, so this process's controllers are not touched.
class BeyondTheBoundsThenKilled : public ::testing::TestWithParam<BeyondTheBoundsCase>
{
};

// Cuts out the number after " texts=" up to the next space, so " texts=3 region=" gives 3. A line
// without the field gives 0.
int textsIn(const QString& state)
{
    return state.section(QStringLiteral(" texts="), 1).section(QLatin1Char(' '), 0, 0).toInt();
}

TEST_P(BeyondTheBoundsThenKilled, TheNextStartGivesWhatTheUserWasTold)
{
    const BeyondTheBoundsCase& c = GetParam();
    QTemporaryDir home;
    QString copy;
    int textsBefore = 0;
    {
        ProgramRun first(home.path(), QStringLiteral("cancel"));
        ASSERT_FALSE(first.lineStartingWith(QStringLiteral("started")).isEmpty());
        first.send(QString::fromLatin1(c.copyBefore ? "edit Alpenreise" : "new Alpenreise"));
        // Besides checking the first copy, this uses up its "autosaved" line. Left unread, it
        // would be taken below for the copy written after the growth.
        if (c.copyBefore)
            ASSERT_EQ(titleIn(first.valueOf(QStringLiteral("autosaved"))), QStringLiteral("Alpenreise"));
        first.send(QStringLiteral("state"));
        // Counted before the growth, as the base to which moreTexts is added once the product is
        // restored.
        textsBefore = textsIn(first.lineStartingWith(QStringLiteral("state")));
        first.send(QString::fromUtf8(c.grow));
        // The three lines that follow the growth are read in their printing order: prompt, told,
        // autosaved.
        EXPECT_EQ(first.valueOf(QStringLiteral("prompt")), QString::fromUtf8(c.prompt));
        const QString told = first.valueOf(QStringLiteral("told"));
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        copy = first.valueOf(QStringLiteral("autosaved"));
        ASSERT_FALSE(copy.isEmpty());
        first.killHard();
    }
    // A case without a restored title expects no copy on disk, no offer at the next start, and the
    // start page.
    EXPECT_EQ(QFileInfo::exists(copy), c.restoredTitle != nullptr);

    ProgramRun second(home.path(), QStringLiteral("restore"));
    QStringList offered;
    // An empty prefix matches any line, so every offer before "started" is collected and one too
    // many would show up. The loop also ends when the program does, since the line is then empty.
    for (QString line = second.lineStartingWith(QString()); !line.isEmpty() && line != QLatin1String("started");
         line = second.lineStartingWith(QString())) {
        if (line.startsWith(QLatin1String("offered ")))
            offered << line.mid(8);
    }
    EXPECT_EQ(offered, c.restoredTitle ? QStringList{copy} : QStringList());
    second.send(QStringLiteral("state"));
    const QString state = second.lineStartingWith(QStringLiteral("state"));
    if (c.restoredTitle) {
        EXPECT_TRUE(state.startsWith(
            QStringLiteral("state mode=%1 title=%2 ").arg(KXProgramModeEditor).arg(QString::fromUtf8(c.restoredTitle))))
            << state.toStdString();
        // Shows what the copy left out: with moreTexts at 0, a text that was too long must not
        // come back, while the new title must.
        EXPECT_EQ(textsIn(state), textsBefore + c.moreTexts) << state.toStdString();
    } else {
        EXPECT_TRUE(state.startsWith(QStringLiteral("state mode=%1 ").arg(KXProgramModeStartPage))) << state.toStdString();
    }
    second.killHard();
}

// Crosses the two ways of growing, by double pages and by one long text, with and without a copy
// written beforehand. The earlier copy must make no difference to the title brought back.
INSTANTIATE_TEST_SUITE_P(
    Products, BeyondTheBoundsThenKilled,
    ::testing::Values(
        BeyondTheBoundsCase{"TooManyDoublePagesAfterACopy", true, "grow Alpenreise mit allen Tagen",
                            "autosaveWithout", "die Doppelseite 2001", "Alpenreise mit allen Tagen", 0},
        BeyondTheBoundsCase{"TooManyDoublePagesBeforeAnyCopy", false, "grow Alpenreise mit allen Tagen",
                            "autosaveWithout", "Nach einem Absturz fehlt das in der wiederhergestellten Kopie.",
                            "Alpenreise mit allen Tagen", 0},
        BeyondTheBoundsCase{"ATextTooLongBeforeAnyCopy", false, "longtext Alpenreise mit Tagebuch", "autosaveWithout",
                            "der Text „aaaaaaaaaa",
                            "Alpenreise mit Tagebuch", 0},
        BeyondTheBoundsCase{"ATextTooLongAfterACopy", true, "longtext Alpenreise mit Tagebuch", "autosaveWithout",
                            "Nach einem Absturz fehlt das in der wiederhergestellten Kopie.", "Alpenreise mit Tagebuch",
                            0}),
    [](const ::testing::TestParamInfo<BeyondTheBoundsCase>& info) { return std::string(info.param.name); });

// The dialog names the project's file (a bundle by its folder), so that two
// projects of one product can be told apart; a never saved one says so.
struct RecoveryNameCase
{
    const char* name;
    // An empty string stands for a product that was never saved. It must not be null, since the
    // test looks at its first character.
    const char* projectFile;
    // The expected name, with %1 in the place of the article's name.
    const char* shown;
};

class RecoveryEntryName : public ::testing::TestWithParam<RecoveryNameCase>
{
};

TEST_P(RecoveryEntryName, NamesTheProjectFileAndTheProduct)
{
    QTemporaryDir regionFolder;
    KXModel product;
    product.setArticleId(1001);
    product.addScene();
    QDomDocument copy = KXModelSaver::toDocument(product);
    // For a product never saved the attribute is left out altogether, not written as an empty one.
    if (*GetParam().projectFile)
        copy.documentElement().setAttribute(QString::fromLatin1(KXBackgroundJobSavePhotoFunModel::PROJECT_FILE_ATTRIBUTE),
                                            QString::fromUtf8(GetParam().projectFile));
    QFile file(regionFolder.filePath(QStringLiteral("Reise.vbk")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(copy.toByteArray());
    // Writes out what is still buffered, so that the entry created next reads the whole copy.
    file.close();

    // Built straight from the folder, without a marker or a search for crashed runs; only the
    // naming is tested here.
    const KXCrashRecoveryEntry entry(KXCrashDetectorEntry(FIRST_DEAD_PID, QDateTime(), regionFolder.path()));
    ASSERT_TRUE(entry.isValid());
    const QString article = KXArticle::createFromArticleId(1001).name();
    EXPECT_EQ(entry.displayName(), QString::fromUtf8(GetParam().shown).arg(article));

    // Constructed but never shown, which is enough to compare the label of its radio button.
    KXCrashRecoveryDialog dialog(nullptr, {entry});
    EXPECT_EQ(dialog.radioButton(entry.id())->text(), entry.displayName());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryEntryName,
    ::testing::Values(RecoveryNameCase{"ProjectFile", "/home/anna/Reise.vbk", "Reise.vbk (%1)"},
                      RecoveryNameCase{"Bundle", "/home/anna/Hochzeit.xvbk/data.vbk", "Hochzeit.xvbk (%1)"},
                      RecoveryNameCase{"NeverSaved", "", "Nicht gespeichertes Projekt (%1)"}),
    [](const ::testing::TestParamInfo<RecoveryNameCase>& info) { return std::string(info.param.name); });
