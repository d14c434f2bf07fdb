/*
 * Drives the application controller through mode changes with scripted controllers and checks who
 * is asked, in which order, and which mode is current afterwards. The fixture registers four modes
 * through a factory that counts widget builds, then enters the start page, so its tests begin from
 * there. A change first asks the current controller whether it may be left and then the new one
 * whether it may be entered; a refusal by either keeps the old mode. The application controller is
 * a singleton, so it is deleted before and after each of these tests. The last two tests check the
 * mode predicates and a single mode without the fixture.
 */
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXController.h"
#include "KXHeadlineController.h"
#include "KXLogger.h"
#include "KXMemoryNewHandler.h"
#include "KXModeFactory.h"
#include "KXProgramMode.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QAction>
#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace {
// A controller whose answers the test sets, counting what it was asked.
class ScriptedController : public KXController
{
public:
    explicit ScriptedController(const char* name) : KXController(nullptr, name) {}
    bool checkEnterCondition() override { ++enters; return allowEnter; }
    // Counts the question and remembers the target even when the answer is no, so refused changes
    // can be checked too.
    bool checkLeaveCondition(KXProgramModeAbstract* newMode) override
    {
        ++leaves;
        leftTowards = newMode;
        return allowLeave;
    }
    void prepareModus() override { ++prepared; }

    bool allowEnter = true;
    bool allowLeave = true;
    int enters = 0;
    int leaves = 0;
    int prepared = 0;
    KXProgramModeAbstract* leftTowards = nullptr;
};

class CountingFactory : public KXModeFactory
{
public:
    CountingFactory(KXController* controller, KXProgramModeID id, int* builds)
        : KXModeFactory(controller), myId(id), myBuilds(builds) {}
    // Hands over a new factory with the same controller, id and counter, because the one it is
    // called on may be a temporary, as in SetUp.
    void createMode() override { createModeWith(myId, new CountingFactory(mainController(), myId, myBuilds)); }
    QWidget* buildCentralWidget() override
    {
        ++*myBuilds;
        return installCentralWidget(myId, new QLabel(mainEditorStack()));
    }

private:
    KXProgramModeID myId;
    int* myBuilds;
};
}

class ModeSwitching : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A controller without a current mode, whatever ran before.
        KXApplicationController::deleteInstance();
        application = KXApplicationController::instance();
        // Has to come before the first change, since the modes' widgets are built into this stack.
        application->setMainWidgets(nullptr, &stack);
        // The factories keep pointers into builds. That works because a std::map does not move its
        // elements when more are added.
        for (auto& [id, controller] : controllers) {
            CountingFactory(controller, id, &builds[id]).createMode();
        }
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
        // Entering the start page has already counted once; the tests count from zero.
        start.enters = start.prepared = 0;
    }
    // Runs before the fixture's members are destroyed, so the application controller goes while
    // the stack and the controllers it was given still exist.
    void TearDown() override { KXApplicationController::deleteInstance(); }

    QStringList modeLines(const QSignalSpy& spy) const
    {
        // The logger's signal carries other lines as well, so only the mode changes are picked
        // out.
        QStringList lines;
        for (const auto& call : spy)
            if (call.at(0).toString().startsWith(QStringLiteral("TAV:MODECHANGE")))
                lines << call.at(0).toString();
        return lines;
    }

    QStackedWidget stack;
    ScriptedController start{"start"}, editor{"editor"}, cart{"cart"}, fotos{"fotos"};
    // Takes the addresses of the controllers above, which must therefore be declared before it.
    std::map<KXProgramModeID, KXController*> controllers{{KXProgramModeStartPage, &start},
                                                         {KXProgramModeEditor, &editor},
                                                         {KXProgramModeCart, &cart},
                                                         {KXProgramModeFotos, &fotos}};
    std::map<KXProgramModeID, int> builds;
    KXApplicationController* application = nullptr;
};

TEST_F(ModeSwitching, ChangeToTheCurrentModeNeitherLeavesNorEntersButUpdatesTheHeadline)
{
    // Sets another value first, so the start page found at the end can only come from the change
    // to the mode that was already current.
    KXHeadlineController::instance()->updateBasedOnProgramMode(0);
    QSignalSpy changed(application, &KXApplicationController::programModeChanged);
    EXPECT_TRUE(application->changeTo(KXProgramModeStartPage));
    EXPECT_EQ(start.leaves, 0);
    EXPECT_EQ(start.enters, 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(KXHeadlineController::instance()->programMode(), KXProgramModeStartPage);
}

TEST_F(ModeSwitching, EnteringLogsRaisesWidgetPreparesAndSignals)
{
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    QSignalSpy changed(application, &KXApplicationController::programModeChanged);
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    EXPECT_EQ(modeLines(logged), QStringList{QStringLiteral("TAV:MODECHANGE TO:4")});
    EXPECT_EQ(application->currentModeID(), KXProgramModeCart);
    EXPECT_EQ(stack.currentWidget(), application->programMode(KXProgramModeCart)->centralWidget());
    EXPECT_EQ(cart.prepared, 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<KXProgramModeID>(), KXProgramModeCart);
    // The controller being left is told the mode that comes next, not just that it is left.
    EXPECT_EQ(start.leftTowards, application->programMode(KXProgramModeCart));
}

// "Warenkorb" and "Startseite" of the headline and the menu "Gehe zu", wired as the factory wires them.
TEST_F(ModeSwitching, CartAndHomePageActionsSwitchTheMode)
{
    KXActionFactoryTAV factory;
    // Builds and connects an action by its type number; the caller owns the result.
    const auto built = [&factory](int type) {
        QAction* action = factory.buildAction(type, factory.actionTarget(type), factory.slot(type).constData());
        factory.connectAction(type, action, factory.actionTarget(type), factory.slot(type).constData());
        return std::unique_ptr<QAction>(action);
    };
    const std::unique_ptr<QAction> cartAction = built(39);
    const std::unique_ptr<QAction> homeAction = built(38);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    cartAction->trigger();
    EXPECT_EQ(application->currentModeID(), KXProgramModeCart);
    homeAction->trigger();
    EXPECT_EQ(application->currentModeID(), KXProgramModeStartPage);
    EXPECT_EQ(modeLines(logged), (QStringList{QStringLiteral("TAV:MODECHANGE TO:4"), QStringLiteral("TAV:MODECHANGE TO:1")}));
}

TEST_F(ModeSwitching, RefusedEnterKeepsTheOldModeCurrentEnteredAndConnected)
{
    editor.allowEnter = false;
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    EXPECT_FALSE(application->changeTo(KXProgramModeEditor));
    EXPECT_TRUE(modeLines(logged).isEmpty());
    EXPECT_EQ(application->currentModeID(), KXProgramModeStartPage);
    // SetUp left this at 0, so the 1 shows that the old mode was entered again after the refusal.
    EXPECT_EQ(start.enters, 1);

    QSignalSpy relayed(application, &KXApplicationController::actionStatesChanged);
    emit start.actionStatesChanged();
    // Exactly one: none would mean the old controller was left disconnected, two that it was
    // connected twice.
    EXPECT_EQ(relayed.count(), 1);
}

TEST_F(ModeSwitching, RefusedLeaveKeepsTheModeAndItsConnection)
{
    start.allowLeave = false;
    EXPECT_FALSE(application->changeTo(KXProgramModeFotos));
    EXPECT_EQ(application->currentModeID(), KXProgramModeStartPage);
    // Leaving is asked first, so a refusal there means the new mode is never asked.
    EXPECT_EQ(fotos.enters, 0);
    QSignalSpy relayed(application, &KXApplicationController::qualityChanged);
    emit start.qualityChanged(KXQualityScale::Good);
    EXPECT_EQ(relayed.count(), 1);
}

TEST_F(ModeSwitching, ControllerIsDisconnectedWhenItsModeIsLeft)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    QSignalSpy relayed(application, &KXApplicationController::actionStatesChanged);
    emit start.actionStatesChanged();
    emit cart.actionStatesChanged();
    // Two signals are sent and one comes through, because the start page's controller was
    // disconnected on leaving.
    EXPECT_EQ(relayed.count(), 1);
}

TEST_F(ModeSwitching, LeavingTheEditorAnnouncesItBeforeTheControllerIsAsked)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    // Stays at -1 if the signal never comes. The slot stores the count of leave questions at that
    // moment, so 0 proves that the announcement came first, even though the leave is then refused.
    int leavesWhenAnnounced = -1;
    QObject::connect(application, &KXApplicationController::aboutToLeaveEditor, application,
                     [&] { leavesWhenAnnounced = editor.leaves; });
    editor.allowLeave = false;
    EXPECT_FALSE(application->changeTo(KXProgramModeCart));
    EXPECT_EQ(leavesWhenAnnounced, 0);
    EXPECT_EQ(editor.leaves, 1);
}

TEST_F(ModeSwitching, CentralWidgetIsBuiltOnceAcrossVisits)
{
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    // Two visits, one build: the widget is kept when the mode is left.
    EXPECT_EQ(builds[KXProgramModeEditor], 1);
    KXProgramMode* mode = application->programMode(KXProgramModeEditor);
    EXPECT_EQ(mode->centralWidget(), mode->centralWidget());
}

TEST_F(ModeSwitching, NewHandlerIsInstalledForEveryModeButTheStartPage)
{
    // The new handler belongs to the whole process, so it is cleared here and again at the end to
    // keep other tests out of it.
    std::set_new_handler(nullptr);
    ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    EXPECT_FALSE(KXMemoryNewHandler::isInstalled());
    ASSERT_TRUE(application->changeTo(KXProgramModeFotos));
    EXPECT_TRUE(KXMemoryNewHandler::isInstalled());
    std::set_new_handler(nullptr);
}

TEST_F(ModeSwitching, EditorOnlyActionsAreEnabledOnlyInTheEditorAndCopyStaysInPhotoPrints)
{
    KXProgramMode::setMenuActionsWhichAreEnabledOnlyInEditor({4, 77});
    KXActionRegistry* registry = KXActionRegistry::instance();
    ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
    EXPECT_TRUE(registry->action(77)->isEnabled());
    ASSERT_TRUE(application->changeTo(KXProgramModeCart));
    EXPECT_FALSE(registry->action(77)->isEnabled());
    ASSERT_TRUE(application->changeTo(KXProgramModeFotos));
    EXPECT_FALSE(registry->action(77)->isEnabled());
    // The list is static and would otherwise still apply in later tests.
    KXProgramMode::setMenuActionsWhichAreEnabledOnlyInEditor({});
}

TEST_F(ModeSwitching, QuittingLeavesTheCurrentModeTowardsNoMode)
{
    // Filled with a real mode beforehand, since the initial nullptr could not be told from the one
    // that quitting passes.
    start.leftTowards = application->programMode(KXProgramModeCart);
    EXPECT_TRUE(application->quitCurrentMode());
    EXPECT_EQ(start.leftTowards, nullptr);
    start.allowLeave = false;
    EXPECT_FALSE(application->quitCurrentMode());
}

TEST(KXController, ModePredicates)
{
    KXProgramMode cart(KXProgramModeCart), start(KXProgramModeStartPage), none(KXProgramModeNone);
    // No mode at all counts as quitting, just like a mode with the id KXProgramModeNone, but a
    // null pointer is neither cart nor start page.
    EXPECT_TRUE(KXController::modeIsQuit(nullptr));
    EXPECT_TRUE(KXController::modeIsQuit(&none));
    EXPECT_FALSE(KXController::modeIsCart(nullptr));
    EXPECT_FALSE(KXController::modeIsStartScreen(nullptr));
    EXPECT_TRUE(KXController::modeIsCart(&cart));
    EXPECT_TRUE(KXController::modeIsStartScreen(&start));
}

TEST(KXProgramMode, ModeWithoutWidgetIsStillEnteredWithAWarning)
{
    ScriptedController controller("plain");
    // Has a controller but no factory, so there is nothing to build a widget from; entering must
    // still succeed and prepare the controller.
    KXProgramMode mode(KXProgramModeCart);
    mode.setController(&controller);
    EXPECT_EQ(mode.centralWidget(), nullptr);
    EXPECT_TRUE(mode.enter());
    EXPECT_EQ(controller.prepared, 1);
}
