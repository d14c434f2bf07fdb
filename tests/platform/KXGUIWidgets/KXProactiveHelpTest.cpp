/*
 * Checks when an advice appears as a tip over the active window, what its text holds and what
 * takes it away. The controller and the settings are shared instances, so what one test leaves in
 * them can reach the next; the fixture therefore clears the shown advices before and after each
 * test. Advices are started either by triggering a registered action or by calling showTourTip()
 * directly.
 */
#include "KXActionRegistry.h"
#include "KXProActiveHelpSettings.h"
#include "KXProactiveHelpController.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

// The editor's advices, shown over the active window once in a run.
class ProactiveHelpTips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(900, 700);
        window.show();
        // The tip goes into the active window, so this window has to be the active one before an
        // advice is asked for; one test looks for the tip among its children.
        QApplication::setActiveWindow(&window);
        help->resetShownAdvices();
    }
    void TearDown() override
    {
        help->hideTourTip();
        help->resetShownAdvices();
        // One test sets this decision to 2, which keeps tips away; without the way back to 0 the
        // tests after it would see none.
        KXProActiveHelpSettings::instance()->setShowContextSensitiveHelp(KXDecision(0));
    }

    QWidget window;
    KXProactiveHelpController* help = KXProactiveHelpController::instance();
};

// Each of the actions 1175 to 1179 the editor triggers shows its advice.
class AdviceActions : public ProactiveHelpTips, public ::testing::WithParamInterface<int>
{
};

TEST_P(AdviceActions, TheActionShowsItsAdviceOnce)
{
    // Filled in for each parameter, because the maps advice is not shown while its place is empty.
    help->updatePlaceHolderText(KXProactiveHelpController::ADVICE_GEO_MAPS, QStringLiteral("####GEO_COORDS####"),
                                QStringLiteral("48.1° N, 11.5° O"));
    QAction* action = KXActionRegistry::instance()->action(GetParam());
    emit action->triggered(true);
    const QString shown = help->shownTip();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Tipp: ")));
    EXPECT_FALSE(shown.contains(QLatin1String("####")));
    // Hidden first, so that an empty text after the second trigger means the advice was not shown
    // again, and is not confused with the first tip still standing.
    help->hideTourTip();
    emit action->triggered(true);
    EXPECT_TRUE(help->shownTip().isEmpty()) << "once in a run";
}

INSTANTIATE_TEST_SUITE_P(Types, AdviceActions, ::testing::Values(1175, 1176, 1177, 1178, 1179));

TEST_F(ProactiveHelpTips, TheMapsAdviceNamesWhereThePhotoWasTakenOrWaitsForIt)
{
    const int advice = KXProactiveHelpController::ADVICE_GEO_MAPS;
    help->updatePlaceHolderText(advice, QStringLiteral("####GEO_COORDS####"), QString());
    EXPECT_FALSE(help->showTourTip(advice)) << "no place to name";
    help->updatePlaceHolderText(advice, QStringLiteral("####GEO_COORDS####"), QStringLiteral("52.5° N, 13.4° O"));
    EXPECT_TRUE(help->showTourTip(advice));
    EXPECT_TRUE(help->shownTip().contains(QStringLiteral("bei 52.5° N, 13.4° O aufgenommen")));
}

TEST_F(ProactiveHelpTips, ContextHelpSwitchedOffShowsNothing)
{
    KXProActiveHelpSettings::instance()->setShowContextSensitiveHelp(KXDecision(2));
    EXPECT_FALSE(help->showTourTip(KXProactiveHelpController::ADVICE_DECORATIONS));
    EXPECT_TRUE(help->shownTip().isEmpty());
}

TEST_F(ProactiveHelpTips, TheTipLetsClicksThroughAndGoesWithTheTour)
{
    ASSERT_TRUE(help->showTourTip(KXProactiveHelpController::ADVICE_DECORATIONS));
    auto* tip = window.findChild<QWidget*>(QStringLiteral("proactiveHelpTip"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(window.rect().contains(tip->geometry()));
    help->startScenario(1, 3, 1.3, false);
    help->resetPendingAdvicesAndClose();
    EXPECT_TRUE(help->shownTip().isEmpty());
}
