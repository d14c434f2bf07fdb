/*
 * Checks the storyboard dock, the choice of where it sits, and the two buttons offered on leaving
 * the editor. The dock tests work on one shared manager that the fixture puts into the main window
 * and shows before each test. The location tests build their own configurator, but it writes to
 * the shared settings, and its usage lines are read from the shared logger. What a test leaves in
 * these singletons is still there for the next one.
 */
#include "KXActionRegistry.h"
#include "KXEditorSettings.h"
#include "KXLeaveEditorWidget.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXStoryboardLocationConfigurator.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class StoryboardDock : public ::testing::Test
{
protected:
    // The main window has to be shown as well, because isVisible() of a Qt widget is false while a
    // window around it is hidden.
    void SetUp() override
    {
        manager->createWidget(KXMainWindow::instance());
        KXMainWindow::instance()->show();
        manager->setVisible(true);
    }
    KXStoryboardDockWidgetManager* manager = KXStoryboardDockWidgetManager::instance();
};

// The first two fields are the arguments of setStoryboardVisible; the last two are the visibility
// expected of the first storyboard, and of the second one with its label.
struct VisibilityCase
{
    bool visible;
    bool withSecond;
    bool storyboard;
    bool second;
};

class StoryboardVisibility : public StoryboardDock, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(StoryboardVisibility, SecondStoryboardOnlyWithTheFirst)
{
    manager->setStoryboardVisible(GetParam().visible, GetParam().withSecond);
    EXPECT_EQ(manager->storyboard()->isVisible(), GetParam().storyboard);
    EXPECT_EQ(manager->secondStoryboard()->isVisible(), GetParam().second);
    EXPECT_EQ(manager->secondStoryboardLabel()->isVisible(), GetParam().second);
}

// The middle case asks for the second storyboard without the first and expects neither to show.
INSTANTIATE_TEST_SUITE_P(Cases, StoryboardVisibility,
                         ::testing::Values(VisibilityCase{true, false, true, false}, VisibilityCase{false, true, false, false},
                                           VisibilityCase{true, true, true, true}));

TEST_F(StoryboardDock, AutoLayoutFlagAnswersItsPreviousValue)
{
    manager->setAutoLayoutDisabled(false);
    // The setter returns the flag as it was before the call: coming from false the first call
    // answers false, the repeated one true.
    EXPECT_FALSE(manager->setAutoLayoutDisabled(true));
    EXPECT_TRUE(manager->setAutoLayoutDisabled(true));
    // The manager is shared, so the flag is switched off again for the tests that follow.
    manager->setAutoLayoutDisabled(false);
}

TEST(StoryboardLocation, PickingWritesTheSettingAndAUsageLineFollowingDoesNot)
{
    KXStoryboardLocationConfigurator configurator;
    QAction* right = configurator.findAction(KXStoryboardLocation(KXStoryboardLocationEnum::Right));
    ASSERT_TRUE(right);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    right->trigger();
    EXPECT_EQ(KXEditorSettings::instance()->storyboardLocation(), KXStoryboardLocation(KXStoryboardLocationEnum::Right));
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged.at(0).at(0).toString(), QStringLiteral("TAV ACTION:setStoryBoard VALUE:right"));

    // Writing the setting directly has to move the check mark, yet it is no choice by the user, so
    // the count stays at the one line from the trigger above.
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation(KXStoryboardLocationEnum::Bottom));
    EXPECT_TRUE(configurator.findAction(KXStoryboardLocation(KXStoryboardLocationEnum::Bottom))->isChecked());
    EXPECT_EQ(logged.count(), 1);
}

TEST(StoryboardLocation, HiddenForAProductOfOneDoublePage)
{
    KXStoryboardLocationConfigurator configurator;
    // Shown first, so that the hidden state checked below comes from configure() and not from a
    // widget that was never shown. The second configure() then has to bring the same widget back.
    configurator.show();
    KXModel single;
    single.addScene()->addPage(8);
    configurator.configure(&single);
    EXPECT_FALSE(configurator.isVisible());
    KXModel book;
    book.addScene();
    book.addScene();
    configurator.configure(&book);
    EXPECT_TRUE(configurator.isVisible());
}

TEST(LeavingTheEditor, BothButtonsAreUsable)
{
    KXLeaveEditorWidget widget;
    QPushButton* changeProduct = nullptr;
    QPushButton* addToCart = nullptr;
    // The buttons are found by their German captions; with another caption the pointer stays null
    // and the assertion below ends the test before it is used.
    for (QPushButton* button : widget.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Produktdetails ändern"))
            changeProduct = button;
        if (button->text() == QStringLiteral("In den Warenkorb"))
            addToCart = button;
    }
    ASSERT_TRUE(changeProduct && addToCart);
    // The product details open the product's properties dialog.
    EXPECT_TRUE(changeProduct->isEnabled());
    // Putting the product into the cart is built: the leaving tests click it.
    EXPECT_TRUE(addToCart->isEnabled());
}
