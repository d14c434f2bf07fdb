// The order wizard on screens of the sizes people use: it stays whole inside
// the available area when a screen makes it grow, and "Jetzt kaufen" is
// never cut.
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderWizardScreenOrderSummary.h"
#include "KXWindowOnScreen.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

// One placement to compute, as plain rectangles: the client area before growing, the frame around
// it, the client size asked for, and the area to stay in. An invalid available area stands for no
// limit.
struct PlacementCase
{
    const char* name;
    QRect client;
    // Widths the frame adds outside the client area, in the order left, top, right, bottom; {} is
    // a window without a frame.
    QMargins decorations;
    QSize wanted;
    QRect available;
    // The client area after growing, without the frame. The test adds the frame itself before it
    // checks the limits.
    QRect expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failing cases are then reported by name and not as raw bytes.
void PrintTo(const PlacementCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class WindowPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

} // namespace

TEST_P(WindowPlacement, GrowsInsideTheAvailableArea)
{
    const PlacementCase& c = GetParam();
    const QRect result = KXWindowOnScreen::grown(c.client, c.decorations, c.wanted, c.available);
    EXPECT_EQ(result, c.expected);
    // QRect() is invalid and contains nothing, so the case without a screen is held to its
    // expected rectangle alone.
    if (c.available.isValid()) {
        EXPECT_TRUE(c.available.contains(result.marginsAdded(c.decorations)));
    }
}

// CentredAt1280MovesBackLeftAndUp: 240 + 1100 = 1340 is 60 past 1280, so x becomes 180; 136 + 700
// = 836 is 36 past 800, so y becomes 100. With the frame of FrameCountsToo the right edge takes 2
// more and the bottom 2 more, hence 178 and 98. TaskBarAtTheTop moves down from y 10 to 40, where
// the area begins. The names become parts of test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(
        PlacementCase{"StaysWhereItFits", QRect(10, 10, 800, 528), {}, QSize(1100, 700), QRect(0, 0, 1280, 800),
                      QRect(10, 10, 1100, 700)},
        PlacementCase{"CentredAt1280MovesBackLeftAndUp", QRect(240, 136, 800, 528), {}, QSize(1100, 700),
                      QRect(0, 0, 1280, 800), QRect(180, 100, 1100, 700)},
        PlacementCase{"FrameCountsToo", QRect(240, 136, 800, 528), QMargins(2, 30, 2, 2), QSize(1100, 700),
                      QRect(0, 0, 1280, 800), QRect(178, 98, 1100, 700)},
        PlacementCase{"TaskBarAtTheTop", QRect(100, 10, 800, 528), {}, QSize(1100, 700), QRect(0, 40, 1440, 860),
                      QRect(100, 40, 1100, 700)},
        PlacementCase{"NeverLargerThanTheArea", QRect(0, 0, 800, 528), {}, QSize(1100, 700), QRect(0, 0, 1024, 600),
                      QRect(0, 0, 1024, 600)},
        PlacementCase{"NeverSmallerThanBefore", QRect(50, 50, 1200, 750), {}, QSize(1100, 700),
                      QRect(0, 0, 1440, 900), QRect(50, 50, 1200, 750)},
        PlacementCase{"NoScreenNoLimit", QRect(240, 136, 800, 528), {}, QSize(1100, 700), QRect(),
                      QRect(240, 136, 1100, 700)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

namespace {

// The available area need not start at 0, 0: a panel at the top shifts it down.
struct ScreenCase
{
    const char* name;
    QRect available;
};

void PrintTo(const ScreenCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// Opens the wizard directly on the order check, already grown and laid out, so that a test can
// read its geometry at once.
class OrderCheckOnScreen : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base has to be called here, before
        // the cart and the wizard are made.
        WizardAgainstLoopbackServer::SetUp();
        // A cart of two groups with long product names.
        cart.add(1001);
        cart.add(2001, 2);
        cart.add(9201);
        cart.add(5001, 3);
        createWizard(0, 1);
        // Set before the first show, so that the limits come from the test case and not from the
        // screen of the machine running the test.
        wizard->setAvailableGeometry(GetParam().available);
        // Centred as a dialog over the main window before the check grows it.
        const QRect area = GetParam().available;
        // 400 and 264 are half of 800 and 528. For 1280x800, QRect::center() is (639, 399),
        // because the right edge is 1279, and the wizard starts at (239, 135).
        wizard->setGeometry(QRect(area.center() - QPoint(400, 264), QSize(800, 528)));
        wizard->show();
        // static_cast checks nothing at run time, so the class name searched for and the type cast
        // to have to be changed together.
        screen = static_cast<KXOrderWizardScreenOrderSummary*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenOrderSummary")));
        wizard->showPage(screen->widget());
        screen->atShow();
        // Showing and resizing leave layout work in the event queue; without this turn the tests
        // would read old geometry.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp ended in a fatal failure, and the pointer may still be
        // null then.
        if (wizard)
            wizard->hide();
        WizardAgainstLoopbackServer::TearDown();
    }
    QPushButton* buyButton() const
    {
        // Searches by text among all buttons of the wizard. isVisible() is false for a button on a
        // page that is not shown, so hidden pages cannot supply a match; without a match the
        // result is null.
        for (QPushButton* button : wizard->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == QStringLiteral("Jetzt kaufen"))
                return button;
        }
        return nullptr;
    }

    KXCartFixture cart;
    // Found through the wizard and not owned here, so it must not be used once the wizard is gone.
    KXOrderWizardScreenOrderSummary* screen = nullptr;
};

} // namespace

TEST_P(OrderCheckOnScreen, TheWizardLiesInsideTheScreenAndBuyIsWhole)
{
    const QRect area = GetParam().available;
    EXPECT_TRUE(area.contains(wizard->frameGeometry())) << wizard->frameGeometry().x() << ","
                                                          << wizard->frameGeometry().y() << " "
                                                          << wizard->frameGeometry().width() << "x"
                                                          << wizard->frameGeometry().height();
    EXPECT_GE(wizard->width(), 1100);
    QPushButton* buy = buyButton();
    ASSERT_NE(buy, nullptr);
    // A button narrower than its size hint would cut its text even while it lies fully inside the
    // wizard, so both are checked.
    EXPECT_GE(buy->width(), buy->sizeHint().width());
    // A widget's position is relative to its parent; mapTo brings the button's corner into the
    // wizard's coordinates, in which rect() starts at 0, 0.
    const QRect inWizard(buy->mapTo(wizard.get(), QPoint(0, 0)), buy->size());
    EXPECT_TRUE(wizard->rect().contains(inWizard));
    auto* table = screen->widget()->findChild<QScrollArea*>();
    ASSERT_NE(table, nullptr);
    // On failure the message shows the width the content needs beside the width the viewport has.
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible())
        << table->widget()->minimumSizeHint().width() << " in " << table->viewport()->width();
}

TEST_P(OrderCheckOnScreen, MovingOutIsTakenBack)
{
    const QRect area = GetParam().available;
    // On 1280x800 the corner goes to (1079, 599), which would leave at least 899 of the wizard's
    // 1100 or more columns outside.
    wizard->move(area.right() - 200, area.bottom() - 200);
    // Asks for a larger size as well, so the wizard has to cope with a move and a resize together
    // before its frame is checked.
    wizard->resize(wizard->size() + QSize(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(wizard->frameGeometry()));
}

// Every screen of the online path, shown in the order a customer meets them
// from the dialog's first size on: the wizard stays inside the area and no
// page scrolls sideways (the shipment choice once needed a sideways bar
// before the check made the wizard large).
TEST_P(OrderCheckOnScreen, EveryScreenOfThePathFits)
{
    const QRect area = GetParam().available;
    // SetUp has already shown the order check, which makes the wizard grow, so the first size is
    // put back before the walk begins.
    wizard->setGeometry(QRect(area.center() - QPoint(400, 264), QSize(800, 528)));
    for (const char* name : {"KXOrderWizardScreenLogin", "KXOrderWizardScreenBillingAddress",
                             "KXOrderWizardScreenPayment",
                             "KXOrderWizardScreenShipmentMethod", "KXOrderWizardScreenOrderSummary",
                             "KXOrderWizardScreenNetFinal"}) {
        KXOrderWizardScreen* shown = screenNamed(wizard.get(), QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        wizard->showPage(shown->widget());
        // A screen on a scroll area is that area itself.
        QList<QScrollArea*> views = shown->widget()->findChildren<QScrollArea*>();
        // findChildren looks at descendants and leaves out the widget it is called on, so a page
        // that is a scroll area has to be added by hand.
        if (auto* itself = qobject_cast<QScrollArea*>(shown->widget()))
            views.prepend(itself);
        // Growing and laying out again take a few turns of the event loop.
        QTest::qWaitFor(
            [&] {
                // The result of the wait is not used: after 2000 ms at most, the checks below test
                // the same condition view by view and name the screen that fails.
                return std::none_of(views.begin(), views.end(), [](const QScrollArea* view) {
                    return view->isVisible() && view->horizontalScrollBar()->isVisible();
                });
            },
            2000);
        EXPECT_TRUE(area.contains(wizard->frameGeometry())) << name;
        for (const QScrollArea* view : views) {
            if (view->isVisible())
                EXPECT_FALSE(view->horizontalScrollBar()->isVisible())
                    << name << ": " << view->widget()->minimumSizeHint().width() << " in "
                    << view->viewport()->width();
        }
    }
}

namespace {
// Leaves creating and showing the wizard to the test, which has to see the very first size;
// OrderCheckOnScreen would have shown the largest page already.
class OneSizeOnScreen : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    void TearDown() override
    {
        if (wizard)
            wizard->hide();
        WizardAgainstLoopbackServer::TearDown();
    }
    KXCartFixture cart;
};
}

// From its first show to the order check the wizard keeps one size: the
// size of its largest step, inside the area; no step makes it grow.
TEST_P(OneSizeOnScreen, TheWizardKeepsOneSizeThroughTheSteps)
{
    cart.add(1001);
    cart.add(2001, 2);
    createWizard(0, 1);
    const QRect area = GetParam().available;
    wizard->setAvailableGeometry(area);
    wizard->show();
    QApplication::processEvents();
    // Taken after the first show and before any page is chosen; each later step is compared with
    // this size exactly.
    const QSize oneSize = wizard->size();
    EXPECT_GE(oneSize.width(), 1100);
    EXPECT_TRUE(area.contains(wizard->frameGeometry()));
    for (const char* name : {"KXOrderWizardScreenLogin", "KXOrderWizardScreenBillingAddress",
                             "KXOrderWizardScreenPayment", "KXOrderWizardScreenShipmentMethod",
                             "KXOrderWizardScreenOrderSummary", "KXOrderWizardScreenNetFinal"}) {
        KXOrderWizardScreen* shown = screenNamed(wizard.get(), QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        wizard->showPage(shown->widget());
        QApplication::processEvents();
        EXPECT_EQ(wizard->size(), oneSize) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OneSizeOnScreen,
                         ::testing::Values(ScreenCase{"At1280x800", QRect(0, 0, 1280, 800)},
                                           ScreenCase{"At1440x900", QRect(0, 0, 1440, 900)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The third area has its top at y 32, so a wizard placed at y 0 would fit the first case but fail
// here.
INSTANTIATE_TEST_SUITE_P(Sizes, OrderCheckOnScreen,
                         ::testing::Values(ScreenCase{"At1280x800", QRect(0, 0, 1280, 800)},
                                           ScreenCase{"At1440x900", QRect(0, 0, 1440, 900)},
                                           ScreenCase{"At1280x800BelowAPanel", QRect(0, 32, 1280, 768)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
