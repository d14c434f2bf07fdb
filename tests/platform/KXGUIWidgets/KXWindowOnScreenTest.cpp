// Windows come back whole inside the screen's available area, title bar
// included: kept places from larger screens, frames above the top, and the
// window manager's own placement right after a window is shown.
#include "KXDialogBase.h"
#include "KXWindowOnScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
struct InsideCase
{
    const char* name;
    QRect client;
    QMargins decorations;
    QRect available;
    QRect expected;
};

void PrintTo(const InsideCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class WindowInside : public ::testing::TestWithParam<InsideCase>
{
};

// A title bar of 20 pixels and a border of 1, as a desktop frames windows.
const QMargins FRAME(1, 20, 1, 1);
const QRect SCREEN_1280(0, 0, 1280, 800);
} // namespace

TEST_P(WindowInside, FrameEndsWholeInsideTheArea)
{
    const InsideCase& c = GetParam();
    const QRect result = KXWindowOnScreen::inside(c.client, c.decorations, c.available);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(c.available.contains(result.marginsAdded(c.decorations)));
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowInside,
    ::testing::Values(
        InsideCase{"AlreadyInsideStays", QRect(100, 80, 800, 500), FRAME, SCREEN_1280, QRect(100, 80, 800, 500)},
        // The kept frame's top was -20: the title bar above the screen.
        InsideCase{"NegativeTopComesDown", QRect(0, 0, 1000, 600), FRAME, SCREEN_1280, QRect(1, 20, 1000, 600)},
        InsideCase{"NegativeTopAndLeft", QRect(-300, -50, 800, 500), FRAME, SCREEN_1280, QRect(1, 20, 800, 500)},
        // The screen's own size leaves no room for the frame: shrunk by it.
        InsideCase{"ScreenSizedWindowMakesRoomForItsTitleBar", QRect(0, 20, 1280, 800), FRAME, SCREEN_1280,
                   QRect(1, 20, 1278, 779)},
        InsideCase{"KeptOnALargerScreenFarRightAndBelow", QRect(2200, 1300, 1200, 700), FRAME, SCREEN_1280,
                   QRect(79, 99, 1200, 700)},
        InsideCase{"KeptOnALargerScreenAndLarger", QRect(100, 100, 2400, 1400), FRAME, SCREEN_1280,
                   QRect(1, 20, 1278, 779)},
        // The available area may begin elsewhere: a panel at the top, a
        // second screen left of the first.
        InsideCase{"BelowAPanelAtTheTop", QRect(50, 10, 800, 600), FRAME, QRect(0, 28, 1280, 772),
                   QRect(50, 48, 800, 600)},
        InsideCase{"OnAScreenLeftOfTheFirst", QRect(-2000, 100, 800, 600), FRAME, QRect(-1280, 0, 1280, 800),
                   QRect(-1279, 100, 800, 600)}),
    [](const ::testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

// The window manager places and frames a window a moment after it is shown;
// a place it gives outside the area is fitted again while the watch runs.
TEST(WindowKeptInside, APlaceOutsideGivenRightAfterTheShowIsFittedAgain)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(available.left() + 10, available.top() + 10, 300, 200);
    window.show();
    KXWindowOnScreen::keepInside(&window);
    window.move(available.left() - 80, available.top() - 60);
    QTRY_VERIFY(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.size(), QSize(300, 200));
    window.move(available.right() - 100, available.bottom() - 50);
    QTRY_VERIFY(available.contains(window.frameGeometry()));
}

TEST(WindowKeptInside, AMaximizedWindowIsLeftMaximized)
{
    QWidget window;
    window.showMaximized();
    KXWindowOnScreen::keepInside(&window);
    QTest::qWait(50);
    EXPECT_TRUE(window.isMaximized());
}

namespace {
struct PreferredCase
{
    const char* name;
    QSize minimum;
};

class PreferredGeometry : public ::testing::TestWithParam<PreferredCase>
{
};
} // namespace

// A dialog opened at its preferred geometry lies whole and centred in the
// screen's available area, also when its minimum size is above the size it
// would be given.
TEST_P(PreferredGeometry, LiesWholeAndCentredOnTheScreen)
{
    QWidget dialog;
    dialog.setMinimumSize(GetParam().minimum);
    KXDialogBase::resizeDialogToPreferredGeometry(&dialog);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(dialog.geometry())) << dialog.width() << "x" << dialog.height();
    EXPECT_LE((dialog.geometry().center() - available.center()).manhattanLength(), 2);
}

INSTANTIATE_TEST_SUITE_P(Minimums, PreferredGeometry,
                         ::testing::Values(PreferredCase{"Small", QSize(100, 100)},
                                           PreferredCase{"AsWideAsTheScreen", QSize(800, 515)}),
                         [](const auto& info) { return std::string(info.param.name); });
