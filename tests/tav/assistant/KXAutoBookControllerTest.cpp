/*
 * Drives the photo-book assistant's controller and checks how it moves between tabs, how it is
 * left and how it reacts to the user's choices. A test sets up a tab, photos or a queued prompt
 * answer, triggers the controller by a bar signal or a direct call, and then reads signal spies,
 * log lines, recorded prompts and the book's undo history. Spies must exist before the action they
 * count, and answers must be queued before the call that asks. The controller, the settings and
 * the logger are shared objects that outlive a test, so the fixtures put back what a test changed.
 */
#include "KXArticleCatalogue.h"
#include "KXAssistantWidgetsFixture.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookController.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookSettings.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookStateController.h"
#include "KXDesignStyle.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXOrderDeadlineController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXTabWidgetType.h"
#include "KXTestVideo.h"
#include "KXUndoController.h"
#include "KXVideo.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoCommand>
#include <gtest/gtest.h>

namespace {
// Used for the catalogue entry and again for the book made in SetUp; the two must agree.
const int AUTO_BOOK = 9461;

// The spy sees every line that reaches the shared logger, so only those starting with FBA are
// kept, in the order logged. The prefix covers both forms used here, "FBA ACTION:..." and "FBA:SCP
// ...".
QStringList assistantLines(const QSignalSpy& logged)
{
    QStringList lines;
    for (const QList<QVariant>& line : logged)
        if (line.at(0).toString().startsWith(QLatin1String("FBA")))
            lines << line.at(0).toString();
    return lines;
}

// Turns the recorded signals into plain numbers that compare directly with a case's list. Order
// and repeats are kept, so a tab raised twice fails an expectation of {11}.
QList<int> raisedTabs(const QSignalSpy& raised)
{
    QList<int> tabs;
    for (const QList<QVariant>& arguments : raised)
        tabs << arguments.at(0).value<KXTabWidgetType>().value();
    return tabs;
}

// The assistant on a photo book of three inner double pages.
class Assistant : public KXAssistantWidgetsFixture
{
protected:
    // The article goes into the catalogue before the assistant starts and before SetUp makes a
    // book with its number. The derived fixtures inherit this function and GoogleTest calls it
    // once per suite, so one program run can add the same article several times.
    static void SetUpTestSuite()
    {
        KXArticle book(AUTO_BOOK, QStringLiteral("Fotobuch"), KXArticleClass(1), 1);
        book.setPageCountOrganization(KXPageCountOrganization(KXIntRange(24, 96), 2));
        KXArticleCatalogue::instance()->add(book);
        startAssistant();
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = createPhotoBook(AUTO_BOOK, 3);
        editor()->setModel(product);
    }
    // The order matters: delayed work is waited for while the editor still has its book, and only
    // then is the assistant stopped and the model taken away. Otherwise a timer of this test could
    // fire without a book, or in the next test.
    void TearDown() override
    {
        waitUntilNothingIsScheduled();
        assistant()->setRunning(false);
        editor()->setModel(nullptr);
        // An object given to deleteLater goes only when its DeferredDelete event is delivered. The
        // null receiver means the events of all objects, so nothing waiting for deletion is
        // carried into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    KXModel* product = nullptr;
};
}

// ---- navigation

struct NavigationCase
{
    const char* name;
    // Raised before the button is pressed.
    int tab;
    // True emits the bar's nextClicked, false its prevClicked.
    bool next;
    // Expected tabs in order; an empty list means that no tab may be asked for.
    QList<int> raised;
    bool lastNext;
    QStringList logged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Navigation : public Assistant, public ::testing::WithParamInterface<NavigationCase>
{
};

TEST_P(Navigation, NextAndBackFollowTheLastRaisedTab)
{
    const NavigationCase& c = GetParam();
    // The starting tab is raised before the spies are made, so whatever that raise signals or logs
    // is not counted as an effect of the button.
    raise(c.tab);
    QSignalSpy raised(assistant(), &KXAutoBookController::pleaseRaiseTab);
    QSignalSpy lastNext(assistant(), &KXAutoBookController::lastNextClicked);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    if (c.next)
        emit bar->nextClicked();
    else
        emit bar->prevClicked();

    EXPECT_EQ(raisedTabs(raised), c.raised);
    EXPECT_EQ(lastNext.count(), c.lastNext ? 1 : 0);
    EXPECT_EQ(assistantLines(logged), c.logged);
}

// Next runs through 6, 11, 20 and 21, and back runs the same way in reverse. At the end, next on
// 21 raises no tab but emits lastNextClicked and logs "exit". Back on 6 and next on tab 3, which
// is not in the chain, must neither signal nor log.
INSTANTIATE_TEST_SUITE_P(
    Table, Navigation,
    ::testing::Values(
        NavigationCase{"NextOnFotos", 6, true, {11}, false, {"FBA ACTION:next VALUE:designstyles"}},
        NavigationCase{"NextOnStyles", 11, true, {20}, false, {"FBA ACTION:next VALUE:pagecount"}},
        NavigationCase{"NextOnPageCount", 20, true, {21}, false, {"FBA ACTION:next VALUE:maps"}},
        NavigationCase{"NextOnMapsLeaves", 21, true, {}, true, {"FBA ACTION:next VALUE:exit"}},
        NavigationCase{"NextOnAnotherTab", 3, true, {}, false, {}},
        NavigationCase{"BackOnStyles", 11, false, {6}, false, {"FBA ACTION:back VALUE:fotos"}},
        NavigationCase{"BackOnPageCount", 20, false, {11}, false, {"FBA ACTION:back VALUE:designstyles"}},
        NavigationCase{"BackOnMaps", 21, false, {20}, false, {"FBA ACTION:back VALUE:pagecount"}},
        NavigationCase{"BackOnFotosDoesNothing", 6, false, {}, false, {}}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

TEST_F(Assistant, RaisingATabOtherThanFotosLeavesTheFotosTabOnce300MsLater)
{
    assistant()->setRunning(true);
    QSignalSpy visibility(assistant(), &KXAutoBookController::fotosTabFotosVisibilityChanged);
    raise(6);
    ASSERT_EQ(visibility.count(), 1);
    // The wait of 600 ms is twice the delay in the test's name, so a late signal would still be
    // caught. QSignalSpy::wait returns false when the time runs out without one.
    EXPECT_FALSE(visibility.wait(600)) << "the photos tab schedules nothing";

    visibility.clear();
    raise(20);
    ASSERT_EQ(visibility.count(), 1) << "told at once that the photos are not shown";
    // The first signal came inside raise(20); wait answers only to a signal emitted after it is
    // called, so this one is the delayed leaving and brings the count from 1 to 2.
    ASSERT_TRUE(visibility.wait(600));
    EXPECT_EQ(visibility.count(), 2);
    EXPECT_FALSE(visibility.last().at(0).toBool());
    EXPECT_FALSE(visibility.wait(600)) << "one leaving per raise";
    raise(21);
    EXPECT_TRUE(assistant()->mapsTabVisited());
}

TEST_F(Assistant, TheNavigationBarShowsWhileRunningAndNotOnTheFotosTabWithTheDockOpen)
{
    raise(11);
    EXPECT_FALSE(bar->isVisibleTo(nullptr)) << "not running";
    assistant()->setRunning(true);
    raise(11);
    // isHidden looks at the bar's own hidden state, not at whether its window is on screen, so the
    // check works without a shown parent.
    EXPECT_EQ(bar->isHidden(), false);
    EXPECT_FALSE(central->isImagesScreenActive());
}

// ---- leaving

struct LeavingCase
{
    const char* name;
    // False queues a cancelled prompt, and dialogValue is then not used as an answer.
    bool answered;
    int dialogValue;
    bool left;
    // Expected number of cancelClicked signals.
    int cancelled;
    int leftForWelcomePage;
    bool quitConfirmed;
    // Whether the book can still undo the build made before the cancel.
    bool undoKept;
};

void PrintTo(const LeavingCase& c, std::ostream* os)
{
    *os << c.name;
}

class Leaving : public Assistant, public ::testing::WithParamInterface<LeavingCase>
{
protected:
    // The confirmation is kept in the controller, which outlives the test. The case that quits
    // leaves it true, so it is cleared here before the common clean-up.
    void TearDown() override
    {
        assistant()->setQuitUserConfirmed(false);
        Assistant::TearDown();
    }
};

// With nothing chosen there is nothing to lose, so no prompt may be recorded. The log still gets
// its line, with VALUE:1 for having left and 0 for both selections.
TEST_F(Leaving, WithoutFotosOrStyleTheAssistantIsLeftAtOnce)
{
    assistant()->setRunning(true);
    QSignalSpy left(assistant(), &KXAutoBookController::assistantLeft);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    editor()->leaveAssistant();

    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(assistant()->isAssistantRunning());
    EXPECT_EQ(assistantLines(logged), QStringList{"FBA ACTION:leaveAssistant REASON:cancelAssistant VALUE:1 "
                                                  "FOTOSSELECTED:0 STYLESELECTED:0"});
}

// With photos given to the assistant, cancelling asks; the dialog's values
// 1, 2 and 3 are the choices 0 (discard), 1 (keep the proposal) and 2 (quit).
class LeavingWithFotos : public Leaving
{
protected:
    void SetUp() override
    {
        Leaving::SetUp();
        // The tests use these photos only as a count: two entries give FOTOSSELECTED:2 in the log.
        fotos()->addFotos({KXFoto(QStringLiteral("/nowhere/a.jpg")), KXFoto(QStringLiteral("/nowhere/b.jpg"))});
        assistant()->setRunning(true);
        // Starts from an editor that is not shown, so that a later isEditorShown() can only come
        // from the choice made in the test.
        KXOrderDeadlineController::instance()->leaveEditor();
    }
    // The photo list belongs to the assistant and would keep its entries for later tests, one of
    // which asserts that it is empty.
    void TearDown() override
    {
        fotos()->removeFotos(fotos()->fotos());
        Leaving::TearDown();
    }
    static KXFotiliFotoListModel* fotos() { return assistant()->fotiliModel()->fotoListModel(); }
};

class LeavingChoices : public LeavingWithFotos
{
};

TEST_P(LeavingChoices, FollowTheUsersChoice)
{
    const LeavingCase& c = GetParam();
    // Has to be queued before onCancelClick, which asks during the call.
    KXRequest::queueAnswer(c.answered ? KXPromptAnswer::chose(c.dialogValue) : KXPromptAnswer::cancelled());
    QSignalSpy left(assistant(), &KXAutoBookController::assistantLeft);
    QSignalSpy cancelled(assistant(), &KXAutoBookController::cancelClicked);
    QSignalSpy welcome(assistant(), &KXAutoBookController::assistantLeftForWelcomePage);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    // A build of the proposal, as far as the book's history sees it.
    KXMacroListOfCommands build(product);
    // An empty command is enough, since only the presence of a step in the history matters. The
    // case without a choice expects canUndo() to be true, which also proves that this step got
    // there.
    build.add(new QUndoCommand());
    build.execute();

    assistant()->onCancelClick();

    EXPECT_EQ(product->undoController()->canUndo(), c.undoKept);
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(left.count(), c.left ? 1 : 0);
    EXPECT_EQ(cancelled.count(), c.cancelled);
    EXPECT_EQ(welcome.count(), c.leftForWelcomePage);
    EXPECT_EQ(assistant()->isQuitUserConfirmed(), c.quitConfirmed);
    // The editor is entered on discard, the case with one cancelClicked, and on keeping the
    // proposal, dialog value 2. Quitting (3) and making no choice (0) leave it not shown.
    EXPECT_EQ(KXOrderDeadlineController::instance()->isEditorShown(), c.cancelled == 1 || c.dialogValue == 2);
    // Only the last line is compared because a choice can log more than one: keeping the proposal
    // logs proposalAccepted first and ends with this cancelAssistant line.
    EXPECT_EQ(assistantLines(logged).last(),
              QStringLiteral("FBA ACTION:leaveAssistant REASON:cancelAssistant VALUE:%1 FOTOSSELECTED:2 "
                             "STYLESELECTED:0")
                  .arg(c.left ? 1 : 0));
}

// Each way out has its own trace: discarding emits cancelClicked, quitting emits
// assistantLeftForWelcomePage and confirms the quit, and keeping does neither. Without a choice
// nothing is emitted, VALUE is 0 and the undo step remains.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingChoices,
    // The book taken into the editor starts its own history: undoing the
    // assistant's builds would empty it.
    ::testing::Values(LeavingCase{"DiscardStaysInTheEditor", true, 1, true, 1, 0, false, false},
                      LeavingCase{"KeepTheProposal", true, 2, true, 0, 0, false, false},
                      LeavingCase{"QuitToTheWelcomePage", true, 3, true, 0, 1, true, false},
                      LeavingCase{"NoChoiceStays", false, 0, false, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

// Complements the table above, where keeping the proposal shows neither of the two counted
// signals: here it must emit nextClicked once and log the acceptance before anything else.
TEST_F(LeavingWithFotos, KeepingTheProposalLeavesThroughEditProposal)
{
    KXRequest::queueAnswer(KXPromptAnswer::chose(2));
    QSignalSpy next(assistant(), &KXAutoBookController::nextClicked);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    assistant()->onCancelClick();

    EXPECT_EQ(next.count(), 1);
    EXPECT_FALSE(assistant()->isAssistantRunning());
    EXPECT_EQ(assistantLines(logged).first(), QStringLiteral("FBA ACTION:leaveAssistant REASON:proposalAccepted "
                                                              "VALUE:1 FOTOSSELECTED:2 STYLESELECTED:0"));
}

// ---- choices

class Choices : public Assistant
{
protected:
    void SetUp() override
    {
        Assistant::SetUp();
        assistant()->fotiliModel()->setArticle(editor()->article());
        assistant()->setRunning(true);
    }
    // Steps in the book's own history; 0 is how these tests tell that nothing was built.
    int undoSteps() const { return product->undoController()->steps(); }
};

TEST_F(Choices, APageCountOnTheFotosTabIsLoggedAndBuildsNothing)
{
    KXFotiliModel* book = assistant()->fotiliModel();
    const int pages = book->pageCount();
    const KXPageCountOrganization organization = book->pageCountOrganization();
    // Picks a neighbouring count that stays in range: one step up, or one step down at the upper
    // end. With a step of 2 and a maximum of 96, 24 gives 26 and 96 gives 94.
    const int other = pages + organization.pageIncrement() <= organization.maxPages()
                          ? pages + organization.pageIncrement()
                          : pages - organization.pageIncrement();
    ASSERT_TRUE(book->isPageCountValid(other));
    raise(6);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    assistant()->onUserPageCountApply(pages);
    EXPECT_TRUE(assistantLines(logged).filter(QStringLiteral("SCP")).isEmpty()) << "the same count";

    assistant()->onUserPageCountApply(other);
    EXPECT_EQ(assistantLines(logged).filter(QStringLiteral("SCP")), QStringList{QStringLiteral("FBA:SCP %1").arg(other)});
    // The wish is logged with the new number, but on this tab the model keeps the old count and
    // the history stays empty.
    EXPECT_EQ(book->pageCount(), pages);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(Choices, TheMapOptionAlreadySetDoesNothing)
{
    raise(21);
    QSignalSpy wanted(assistant(), &KXAutoBookController::userWantsGeoMapInFotoBook);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    // Passing back the value just read makes this a change to the same state, whichever default
    // the option has.
    assistant()->onUserAddLocrMapChange(assistant()->fotiliModel()->addMap());

    EXPECT_EQ(wanted.count(), 0);
    EXPECT_TRUE(assistantLines(logged).isEmpty());
    EXPECT_EQ(undoSteps(), 0);
}

// With no photos at all, an empty selection is both none and all of them, 0 of 0. The controller
// must report it as none, and only as that.
TEST_F(Choices, AnEmptySelectionIsNoneEvenOfAnEmptyList)
{
    QSignalSpy none(assistant(), &KXAutoBookController::noFotosSelected);
    QSignalSpy all(assistant(), &KXAutoBookController::allFotosSelected);
    ASSERT_EQ(assistant()->fotiliModel()->fotoListModel()->photoAndVideoCount(), 0);

    assistant()->onFotoSelectionChange(KXFotoList());

    EXPECT_EQ(none.count(), 1);
    EXPECT_EQ(all.count(), 0);
}

// The same call gives different results by tab: ignored on 6, pending on 11. Tab 6 comes first,
// because a mark already set could hide that the call did nothing.
TEST_F(Choices, WithoutStyleAndChosenPhotosTheFotosTabNeedsNoRebuild)
{
    raise(6);
    assistant()->markToRebuildBook();
    EXPECT_FALSE(assistant()->isRebuildPending());
    raise(11);
    assistant()->markToRebuildBook();
    EXPECT_TRUE(assistant()->isRebuildPending());
}

TEST_F(Choices, AnEmptyTitleOfTheUserIsNotKeptAsTheUsersOwn)
{
    KXFotiliModel* book = assistant()->fotiliModel();
    // The second argument marks the title as the user's own, so the flag is set beforehand and the
    // test can see it being cleared.
    book->setBookTitle(QStringLiteral("Sommer"), true);

    assistant()->onUserBookTitleChange(QString());

    EXPECT_TRUE(book->bookTitle().isEmpty());
    EXPECT_FALSE(book->userHasChangedBookTitle());
}

// Videos too long for the transfer are named whenever the photo list reports
// them; a check of the chosen videos names them only while videos go into
// the book as QR codes.
TEST_F(Choices, TooLongVideosAreNamedWhenReportedAndWhenCheckedOnlyWithQrCodes)
{
    QTemporaryDir folder;
    // The cast drops a fraction and the added second lifts the length above the limit again: a
    // limit of 60.5 would give 61.
    const QString tooLong =
        KXTestVideo::make(QDir(folder.path()), QStringLiteral("lang.mp4"), int(KXVideo::MAX_TRANSFER_SECONDS) + 1);
    ASSERT_FALSE(tooLong.isEmpty()) << "ffmpeg made no video";
    const KXFotoList videos{KXFoto(tooLong)};
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    // The setting is shared with the other tests, so its value is remembered and put back after
    // the loop.
    const bool before = settings->useQrCodes();
    struct VideoCase
    {
        bool qrCodes;
        bool reportedByTheList;
        bool named;
    };
    // Read as QR codes, reported, named. A report by the list names the video with either setting;
    // a mere check names it only with QR codes on.
    const VideoCase cases[] = {{false, true, true}, {true, true, true}, {false, false, false}, {true, false, true}};
    for (const VideoCase& c : cases) {
        settings->setUseQrCodes(c.qrCodes);
        // Prompts add up over the passes of the loop; without this a later case would count the
        // earlier ones too.
        KXRequest::clearRecording();
        if (c.reportedByTheList)
            assistant()->onThereAreVideosNonSuitableForTransfer(videos);
        else
            assistant()->onCheckVideos(videos);
        int named = 0;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            named += prompt.details.contains(QStringLiteral("lang.mp4")) ? 1 : 0;
        EXPECT_EQ(named, c.named ? 1 : 0) << "QR codes " << c.qrCodes << ", reported " << c.reportedByTheList;
    }
    settings->setUseQrCodes(before);
}
