/*
 * Tests the autosave from the first change of a product to the copy on disk: when the timer is
 * armed, what each program mode saves, how jobs write their snapshot, and what the user is told
 * when a copy cannot be written or is incomplete. Most tests share a fixture that opens a small
 * product in the editor and triggers the save by hand instead of waiting for the timer. They judge
 * the outcome by the files, by log lines caught in a message handler and by recorded prompts. The
 * last test kills a separate process while it saves and reads what is left.
 */
#include "KXPlainModeFactory.h"
#include "KXAreaContent.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXBackgroundJobManager.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXBackgroundJobSaveShoppingCart.h"
#include "KXController.h"
#include "KXCrashDetector.h"
#include "KXCrashRecoveryController.h"
#include "KXDirectoryConfig.h"
#include "KXFileHandler.h"
#include "KXKillWhileSaving.h"
#include "KXItemFoto.h"
#include "KXMainWindow.h"
#include "KXModeFactory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderSaver.h"
#include "KXPage.h"
#include "KXProjectDocumentBuilder.h"
#include "KXProjectFileCheck.h"
#include "KXPhotoFunController.h"
#include "KXProgramInitializerInteractiveApplication.h"
#include "KXPromptScript.h"
#include "KXSaveInBackground.h"
#include "KXScene.h"
#include "KXTestPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {
// Counts the autosave log lines; the jobs write them from worker threads.
QMutex theLogMutex;
QStringList theAutosaveLines;
// Set in SetUp() and installed again in TearDown(); the handler below passes messages on to it.
QtMessageHandler thePreviousHandler = nullptr;

void catchAutosaveLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The shortened word matches "autosaving" as well as "autosave failed" and "autosave refused".
    // The lock ends with this block, so the previous handler runs without it.
    if (message.startsWith(QLatin1String("autosav"))) {
        QMutexLocker locker(&theLogMutex);
        theAutosaveLines << message;
    }
    if (thePreviousHandler)
        thePreviousHandler(type, context, message);
}

// The default start counts written product copies only: "autosave failed" and "autosave refused"
// differ from "autosaving" in their eighth letter and have to be asked for by name.
int autosaveLineCount(const QString& start = QStringLiteral("autosaving"))
{
    QMutexLocker locker(&theLogMutex);
    int count = 0;
    for (const QString& line : qAsConst(theAutosaveLines))
        count += line.startsWith(start) ? 1 : 0;
    return count;
}

// Reads a copy through the program's own loader, so tests compare the product that comes out and
// not the file's text. The caller owns the result; a null one counts as a missing or partial copy.
std::unique_ptr<KXModel> readCopy(const QString& path)
{
    return std::unique_ptr<KXModel>(
        KXModelLoadController::createModel(KXModelLoadController::parseVbkFile(QFileInfo(path))));
}
}

// Each test starts on the start page with a product of one filled area open in the editor, and
// with neither a copy nor a cart file on disk. Much of the state sits in instances shared by the
// process, so TearDown() has to undo it.
class BackgroundSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        thePreviousHandler = qInstallMessageHandler(catchAutosaveLines);
        {
            // The list is static and still holds the lines of the previous test, which would spoil
            // the counts.
            QMutexLocker locker(&theLogMutex);
            theAutosaveLines.clear();
        }
        // A fresh job manager: a quitting test may have shut the shared one down.
        KXBackgroundJobManager::deleteInstance();
        application->setMainWidgets(nullptr, &stack);
        for (KXProgramModeID id : {KXProgramModeStartPage, KXProgramModeEditor, KXProgramModeCart, KXProgramModeFotos})
            KXPlainModeFactory(&modeController, id).createMode();
        // On the start page neither product nor cart is saved, as the mode cases below show, so a
        // test that needs autosaving changes the mode itself.
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
        product = new KXModel();
        product->setArticleId(1001);
        setShownContent(product->addScene()->addPage(2)->addArea(2), QStringLiteral("/photos/a.jpg"));
        editor->setModel(product);
        // The path depends on the product, so it is asked for once the product is set up. A file
        // left there by an earlier run would make the checks for an existing copy pass without a
        // save.
        copy = KXModelLoadController::autoRestoreFile(*product);
        QFile::remove(copy);
        QFile::remove(KXOrderSaver::cartFile());
    }
    void TearDown() override
    {
        // Waits first, because a job still running on a worker thread could write the copy after
        // it is removed below or log while the handlers are exchanged.
        KXBackgroundJobManager::instance()->waitUntilIdle(10000);
        editor->setModel(nullptr);
        // No event loop runs between tests, so objects waiting for their deferred deletion go only
        // when these events are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXOrderGroup::instance()->removeAll();
        KXSaveInBackground::deleteInstance();
        KXApplicationController::deleteInstance();
        QFile::remove(copy);
        qInstallMessageHandler(thePreviousHandler);
    }
    // Does the timer's work at once. The timer is stopped first so that it does not save the same
    // change a second time, and the wait lets the queued job finish before the caller looks at
    // files and log lines.
    void fire()
    {
        KXSaveInBackground* autosave = KXSaveInBackground::instance();
        autosave->timer()->stop();
        autosave->onTimeout();
        KXBackgroundJobManager::instance()->waitUntilIdle(10000);
    }

    QStackedWidget stack;
    KXController modeController{nullptr, "plain"};
    // Fetched anew for each test, as TearDown() deletes the instance the previous one used.
    KXApplicationController* application = KXApplicationController::instance();
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // Handed to the editor in SetUp() and not deleted by the fixture. After
    // editor->setModel(nullptr) and the deferred deletion a test must not use it any more.
    KXModel* product = nullptr;
    QString copy;
    QTemporaryDir photos;
};

// The delay counts from the first change, so steady editing cannot postpone the save: ten changes
// in a row lead to one save, 15 s after the first of them.
TEST_F(BackgroundSave, TenChangesWithinTheDelayGiveOneProductSaveAfterTheFirstChange)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    QTimer* timer = KXSaveInBackground::instance()->timer();
    product->setChanged();
    ASSERT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 15000);
    // A re-arming scheduler would set the delay again: mark the running timer.
    timer->setInterval(3600000);
    for (int i = 0; i < 9; ++i)
        product->setChanged();
    EXPECT_EQ(timer->interval(), 3600000) << "a later change postponed the save";
    EXPECT_EQ(autosaveLineCount(), 0) << "saved at the change itself";

    fire();
    EXPECT_EQ(autosaveLineCount(), 1);
    EXPECT_TRUE(QFile::exists(copy));
    {
        QMutexLocker locker(&theLogMutex);
        // The duration varies from run to run, so only the form of the line is checked. value(0)
        // gives an empty string if nothing was logged, which fails the match instead of reading
        // past the list.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^autosaving \\( \\d+ msecs\\)$"))
                        .match(theAutosaveLines.value(0))
                        .hasMatch())
            << theAutosaveLines.value(0).toStdString();
    }
    product->setChanged();
    EXPECT_TRUE(timer->isActive());
    // The new change set the regular delay again, replacing the hour used as a mark above.
    EXPECT_EQ(timer->interval(), 15000);
}

// One row of the table: the mode and the switch going in, and the files expected to exist after
// the timer's work is done.
struct ModeCase
{
    KXProgramModeID mode;
    bool autosaveEnabled;
    bool productSaved;
    bool cartSaved;
};

// Found by googletest through its name; without it a failing case would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << "mode " << c.mode << (c.autosaveEnabled ? ", autosave on" : ", autosave off");
}

class AutosaveByMode : public BackgroundSave, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AutosaveByMode, SavesWhatTheModeAndTheSwitchAllow)
{
    // Every case has both a print position in the cart and a product in the editor, so which file
    // appears depends on the mode and the switch alone.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString photo = photos.filePath(QStringLiteral("print.png"));
    ASSERT_TRUE(picture.save(photo, "PNG"));
    auto* print = new KXItemFoto(KXFoto(photo));
    KXOrderItem* position = KXOrderGroup::instance()->addItem(print, KXArticle::createFromArticleId(5001), 2);
    ASSERT_NE(position, nullptr);
    // The item lives as long as its position, as the program's own do.
    print->setParent(position);
    ASSERT_TRUE(application->changeTo(GetParam().mode));
    application->setAutosaveEnabled(GetParam().autosaveEnabled);
    // Removed only after the position was added and the mode changed, so that a cart file found
    // below comes from fire() and not from one of these steps.
    QFile::remove(KXOrderSaver::cartFile());
    KXSaveInBackground::instance()->updateState();
    fire();
    EXPECT_EQ(QFile::exists(copy), GetParam().productSaved);
    // A cart save adds no line to this count: the cart and photo cases expect a cart file and 0
    // lines.
    EXPECT_EQ(autosaveLineCount(), GetParam().productSaved ? 1 : 0);
    EXPECT_EQ(QFile::exists(KXOrderSaver::cartFile()), GetParam().cartSaved);
}

// The switch matters for the product only: the editor saves with it on and not with it off, while
// cart and photos save the cart although it is off. The start page saves nothing even with it on.
// The editor appears twice, so the switch is part of the case name, which googletest requires to
// be unique.
INSTANTIATE_TEST_SUITE_P(Cases, AutosaveByMode,
                         ::testing::Values(ModeCase{KXProgramModeEditor, true, true, false},
                                           ModeCase{KXProgramModeEditor, false, false, false},
                                           ModeCase{KXProgramModeCart, false, false, true},
                                           ModeCase{KXProgramModeFotos, false, false, true},
                                           ModeCase{KXProgramModeStartPage, true, false, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return "Mode" + std::to_string(info.param.mode)
                                    + (info.param.autosaveEnabled ? "AutosaveOn" : "AutosaveOff");
                         });

// The project file holds a product unchanged since it was opened or saved:
// no copy is made of it, until it changes.
TEST_F(BackgroundSave, AProjectUnchangedSinceItsFileWasWrittenGetsNoCopyUntilItChanges)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    const QString projectFile = photos.filePath(QStringLiteral("projekt.vbk"));
    ASSERT_TRUE(KXModelLoadController::saveToFile(product, QFileInfo(projectFile), 0, nullptr));
    // Asked again now that the product has a project file, so that the checks, and the removal in
    // TearDown(), look where its copy would go.
    copy = KXModelLoadController::autoRestoreFile(*product);
    ASSERT_FALSE(product->isModified());
    fire();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(autosaveLineCount(), 0);

    product->setChanged();
    fire();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(autosaveLineCount(), 1);
}

// A big product is turned into its copy's document between the window's
// events; a change meanwhile starts it anew, so the copy holds the state
// after the change, whole.
TEST_F(BackgroundSave, ABigProductIsCopiedInSlicesBetweenTheWindowsEventsAndHoldsOneState)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    KXAreaAbstract* first = product->scenes().first()->pages().first()->areas().first();
    // Three times the number of areas from which the document is built in steps, so that the build
    // is still going on after one round of events. Each pass adds a page of 60 areas.
    while (KXProjectDocumentBuilder::areasOf(*product) < 3 * KXProjectDocumentBuilder::BUILT_IN_STEPS_FROM_AREAS) {
        KXPage* page = product->addScene()->addPage(2);
        for (int i = 0; i < 60; ++i)
            setShownContent(page->addArea(2), photos.filePath(QStringLiteral("foto-%1.jpg").arg(i)));
    }
    const int areas = KXProjectDocumentBuilder::areasOf(*product);
    product->setChanged();
    KXSaveInBackground* autosave = KXSaveInBackground::instance();

    autosave->saveModel();
    EXPECT_TRUE(autosave->isTakingSnapshot());
    QCoreApplication::processEvents();
    ASSERT_TRUE(autosave->isTakingSnapshot()) << "a slice is a few milliseconds, not the whole product";
    EXPECT_FALSE(QFile::exists(copy));
    // Changes the very first area, which the slices already built are likely to contain. A build
    // that simply went on would mix its old rectangle with the new title.
    first->setRect(QRectF(10, 20, 300, 200));
    product->setTitle(QStringLiteral("geändert"));
    product->setChanged();

    QElapsedTimer waiting;
    waiting.start();
    // The limit of 60 s turns a build that does not end into a failed expectation below instead of
    // a hanging test.
    while (autosave->isTakingSnapshot() && waiting.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(autosave->isTakingSnapshot());
    // The end of the snapshot is not the end of the save: the copy is written by a job, which has
    // to finish before the file is read.
    KXBackgroundJobManager::instance()->waitUntilIdle(60000);
    std::unique_ptr<KXModel> written = readCopy(copy);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->title(), QStringLiteral("geändert"));
    // The same number as in the product shows that starting anew neither lost areas nor added
    // those of the abandoned build twice.
    EXPECT_EQ(KXProjectDocumentBuilder::areasOf(*written), areas);
    EXPECT_EQ(written->scenes().first()->pages().first()->areas().first()->rect(), QRectF(10, 20, 300, 200));
    // The abandoned build left no line of its own, so the two changes together cost one write.
    EXPECT_EQ(autosaveLineCount(), 1);

    // Closed while its document is being built: no copy.
    QFile::remove(copy);
    product->setChanged();
    autosave->saveModel();
    editor->setModel(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waiting.restart();
    while (autosave->isTakingSnapshot() && waiting.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(autosave->isTakingSnapshot());
    KXBackgroundJobManager::instance()->waitUntilIdle(60000);
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(BackgroundSave, ANewCartPositionArmsTheAutosaveInTheCart)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    // Changing the mode may have armed the timer already; stopped here, it can only be active
    // below because of the new position.
    KXSaveInBackground::instance()->timer()->stop();
    KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(1001), 1);
    EXPECT_TRUE(KXSaveInBackground::instance()->timer()->isActive());
}

TEST_F(BackgroundSave, TheJobWritesTheStateItWasMadeWithNeverAnOlderOneAndNothingOnceClosed)
{
    product->setTitle(QStringLiteral("geplant"));
    // The job takes its snapshot when it is made, not when it runs. The title set on the next line
    // therefore does not reach the copy, which is read back as "geplant".
    KXBackgroundJobSavePhotoFunModel job(product);
    product->setTitle(QStringLiteral("später"));
    ASSERT_TRUE(job.doStuff());
    std::unique_ptr<KXModel> written = readCopy(copy);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->title(), QStringLiteral("geplant"));
    // The job names the photos its product uses, here the one placed in SetUp().
    EXPECT_TRUE(job.resources().contains(KXResourceID(QStringLiteral("/photos/a.jpg"), 0)));

    // Started out of order, the older state does not replace the newer.
    const KXBackgroundJobSavePhotoFunModel older(product);
    product->setTitle(QStringLiteral("neuer"));
    const KXBackgroundJobSavePhotoFunModel newer(product);
    ASSERT_TRUE(newer.doStuff());
    // Reports success although it leaves the newer copy in place: being overtaken is not a
    // failure, so nothing is logged or shown for it.
    ASSERT_TRUE(older.doStuff());
    written = readCopy(copy);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->title(), QStringLiteral("neuer"));

    QFile::remove(copy);
    KXBackgroundJobSavePhotoFunModel closedMeanwhile(product);
    // Closing the product cancels jobs made before it. The job still returns true but writes
    // nothing, otherwise a closed product would leave a copy behind.
    editor->setModel(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closedMeanwhile.doStuff());
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(BackgroundSave, ACopyThatCannotBeWrittenIsLoggedAsFailedAndShownOnceUntilOneIsWrittenAgain)
{
    // A file where the data folder should be: not even root writes below it.
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray dataHome = qgetenv("TAV_DATA_HOME");
    qputenv("TAV_DATA_HOME", (blocker.fileName() + QStringLiteral("/data")).toUtf8());
    // A job fixes its target when it is made, so this one stays blocked although the variable is
    // set back on the next line, and the job after that writes to the usual folder.
    const KXBackgroundJobSavePhotoFunModel blocked(product);
    qputenv("TAV_DATA_HOME", dataHome);
    const KXBackgroundJobSavePhotoFunModel writable(product);
    // The prompt comes from a job through a posted event, so pending events are delivered before
    // the recorded prompts are read.
    const auto shown = [] {
        QCoreApplication::sendPostedEvents();
        return KXPromptScript::promptsNamed(QStringLiteral("autosaveFailed"));
    };
    // This write accounts for the one "autosaving" line expected below; the failed job adds only
    // its "autosave failed" line.
    ASSERT_TRUE(writable.doStuff());
    KXPromptScript::reset();
    KXRequest::setNonInteractive(true);

    EXPECT_FALSE(blocked.doStuff());
    EXPECT_EQ(autosaveLineCount(), 1);
    EXPECT_EQ(autosaveLineCount(QStringLiteral("autosave failed")), 1);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().text.contains(QStringLiteral("Der Ordner der Sicherungskopie konnte nicht angelegt werden.")))
        << shown().first().text.toStdString();
    // No copy lies where this one should be: the user is told so and
    // offered to save now.
    EXPECT_TRUE(shown().first().text.contains(QStringLiteral("Es gibt noch keine Sicherungskopie dieses Projekts")))
        << shown().first().text.toStdString();
    EXPECT_TRUE(shown().first().text.contains(QStringLiteral("Möchten Sie das Projekt jetzt speichern?")));
    // A second failure in a row stays silent, so the count remains 1. The successful write that
    // follows ends this silence, and the next failure brings the count to 2.
    EXPECT_FALSE(blocked.doStuff());
    EXPECT_EQ(shown().size(), 1);
    ASSERT_TRUE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    EXPECT_FALSE(blocked.doStuff());
    EXPECT_EQ(shown().size(), 2);
    KXPromptScript::reset();
}

// Beyond a bound of project files that leaving parts out cannot help (here a
// page of an impossible size) the copy is not renewed: the last copy within
// it stays (a crash offers it), the log says why, and the user hears it
// once, until a copy is written again.
TEST_F(BackgroundSave, AProductBeyondTheBoundsKeepsItsLastCopyAndSaysSoOnce)
{
    product->setTitle(QStringLiteral("innerhalb"));
    ASSERT_TRUE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    const auto shown = [] {
        QCoreApplication::sendPostedEvents();
        return KXPromptScript::promptsNamed(QStringLiteral("autosaveBeyondBounds"));
    };
    KXPromptScript::reset();
    KXRequest::setNonInteractive(true);
    KXPage* page = product->scenes().first()->pages().first();
    const QSizeF within = page->size();
    // Twice the greatest length puts the width beyond the bound, while the height stays as it was.
    // Setting the remembered size again brings the page back within it.
    const auto goBeyond = [page, within] { page->setSize(QSizeF(2 * KXProjectFileCheck::MAX_LENGTH, within.height())); };
    goBeyond();
    // The new title tells the two states apart: a copy that still reads "innerhalb" was not
    // replaced.
    product->setTitle(QStringLiteral("darüber"));

    EXPECT_FALSE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    EXPECT_FALSE(KXBackgroundJobSavePhotoFunModel(product).doStuff());

    std::unique_ptr<KXModel> kept = readCopy(copy);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->title(), QStringLiteral("innerhalb"));
    // The log gets a line for each refusal, the user one prompt for both.
    EXPECT_EQ(autosaveLineCount(QStringLiteral("autosave refused")), 2);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().text.contains(KXProjectFileCheck::describeForUser(KXProjectFileCheck::InvalidSize)))
        << shown().first().text.toStdString();
    // The copy that stays is named by its time.
    const QString copyTime = QFileInfo(copy).lastModified().toString(QStringLiteral("dd.MM.yyyy 'um' HH:mm"));
    EXPECT_TRUE(shown().first().text.contains(QStringLiteral("Die Sicherungskopie vom %1 Uhr bleibt erhalten und wird "
                                                             "nach einem Absturz angeboten")
                                                  .arg(copyTime)))
        << shown().first().text.toStdString();

    // Back within the bounds: written again, and the next time beyond them
    // is told again.
    page->setSize(within);
    ASSERT_TRUE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    // The title was changed while the page was too large, so it reaches the copy only with this
    // first write within the bounds.
    EXPECT_EQ(readCopy(copy)->title(), QStringLiteral("darüber"));
    goBeyond();
    EXPECT_FALSE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    EXPECT_EQ(shown().size(), 2);
    KXPromptScript::reset();
}

// More double pages than a project file may hold: the copy goes on with
// all the rest, its last double pages left out and named to the user once.
TEST_F(BackgroundSave, AProductOfTooManyDoublePagesIsCopiedWithoutTheLastOnes)
{
    KXPromptScript::reset();
    KXRequest::setNonInteractive(true);
    // The double page from SetUp() counts too, so the product ends up with exactly two more than a
    // file may hold.
    while (product->scenes().size() < KXProjectFileCheck::MAX_DOUBLE_PAGES + 2)
        product->addScene();
    product->setTitle(QStringLiteral("darüber"));
    const auto told = [] {
        QCoreApplication::sendPostedEvents();
        return KXPromptScript::promptsNamed(QStringLiteral("autosaveWithout"));
    };

    // A copy with parts left out counts as written, so both calls return true, unlike a refusal
    // for an impossible size.
    EXPECT_TRUE(KXBackgroundJobSavePhotoFunModel(product).doStuff());
    EXPECT_TRUE(KXBackgroundJobSavePhotoFunModel(product).doStuff());

    std::unique_ptr<KXModel> kept = readCopy(copy);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->title(), QStringLiteral("darüber"));
    EXPECT_EQ(kept->scenes().size(), KXProjectFileCheck::MAX_DOUBLE_PAGES);
    // Only the copy is shortened; the product open in the editor keeps its double pages.
    EXPECT_EQ(product->scenes().size(), KXProjectFileCheck::MAX_DOUBLE_PAGES + 2);
    ASSERT_EQ(told().size(), 1);
    // Double pages are counted from 1 in the prompt: with room for N of them, those left out are N
    // + 1 and N + 2.
    EXPECT_TRUE(told().first().text.contains(QStringLiteral("• die Doppelseiten %1 bis %2")
                                                 .arg(KXProjectFileCheck::MAX_DOUBLE_PAGES + 1)
                                                 .arg(KXProjectFileCheck::MAX_DOUBLE_PAGES + 2)))
        << told().first().text.toStdString();
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("autosaveBeyondBounds")).isEmpty());
    KXPromptScript::reset();
}

// Jobs are compared by kind and product and not by snapshot: two jobs made separately for one
// product are equal, while a product job and a cart job differ.
TEST(AutosaveJobs, CartJobsAreAllEqualProductJobsOnlyForTheSameProduct)
{
    KXModel first;
    KXModel second;
    EXPECT_TRUE(KXBackgroundJobSaveShoppingCart() == KXBackgroundJobSaveShoppingCart());
    EXPECT_TRUE(KXBackgroundJobSavePhotoFunModel(&first) == KXBackgroundJobSavePhotoFunModel(&first));
    EXPECT_FALSE(KXBackgroundJobSavePhotoFunModel(&first) == KXBackgroundJobSavePhotoFunModel(&second));
    EXPECT_FALSE(KXBackgroundJobSavePhotoFunModel(&first) == KXBackgroundJobSaveShoppingCart());
}

// A process that autosaves in a loop is killed at random moments: its copy
// is always a complete version, and the next start offers it.
TEST(AutosaveKill, TheCopyIsNeverPartialAndTheNextStartOffersIt)
{
    KXProgramInitializerInteractiveApplication startUp;
    // A fixed seed repeats the same random choices in each run, although the moment a kill meets
    // the child still depends on the machine.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 20; ++round) {
        QProcess child;
        child.start(KXTestPaths::built(QStringLiteral("tav_autosave_kill_helper")), QStringList());
        ASSERT_TRUE(child.waitForStarted(5000));
        // Its first line comes once it has started up: under the address
        // sanitizer on two busy cores that took more than 5 s.
        ASSERT_TRUE(child.waitForReadyRead(60000));
        const QString path = QString::fromUtf8(child.readLine()).trimmed();
        // Read while the child is running, as QProcess no longer gives the id once the process has
        // ended; the crash entry is compared with it below.
        const qint64 childId = child.processId();
        // Kill during or just after a random write, once a first copy stands.
        const KXKillWhileSaving kill(child, random, 2000);
        ASSERT_TRUE(kill.ended);
        const int lastPrinted = kill.lastSaved;

        std::unique_ptr<KXModel> written = readCopy(path);
        ASSERT_TRUE(written) << "round " << round << ": partial copy";
        // The version last reported, or the next one if the kill came
        // between its commit and its report.
        const int version = written->title().mid(1).toInt();
        EXPECT_TRUE(version == lastPrinted || version == lastPrinted + 1)
            << "round " << round << ": " << version << " after " << lastPrinted;
        // The helper builds 40 double pages, so a copy with fewer would be cut short even if its
        // title could be read.
        EXPECT_EQ(written->scenes().size(), 40);

        // The next start: the crash is reported, stale regions go, the
        // product is offered.
        startUp.recordCrashFiles();
        startUp.removeSuperfluousSafeRegions();
        const KXCrashRecoveryEntryList offered = KXCrashRecoveryController::instance()->createRecoverableFilesList();
        // Exactly one entry, because each round ends by marking its crash as resolved and removing
        // the folder; otherwise the next round would be offered this product as well.
        ASSERT_EQ(offered.size(), 1) << "round " << round;
        EXPECT_EQ(offered.first().id(), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(offered.first().crashDetectorEntry().processId(), childId);
        KXCrashDetector::instance()->markAsResolved(offered.first().crashDetectorEntry());
        KXFileHandler::recursiveRemove(offered.first().dir(), false);
    }
}
