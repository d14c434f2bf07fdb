/*
 * Tests how the book assistant starts for an article, builds the book, undoes a build and accepts
 * a proposal. Builds go through buildBook(), mostly with a page count command, and are judged by
 * the book model, the product's undo steps and the titles of the progress dialogs opened. What
 * happens in the middle of a build is reached through the model's pageCountChanged signal or a
 * timer, since buildBook() returns only afterwards. The assistant, its book model and the recorded
 * titles are shared by the tests, so the fixture has to settle and reset them before each one.
 */
#include "KXAssistantBookFixture.h"

#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookSettings.h"
#include "KXLogger.h"
#include "KXModelSaver.h"
#include "KXOrderDeadlineController.h"
#include "KXPage.h"
#include "KXPhotoAnalyser.h"
#include "KXPhotoAnalysisCache.h"
#include "KXPhotoAnalysisWait.h"
#include "KXProgressDialogController.h"
#include "KXUndoCommandSetDesignStyle.h"
#include "KXUndoCommandSetPageCount.h"
#include "KXUndoController.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoCommand>

#include <atomic>

namespace {
const QString BUILD_PROGRESS = QStringLiteral("Fotobuch wird vorbereitet");
const int PAGE_COUNT_TAB = 20;

// Counts the progress dialogs opened under the build title since SetUp() cleared the list, which
// gives the number of builds in the running test.
int buildsShown()
{
    return KXProgressDialogController::openedTitles().count(BUILD_PROGRESS);
}

// A command that tells whether it was deleted.
class ProbeCommand : public QUndoCommand
{
public:
    // The flag belongs to the test and must outlive the command, as the destructor writes to it.
    explicit ProbeCommand(bool* deleted) : myDeleted(deleted) {}
    ~ProbeCommand() override { *myDeleted = true; }

private:
    bool* myDeleted;
};
}

// Starts each test with nothing scheduled, no recorded dialog titles and no remembered page count.
class BookBuilding : public KXAssistantBookFixture
{
protected:
    void SetUp() override
    {
        // What earlier tests left scheduled (a tab left, a default style
        // after it) must not land in a build of this one.
        waitUntilNothingIsScheduled();
        KXAssistantBookFixture::SetUp();
        // Cleared after the base set-up, so that a dialog opened during it is not counted as a
        // build of the test.
        KXProgressDialogController::clearOpenedTitles();
        KXAutoBookSettings::instance()->setLastUsedPageCount(-1);
    }
    int undoSteps() { return product->undoController()->steps(); }
};

// ---- starting for an article

struct StartCase
{
    const char* name;
    bool content;
    // The choice queued for the prompt; when empty, none is queued.
    QString answer;
    bool starts;
    int prompts;
    // Whether the product still has a page with content after the call.
    bool contentLeft;
};

class StartingTheAssistant : public BookBuilding, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(StartingTheAssistant, AsksOnlyForAProductWithContentAndEmptiesItWhenAllowed)
{
    const StartCase& c = GetParam();
    if (c.content) {
        // One photo on a page is enough for hasOnlyEmptyPages() to turn false, which is what makes
        // the assistant ask.
        auto* area = product->pages().value(1)->addArea<KXAreaFoto>(KXAreaTypePhoto);
        area->applyFoto(KXFoto(QStringLiteral("/fotos/alt.jpg")), QPointF(), 0);
    }
    if (!c.answer.isEmpty())
        KXPromptScript::answerWithChoice(c.answer);
    const int stepsBefore = undoSteps();

    EXPECT_EQ(assistant()->initProduct(product->article(), 0, KXDesignElementID()), c.starts);
    EXPECT_EQ(KXPromptScript::promptsNamed(QStringLiteral("DlgRemoveContentFromBook")).size(), c.prompts);
    EXPECT_EQ(!product->hasOnlyEmptyPages(), c.contentLeft);
    // Empty pages need no clearing, so no undo step may appear either.
    if (!c.content) {
        EXPECT_EQ(undoSteps(), stepsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartingTheAssistant,
    ::testing::Values(StartCase{"EmptyPagesAskNothingAndResetNothing", false, QString(), true, 0, false},
                      StartCase{"ContentGivenUp", true, QStringLiteral("Ohne Speichern fortfahren"), true, 1, false},
                      StartCase{"Declined", true, QStringLiteral("-"), false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageCountCase
{
    const char* name;
    // A negative value stands for no remembered count; the article's minimum then applies, 24 from
    // the fixture's range of 24 to 96.
    int lastUsed;
    int pages;
};

class StartingPageCount : public BookBuilding, public ::testing::WithParamInterface<PageCountCase>
{
};

TEST_P(StartingPageCount, TheLastUsedCountWinsUnlessNegative)
{
    KXAutoBookSettings::instance()->setLastUsedPageCount(GetParam().lastUsed);
    ASSERT_TRUE(assistant()->initProduct(product->article(), 0, KXDesignElementID()));
    EXPECT_EQ(book()->pageCount(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Table, StartingPageCount,
                         ::testing::Values(PageCountCase{"NegativeUsesTheArticlesMinimum", -1, 24},
                                           PageCountCase{"LastUsed", 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- building

struct BuildCase
{
    const char* name;
    QString title;
    // The build is one step; a title the assistant chooses itself adds a second.
    int undoSteps;
};

class BuildingTheBook : public BookBuilding, public ::testing::WithParamInterface<BuildCase>
{
};

TEST_P(BuildingTheBook, IsOneUndoStepAndItsAutomaticTitleOneMoreUnderTheWaitCursor)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->addFotos(fotos(6));
    book()->setBookTitle(GetParam().title, !GetParam().title.isEmpty());
    // Cursor shapes seen while the page count changes inside the build, -1 for no override cursor.
    // The single 3 expected below is Qt::WaitCursor, so the signal must also come exactly once.
    QList<int> cursors;
    // Declared after the list it guards: it is destroyed first and takes the connection with it,
    // while the book model lives on and may signal again.
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&cursors] {
        cursors << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
    });
    const int stepsBefore = undoSteps();

    // The book starts at 24 pages, so 30 is a real change and the signal fires.
    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    EXPECT_EQ(book()->pageCount(), 30);
    EXPECT_EQ(cursors, QList<int>{3});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(buildsShown(), 1);
    EXPECT_EQ(undoSteps() - stepsBefore, GetParam().undoSteps);
    EXPECT_FALSE(assistant()->isRebuildPending());
    EXPECT_FALSE(assistant()->isBuildingBook());
    if (GetParam().title.isEmpty()) {
        // Undoing the title alone leaves the book built, without a title.
        const QString title = book()->bookTitle();
        ASSERT_FALSE(title.isEmpty());
        // The title is the later of the two steps, so a single undo must take back only that.
        product->undoController()->undo();
        EXPECT_TRUE(book()->bookTitle().isEmpty());
        EXPECT_EQ(book()->pageCount(), 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BuildingTheBook,
                         ::testing::Values(BuildCase{"TitleOfTheUser", QStringLiteral("Unser Sommer"), 1},
                                           BuildCase{"AutomaticTitle", QString(), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Photos on disk: each a plain colour of its own, so that the analysis has something to read.
KXFotoList photosIn(const QTemporaryDir& folder, int count)
{
    KXFotoList list;
    for (int i = 0; i < count; ++i) {
        // Every third photo is upright (120 x 160), the others lie flat (120 x 80), so the build
        // gets both formats.
        QImage image(120, i % 3 ? 80 : 160, QImage::Format_RGB32);
        // Spreads hue and brightness over the count: of 12 photos, number 3 gets hue 90 and value
        // 145.
        image.fill(QColor::fromHsv(i * 360 / count, 200, 120 + i * 100 / count));
        const QString path = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        image.save(path, "JPEG");
        list << KXFoto(path);
    }
    return list;
}

// The whole project as text, so that a comparison covers everything the saver writes and not just
// the page count.
QString projectFile(const KXModel& product)
{
    return KXModelSaver::toDocument(product).toString();
}

struct UndoCase
{
    const char* name;
    // When set, a build to 26 pages runs before the snapshot, so the build under test is the
    // book's second.
    bool rebuild;
};

class UndoingTheBuild : public BookBuilding, public ::testing::WithParamInterface<UndoCase>
{
};

TEST_P(UndoingTheBuild, UndoGivesTheProjectFileBeforeAndRedoTheBuiltOne)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    const QTemporaryDir folder;
    book()->addFotos(photosIn(folder, 12));
    if (GetParam().rebuild)
        assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 26), true);
    // Taken after the photos were added and after any earlier build: undo has to lead back to
    // exactly this state.
    const QString before = projectFile(*product);
    const int pagesBefore = book()->pageCount();
    const int stepsBefore = product->undoController()->steps();

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);
    const QString built = projectFile(*product);
    ASSERT_NE(built, before);
    // The first build names the book in steps of their own, after the book's.
    const int steps = product->undoController()->steps() - stepsBefore;
    // A first build takes several steps because of the title; a rebuild finds the book named and
    // must not add more than one.
    ASSERT_EQ(steps > 1, !GetParam().rebuild);

    // Undoes as many steps as the build added, no more, so the earlier build of the rebuild case
    // stays.
    for (int i = 0; i < steps; ++i)
        product->undoController()->undo();
    EXPECT_EQ(projectFile(*product), before);
    EXPECT_EQ(book()->pageCount(), pagesBefore);
    for (int i = 0; i < steps; ++i)
        product->undoController()->redo();
    EXPECT_EQ(projectFile(*product), built);
    EXPECT_EQ(book()->pageCount(), 30);
}

INSTANTIATE_TEST_SUITE_P(Table, UndoingTheBuild,
                         ::testing::Values(UndoCase{"FirstBuild", false}, UndoCase{"Rebuild", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookBuilding, WaitsForTheAnalysesUnderACountingProgressAndACancelBuildsFromWhatIsKnown)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->setBookTitle(QStringLiteral("Unser Sommer"), true);
    const QTemporaryDir folder;
    const KXFotoList photos = photosIn(folder, 24);
    KXPhotoAnalysisCache* cache = KXPhotoAnalysisCache::instance();
    // Every analysis waits at the gate: once the dialog is up, one goes through, then the user cancels.
    std::atomic<bool> gated{true};
    // Starts without permits, so each analysis blocks until the test releases one.
    QSemaphore gate;
    cache->setAnalyser([&](const QString& path) {
        if (gated)
            gate.acquire();
        return KXPhotoAnalyser::analyse(path);
    });
    QString shown;
    bool released = false;
    // Plays the user while buildBook() waits below: its ticks are handled by the event loop that
    // runs under the progress dialog. The first tick that finds the dialog lets one analysis
    // through; a later one, seeing the value at 1, notes the text and clicks the dialog's button.
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QProgressDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("photoAnalysisProgress"))
                dialog = qobject_cast<QProgressDialog*>(window);
        }
        if (!dialog)
            return;
        if (!released) {
            released = true;
            gate.release();
        } else if (dialog->value() == 1) {
            shown = dialog->labelText();
            dialog->findChild<QPushButton*>()->click();
            user.stop();
        }
    });
    user.start();
    book()->addFotos(photos);

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    EXPECT_EQ(shown, KXPhotoAnalysisWait::progressText(1, photos.size()));
    EXPECT_EQ(shown, QStringLiteral("Fotos werden analysiert: 1 von 24"));
    EXPECT_EQ(book()->pageCount(), 30);
    EXPECT_EQ(buildsShown(), 1);
    EXPECT_FALSE(assistant()->isBuildingBook());
    // The order matters: with the gate switched off first, analyses that start from now on pass
    // freely, and the 24 permits are enough for those already blocked. Otherwise waitForPending()
    // could wait for an analysis that never gets a permit.
    gated = false;
    gate.release(photos.size());
    cache->waitForPending();
    QStringList paths;
    for (const KXFoto& photo : photos)
        paths << photo.path();
    // The cancel must have left some photos without an analysis, or the next build would have
    // nothing to wait for.
    EXPECT_GT(cache->countMissing(paths), 0);

    // The assistant goes on: the next build waits for all analyses.
    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 32), true);
    // The analyser set above refers to local variables of this test, so it has to be replaced
    // before they go.
    cache->setAnalyser(&KXPhotoAnalyser::analyse);
    EXPECT_EQ(cache->countMissing(paths), 0);
    EXPECT_EQ(book()->pageCount(), 32);
}

TEST_F(BookBuilding, AnAutomaticTitleNamesThePhotosFolderOnTheCover)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->addFotos(fotos(4));
    book()->setBookTitle(QString(), false);

    assistant()->buildBook(nullptr, false);

    // The fixture's photos lie in Sommer_am_See; the title shows the underscores as spaces.
    EXPECT_EQ(book()->bookTitle(), QStringLiteral("Sommer am See"));
}

TEST_F(BookBuilding, ACountAppliedDuringTheBuildIsBuiltOnceAfterwards)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->setBookTitle(QStringLiteral("Unser Sommer"), true);
    bool applied = false;
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&applied] {
        // The second build changes the count too and signals again; the flag, set before the call,
        // keeps the count from being applied a second time.
        if (applied)
            return;
        applied = true;
        assistant()->onUserPageCountApply(40);
    });

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);

    // Both builds are over when buildBook() returns, first 30 pages, then 40; no event loop has to
    // run in between.
    EXPECT_EQ(book()->pageCount(), 40);
    EXPECT_EQ(buildsShown(), 2);
    EXPECT_FALSE(assistant()->isBuildingBook());
}

TEST_F(BookBuilding, AnotherBuildAskedForDuringTheBuildStartsAfterIt)
{
    assistant()->setRunning(true);
    raise(PAGE_COUNT_TAB);
    book()->setBookTitle(QStringLiteral("Unser Sommer"), true);
    // -1 means not asked yet; afterwards it holds the builds shown at that moment, 1 if the
    // request came during the first build.
    int buildsWhenMapAsked = -1;
    QObject probe;
    QObject::connect(book(), &KXFotiliModel::pageCountChanged, &probe, [&buildsWhenMapAsked] {
        if (buildsWhenMapAsked >= 0)
            return;
        buildsWhenMapAsked = buildsShown();
        assistant()->onUserAddLocrMapChange(true);
    });

    assistant()->buildBook(new KXUndoCommandSetPageCount(book(), 30), true);
    EXPECT_EQ(buildsShown(), 1);
    EXPECT_FALSE(book()->addMap());

    // Unlike an applied page count, the map request is carried out only after buildBook() has
    // returned, so the test lets events run until it shows.
    QTRY_VERIFY(book()->addMap());
    EXPECT_EQ(buildsWhenMapAsked, 1);
    EXPECT_EQ(buildsShown(), 2);
}

TEST_F(BookBuilding, WithoutARunningAssistantTheCommandIsDeletedAndNothingBuilt)
{
    bool deleted = false;
    const int stepsBefore = undoSteps();

    // buildBook() takes over the command even when it refuses to build; the probe shows that it is
    // not leaked.
    assistant()->buildBook(new ProbeCommand(&deleted), true);

    EXPECT_TRUE(deleted);
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_EQ(buildsShown(), 0);
}

// ---- proposals

TEST_F(BookBuilding, AProposalWithoutFoldersAddsNothingYetAppliesTheStyleAndLeaves)
{
    assistant()->setRunning(true);
    // Both spies have to listen before the proposal is made, as its signals and log lines come
    // during the call.
    QSignalSpy left(assistant(), &KXAutoBookController::assistantLeft);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    const int enteredBefore = KXOrderDeadlineController::instance()->enterEditorCalls();

    assistant()->createProposal(KXAutoBookProposalConfig());

    EXPECT_TRUE(book()->fotos().isEmpty());
    EXPECT_FALSE(assistant()->isAssistantRunning());
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(KXOrderDeadlineController::instance()->enterEditorCalls(), enteredBefore + 1);
    QStringList lines;
    for (const QList<QVariant>& line : logged)
        lines << line.first().toString();
    // Exactly one style line is expected; on failure the whole log is printed.
    EXPECT_TRUE(lines.filter(QStringLiteral("FBA ACTION:setdesignstyle")).size() == 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("FBA ACTION:leaveAssistant REASON:proposalAccepted VALUE:1")).size(), 1);
}
