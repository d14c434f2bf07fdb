/*
 * Tests when the window that advertises videos appears, what it logs and how it is switched off.
 * The fixture brings a real editor mode, an active main window and a suitable book together, since
 * the controller looks at this state. An answerer takes the place of the user: it accepts each
 * prompt, counts the info windows and passes on the wish not to see them again. Controller and
 * settings are shared objects, so they are reset around each test.
 */
#include "KXApplicationController.h"
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXGUISettings.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXInfoWindowVideoDialogOverview.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXPromptScript.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Photo book A4 portrait: the catalogue offers video add-ons for it.
const int BOOK_WITH_VIDEO_ADD_ONS = 1001;

// Takes the first argument of each recorded signal, which is the text of the line.
QStringList loggedLines(const QSignalSpy& spy)
{
    QStringList lines;
    for (const QList<QVariant>& line : spy)
        lines << line.at(0).toString();
    return lines;
}
}

// The editor mode is current with a book that can carry videos, the main
// window is active; the answerer counts the shown windows and may tick
// "don't show again".
class VideoInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The persistent setting and the controller are both reset, as either may still hold back
        // the window after an earlier test.
        KXGUISettings::instance()->setShowInfoWindowVideoDialog(true);
        KXInfoWindowVideoDialogController::deleteInstance();
        application->setMainWidgets(nullptr, &stack);
        // Both modes must exist before the switch below. The start page serves the test that
        // leaves the editor.
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(editor, KXProgramModeEditor).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
        editor->setModel(createPhotoBook(BOOK_WITH_VIDEO_ADD_ONS, 5));
        KXMainWindow* window = KXMainWindow::instance();
        window->show();
        QApplication::setActiveWindow(window);
        // Activation is up to the window system and takes time, so the test waits for it and stops
        // if it does not come.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The lambda captures the fixture, so it must not be called once the test is over;
        // TearDown resets the prompts before anything else.
        KXRequest::setAnswerer([this](const KXPrompt& prompt) {
            if (auto* overview = qobject_cast<KXInfoWindowVideoDialogOverview*>(prompt.dialog)) {
                ++shown;
                footerShown = overview->footerVisible();
                // The overview asks the opposite question, whether to show the window next time,
                // hence the negation.
                overview->setShowWindowInfoDialogNextTime(!dontShowAgain);
            }
            return KXPromptAnswer::acceptedDialog();
        });
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        KXMainWindow::instance()->hide();
        editor->setModel(nullptr);
        KXApplicationController::deleteInstance();
        KXInfoWindowVideoDialogController::deleteInstance();
        KXGUISettings::instance()->setShowInfoWindowVideoDialog(true);
    }
    KXInfoWindowVideoDialogController* controller() { return KXInfoWindowVideoDialogController::instance(); }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXApplicationController* application = KXApplicationController::instance();
    int shown = 0;
    bool footerShown = false;
    // To be set by a test before the window is shown, as the answerer reads it at that moment.
    bool dontShowAgain = false;
};

namespace {
struct PageChangeCase
{
    int previous;
    int current;
    bool shows;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. It makes a failing case readable as "7 -> 8".
void PrintTo(const PageChangeCase& c, std::ostream* os)
{
    *os << c.previous << " -> " << c.current;
}
}

class VideoInfoPageChange : public VideoInfo, public ::testing::WithParamInterface<PageChangeCase>
{
};

// The same change is reported twice, and the expected count of one window and one log line shows
// that the second report has no effect.
TEST_P(VideoInfoPageChange, OnlyRowSevenToEightShowsTheWindowOncePerRun)
{
    const PageChangeCase& c = GetParam();
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    controller()->checkOnPageChange(c.previous, c.current);
    controller()->checkOnPageChange(c.previous, c.current);
    EXPECT_EQ(shown, c.shows ? 1 : 0);
    EXPECT_EQ(loggedLines(logged), c.shows ? QStringList({"VDIOP"}) : QStringList());
    // The footer is required when the window was shown; for the other cases the second half makes
    // this true.
    EXPECT_TRUE(footerShown || !c.shows);
}

// Neither the way back nor a jump that merely starts at 7 or ends at 8 may show the window.
INSTANTIATE_TEST_SUITE_P(Rows, VideoInfoPageChange,
                         ::testing::Values(PageChangeCase{7, 8, true}, PageChangeCase{8, 7, false},
                                           PageChangeCase{7, 9, false}, PageChangeCase{6, 8, false}));

// A video already in the book makes the advertisement needless. The flag stays set, so this check
// does not use up the one showing.
TEST_F(VideoInfo, ABookWithAVideoLogsButShowsNothingAndKeepsTheFlag)
{
    setShownContent(pageNumbered(editor->model(), 1)->addArea(KXAreaTypePhoto), QStringLiteral("/videos/urlaub.mp4"));
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    controller()->checkAndDisplay();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(loggedLines(logged), QStringList({"VDIOV"}));
    EXPECT_TRUE(controller()->showFlag());
}

// Ticking the box adds a second log line after the one for the check itself.
TEST_F(VideoInfo, DontShowAgainIsLoggedAndPersisted)
{
    dontShowAgain = true;
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    controller()->checkAndDisplay();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(loggedLines(logged), QStringList({"VDIOV", "VDISN"}));
    // Reopens the store and loads the settings anew, so the value read below comes from what was
    // saved and not from memory.
    KXSettings::reopenStore();
    KXGUISettings::instance()->loadSettings();
    EXPECT_FALSE(KXGUISettings::instance()->showInfoWindowVideoDialog());
}

TEST_F(VideoInfo, NothingWhileDisabledOrOutsideTheEditorButTheAssistantAlwaysGetsIt)
{
    controller()->disable();
    controller()->checkAndDisplay();
    // Enabled again before the mode changes, so the second check can be held back by the mode
    // alone.
    controller()->enable();
    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    controller()->checkAndDisplay();
    EXPECT_EQ(shown, 0);
    // The assistant's call comes while the controller is disabled and the start page is current.
    // It still shows the window, but without the footer, without logging and without using up the
    // flag.
    controller()->disable();
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    controller()->displayForAssistant();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(footerShown);
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_TRUE(controller()->showFlag());
}

// Video add-ons are the photo books' own: the bundled calendars, cards and
// wall decor never advertise videos in a photo book.
TEST_F(VideoInfo, OnlyTheBundledPhotoBooksAdvertiseVideos)
{
    for (int article : {1001, 1002, 2001, 4201, 3001, 3201, 4001}) {
        // The window comes once per run, so count, controller and setting start afresh for each
        // article; otherwise the second book would show nothing.
        shown = 0;
        KXInfoWindowVideoDialogController::deleteInstance();
        KXGUISettings::instance()->setShowInfoWindowVideoDialog(true);
        editor->setModel(createPhotoBook(article, 2));
        controller()->checkAndDisplay();
        const bool book = article == 1001 || article == 1002;
        EXPECT_EQ(shown, book ? 1 : 0) << article;
    }
}
