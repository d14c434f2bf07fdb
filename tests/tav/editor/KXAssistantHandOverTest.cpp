/*
 * Checks how the editor hands over to the book assistant and takes control back, along with the
 * tours, help actions and context menu around it. The fixture starts the assistant's state
 * machine, puts the storyboard at 8, clears the main window's flag and the help, and notes how
 * many tours have started so far. Tests then start the assistant from the editor or from the split
 * page, leave it, and compare this state and the signals sent. A start from the editor makes the
 * next tour be skipped; one from the split page does not.
 */
#include "KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaFoto.h"
#include "KXAutoBookController.h"
#include "KXBackgroundController.h"
#include "KXEditorSettings.h"
#include "KXMainWindowHandle.h"
#include "KXProactiveHelpController.h"
#include "KXProgramModeID.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
const int CARD_ARTICLE = 9404;
const int SURROUNDING_3D = 501;

QAction* action(int type)
{
    return KXActionRegistry::instance()->action(type);
}
}

// The book assistant taken over from the editor and given back: undo
// history, the 3D surrounding, the storyboard, the main window's flag and
// the tour that follows.
class KXAssistantHandOverTest : public KXEditorAreaFixture
{
protected:
    static void SetUpTestSuite()
    {
        KXEditorAreaFixture::SetUpTestSuite();
        // The card is the product that is not a photo book; tests switch to it by giving the
        // product this article number.
        KXArticleCatalogue::instance()->add(KXArticle(CARD_ARTICLE, QStringLiteral("Karte"), KXArticleClass(4), 1));
    }

    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        // As in the program: the assistant's state machine runs (started
        // once) and the editor is the current mode.
        KXAutoBookController* assistant = editor->autoBookController();
        assistant->run();
        // The state machine gets going only when events are processed, so this has to happen
        // before the mode change is reported to it.
        QCoreApplication::processEvents();
        assistant->onProgramModeChange(KXProgramModeEditor);
        KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(8));
        KXMainWindowHandle::setAssistantIsRunning(false);
        help()->resetPendingAdvicesAndClose();
        // The count of started tours runs on across tests, so its value is noted here and
        // toursSinceSetUp() works with the difference.
        startedTours = help()->scenariosStarted();
    }

    void TearDown() override
    {
        // Leaving can itself start a tour, so the help is closed after this and not before.
        editor->leaveAssistant();
        help()->resetPendingAdvicesAndClose();
        KXMainWindowHandle::setAssistantIsRunning(false);
        KXEditorAreaFixture::TearDown();
    }

    static KXProactiveHelpController* help() { return KXProactiveHelpController::instance(); }
    bool running() const { return editor->isAssistantRunning(); }
    int toursSinceSetUp() const { return help()->scenariosStarted() - startedTours; }
    // One undoable change of the product.
    void change() { editor->spotColorSelected(KXSpotColor()); }
    int storyboard() const { return int(KXEditorSettings::instance()->storyboardLocation().value()); }

    int startedTours = 0;
};

// How the assistant is started, and what must hold afterwards.
struct AssistantStart
{
    const char* name;
    bool fromSplitPage;
    bool photoBook;
    bool alreadyRunning;
    bool starts;
    bool skipsTour;
};

class KXAssistantStartTest : public KXAssistantHandOverTest, public ::testing::WithParamInterface<AssistantStart>
{
};

TEST_P(KXAssistantStartTest, StartChangesStateOnlyWhenTheAssistantAccepts)
{
    const AssistantStart& start = GetParam();
    if (!start.photoBook)
        product->setArticleId(CARD_ARTICLE);
    if (start.alreadyRunning) {
        // Sets the state on the assistant directly, past the editor, which is why the main
        // window's flag is expected to stay false. The storyboard is put back to 8 so that a
        // refused start can be seen to leave it alone.
        editor->autoBookController()->setRunning(true);
        KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(8));
    }
    QSignalSpy invokedFromEditor(editor->autoBookController(), &KXAutoBookController::invokedFromEditorNewProposal);
    QSignalSpy invokedFromSplitPage(editor->autoBookController(), &KXAutoBookController::invokedFromSplitPage);

    if (start.fromSplitPage)
        editor->startAssistantFromSplitPage(KXDesignElementID(QStringLiteral("style-1")));
    else
        editor->startAssistantFromEditor();

    EXPECT_EQ(running(), start.starts || start.alreadyRunning);
    EXPECT_EQ(KXMainWindowHandle::isAssistantRunning(), start.starts);
    // An accepted start moves the storyboard from the fixture's 8 to 4. Both entry points must do
    // so, and each must send its own signal only.
    EXPECT_EQ(storyboard(), start.starts ? 4 : 8);
    EXPECT_EQ(editor->skipsNextTour(), start.skipsTour);
    EXPECT_EQ(invokedFromEditor.count(), start.starts && !start.fromSplitPage ? 1 : 0);
    EXPECT_EQ(invokedFromSplitPage.count(), start.starts && start.fromSplitPage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, KXAssistantStartTest,
    ::testing::Values(AssistantStart{"FromEditor", false, true, false, true, true},
                      AssistantStart{"FromSplitPage", true, true, false, true, false}),
    [](const ::testing::TestParamInfo<AssistantStart>& info) { return std::string(info.param.name); });

TEST_F(KXAssistantHandOverTest, StartAndStopBothEmptyTheUndoStackAndCheckThe3DSurrounding)
{
    // Both rounds share one test because leaving needs the assistant that the first round left
    // running. Each round makes a new undo step, unchecks the action and creates a new spy, so the
    // emptied stack, the checked action and the single announcement belong to that round.
    for (bool starting : {true, false}) {
        SCOPED_TRACE(starting ? "start" : "stop");
        change();
        ASSERT_EQ(undoSteps(), 1);
        action(SURROUNDING_3D)->setChecked(false);
        QSignalSpy announced(editor, &KXPhotoFunController::assistantIsRunning);

        if (starting)
            editor->startAssistantFromEditor();
        else
            editor->leaveAssistant();

        EXPECT_EQ(running(), starting);
        EXPECT_EQ(undoSteps(), 0);
        EXPECT_TRUE(action(SURROUNDING_3D)->isChecked());
        ASSERT_EQ(announced.count(), 1);
        EXPECT_EQ(announced.first().first().toBool(), starting);
    }
    EXPECT_FALSE(KXMainWindowHandle::isAssistantRunning());
}

// Where the assistant came from, and whether the tour follows its end.
struct TourAfterAssistant
{
    const char* name;
    bool fromSplitPage;
    int tours;
};

class KXTourAfterAssistantTest : public KXAssistantHandOverTest,
                                 public ::testing::WithParamInterface<TourAfterAssistant>
{
};

// After a start from the editor the skip is still set, so leaving uses it up without a tour and
// the explicit request starts the first. From the split page nothing is skipped, so leaving starts
// one and the request a second.
TEST_P(KXTourAfterAssistantTest, LeavingStartsTheTourUnlessTheEditorStartedTheAssistant)
{
    const TourAfterAssistant& run = GetParam();
    if (run.fromSplitPage)
        editor->startAssistantFromSplitPage(KXDesignElementID());
    else
        editor->startAssistantFromEditor();
    ASSERT_TRUE(running());

    editor->leaveAssistant();

    EXPECT_FALSE(running());
    EXPECT_EQ(toursSinceSetUp(), run.tours);
    EXPECT_FALSE(editor->skipsNextTour());
    // The tour is skipped once only.
    editor->showTakeATour();
    EXPECT_EQ(toursSinceSetUp(), run.tours + 1);
}

INSTANTIATE_TEST_SUITE_P(Leaving, KXTourAfterAssistantTest,
                         ::testing::Values(TourAfterAssistant{"FromEditor", false, 0},
                                           TourAfterAssistant{"FromSplitPage", true, 1}),
                         [](const ::testing::TestParamInfo<TourAfterAssistant>& info) {
                             return std::string(info.param.name);
                         });

// Asking for a tour while the assistant runs starts none but clears the skip, so leaving
// afterwards does start one. Hiding it for the editor mode lets it go on; the change to the start
// page ends it.
TEST_F(KXAssistantHandOverTest, TourWhileTheAssistantRunsOnlyClearsTheSkipAndLeavesInOtherModes)
{
    editor->startAssistantFromEditor();
    ASSERT_TRUE(editor->skipsNextTour());
    editor->showTakeATour();
    EXPECT_FALSE(editor->skipsNextTour());
    EXPECT_EQ(toursSinceSetUp(), 0);

    editor->leaveAssistant();
    ASSERT_EQ(help()->runningScenario(), 1);
    editor->hideTakeATour(KXProgramModeEditor);
    EXPECT_EQ(help()->runningScenario(), 1);
    editor->hideTakeATour(KXProgramModeStartPage);
    EXPECT_EQ(help()->runningScenario(), 0);
}

TEST_F(KXAssistantHandOverTest, AssistantActionsStartAndLeaveFromTheEditor)
{
    QAction* start = action(41);
    QAction* leave = action(43);
    // QAction::trigger() does nothing on a disabled action, so the enabled state is asserted
    // before either one is triggered.
    ASSERT_TRUE(start->isEnabled());
    ASSERT_TRUE(leave->isEnabled());
    EXPECT_EQ(start->text(), QStringLiteral("Fotobuch-Assistent"));
    EXPECT_EQ(leave->text(), QStringLiteral("Assistent verlassen"));

    start->trigger();
    EXPECT_TRUE(running());
    leave->trigger();
    EXPECT_FALSE(running());
}

TEST_F(KXAssistantHandOverTest, AreaActionIsAnnouncedWithoutTriggeringOrChecking)
{
    QAction* performed = action(1175);
    QSignalSpy triggered(performed, &QAction::triggered);
    QSignalSpy changed(performed, &QAction::changed);

    // The signal must carry true while the action itself stays unchecked and reports no change, so
    // listeners hear of it without any state being switched.
    editor->onAreaActionPerformed();

    ASSERT_EQ(triggered.count(), 1);
    EXPECT_TRUE(triggered.first().first().toBool());
    EXPECT_FALSE(performed->isChecked());
    EXPECT_EQ(changed.count(), 0);
}

// Which help action a selected photo area asks for.
struct DecorationHelp
{
    const char* name;
    bool photoBook;
    bool filled;
    int action1178;
    int action1179;
};

class KXDecorationHelpTest : public KXAssistantHandOverTest, public ::testing::WithParamInterface<DecorationHelp>
{
};

// A filled photo area on a card asks for action 1178. An empty one asks for nothing, and neither
// does a filled one on a book without a style. Both spies are checked so that the wrong action
// cannot pass unseen.
TEST_P(KXDecorationHelpTest, OnlyFilledPhotoAreasAskForDecorationHelp)
{
    const DecorationHelp& help = GetParam();
    if (!help.photoBook)
        product->setArticleId(CARD_ARTICLE);
    KXAreaAbstract* photo = area(left, {0, 0, 400, 300}, KXAreaTypePhoto,
                                 help.filled ? QStringLiteral("/fotos/a.jpg") : QString());
    select({photo});
    QSignalSpy plain(action(1178), &QAction::triggered);
    QSignalSpy styled(action(1179), &QAction::triggered);

    editor->handleProactiveHelpForDecorations();

    EXPECT_EQ(plain.count(), help.action1178);
    EXPECT_EQ(styled.count(), help.action1179);
}

INSTANTIATE_TEST_SUITE_P(Selections, KXDecorationHelpTest,
                         ::testing::Values(DecorationHelp{"EmptyPhotoAreaOnCard", false, false, 0, 0},
                                           DecorationHelp{"FilledPhotoAreaOnCard", false, true, 1, 0},
                                           DecorationHelp{"FilledPhotoAreaOnUnstyledBook", true, true, 0, 0}),
                         [](const ::testing::TestParamInfo<DecorationHelp>& info) {
                             return std::string(info.param.name);
                         });

// The menu is answered (closed) at once; what counts is the clicked page
// the background actions see while it is open, and after.
class KXCanvasContextMenuTest : public KXAssistantHandOverTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(KXCanvasContextMenuTest, ClickedPageIsThePageUnderTheClickAndNullAfterwards)
{
    const bool onPage = GetParam();
    KXPage* seen = nullptr;
    bool asked = false;
    // Runs while the menu is open and notes the page at that moment, since it is null again once
    // the menu has closed. asked is needed because a null page is also the right result for a
    // click beside the pages.
    KXRequest::setAnswerer([&](const KXPrompt&) {
        asked = true;
        seen = editor->backgroundController()->currentlyClickedPage();
        return KXPromptAnswer::cancelled();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setWidget(editor->graphicsPagesView()->viewport());
    // The right page begins at x 1000 and so contains (1500, 500), while (-300, -300) lies outside
    // both pages.
    event.setScenePos(onPage ? QPointF(1500, 500) : QPointF(-300, -300));

    emit product->contextMenuRequested(&event);

    EXPECT_TRUE(asked);
    EXPECT_EQ(seen, onPage ? right : nullptr);
    EXPECT_EQ(editor->backgroundController()->currentlyClickedPage(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Clicks, KXCanvasContextMenuTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OnThePage" : "BesideThePages");
                         });

TEST_F(KXAssistantHandOverTest, ClickOnAFilledPhotoAreaAsksForDecorationHelp)
{
    product->setArticleId(CARD_ARTICLE);
    area(left, {100, 100, 400, 300}, KXAreaTypePhoto, QStringLiteral("/fotos/a.jpg"));
    KXGraphicsPagesView* canvas = editor->graphicsPagesView();
    canvas->resize(800, 500);
    canvas->setZoomFactor(100);
    canvas->rebuild();
    canvas->show();
    QCoreApplication::processEvents();
    QSignalSpy help(action(1178), &QAction::triggered);

    // The click goes through the viewport instead of calling the editor's method. The point is the
    // centre of the photo's frame, 100 + 200 and 100 + 150, and is mapped only after the canvas
    // has its zoom and has been rebuilt and shown.
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(QPointF(300, 250)));
    canvas->hide();

    EXPECT_EQ(help.count(), 1);
}
