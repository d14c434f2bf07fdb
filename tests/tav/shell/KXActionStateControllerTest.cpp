// The rules of the action states as such: when they run, what the assistant,
// the program mode and a change of model or double page switch.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXAreaBackground.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXDecision.h"
#include "KXFoto.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXProActiveHelpSettings.h"
#include "KXProgramModeID.h"
#include "KXScene.h"
#include "KXTemplateLayerType.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>
#include <string>

// Two template changes 100 ms apart must share one deferred run, counted from the first change.
// Three things are watched in turn: the timer's remaining time, its timeouts and the update
// signal. Nothing may be reported before the timer fires, which is why the update count is still 0
// after each call.
TEST_F(ActionStates, TemplateChangesInABurstGiveOneDeferredUpdateWithoutExtendingTheWait)
{
    QSignalSpy updates(controller.get(), &KXActionStateController::actionStatesChanged);
    const QTimer* debounce = controller->debounceTimer();
    controller->handleTemplatesChanged();
    ASSERT_TRUE(debounce->isActive());
    EXPECT_TRUE(debounce->isSingleShot());
    EXPECT_EQ(debounce->interval(), 200);
    EXPECT_EQ(updates.count(), 0);

    // Wait without running the event loop, so the timer cannot fire however slow the machine is.
    QElapsedTimer elapsed;
    elapsed.start();
    // The loop leaves only after at least 100 ms. Timer events need a running event loop, so the
    // debounce stays pending even if a slow machine sleeps far longer. An overdue timer then
    // reports 0 ms remaining, which still passes the limit of 150 below.
    while (elapsed.elapsed() < 100)
        QThread::msleep(5);
    controller->handleTemplatesChanged();
    EXPECT_EQ(updates.count(), 0);
    // The second change does not restart the 200 ms (a restart would leave about
    // 200; a coarse timer may run up to 5 % long, so about 110 are left).
    EXPECT_LT(debounce->remainingTime(), 150);

    // Count the deferred runs themselves: panes left busy by earlier tests may
    // still report action states of their own in the meantime.
    QSignalSpy runs(debounce, &QTimer::timeout);
    // The wait runs the event loop and fails if no timeout comes within a second. It also covers
    // the case of a timer that is no longer active: that one would report -1 as remaining time and
    // slip through the check above.
    ASSERT_TRUE(runs.wait(1000));
    EXPECT_FALSE(debounce->isActive());
    EXPECT_GE(updates.count(), 1);
    // 300 ms is longer than the interval of 200 ms, so a second run started by the second change
    // would show up here as a count of 2.
    QTest::qWait(300);
    EXPECT_EQ(runs.count(), 1);
}

TEST_F(ActionStates, NoSceneChangesNothing)
{
    // A null double page is ignored: the controller keeps the scene it had instead of dropping to
    // none.
    controller->handleSelectedPageBundleChanged(nullptr);
    EXPECT_EQ(controller->scene(), scene);
}

TEST_F(ActionStates, CheckingAnotherModeLeavesTextAreaCreation)
{
    QAction* textMode = KXActionRegistry::instance()->action(27);
    QAction* measurements = KXActionRegistry::instance()->action(323);
    textMode->setChecked(true);
    // Checking 27 itself must leave it on. This step shows that the later switch-off comes from
    // checking 323 and not from every call of setActionChecked.
    controller->setActionChecked(27, true);
    EXPECT_TRUE(textMode->isChecked());

    controller->setActionChecked(323, true);
    EXPECT_FALSE(textMode->isChecked());
    EXPECT_TRUE(measurements->isChecked());
}

TEST_F(ActionStates, HiddenActionIsNeverEnabled)
{
    // Hidden wins over enabled: the call asks for invisible (false) but enabled (true), and the
    // action must end up neither visible nor enabled.
    controller->configureAction(170, false, true);
    EXPECT_FALSE(KXActionRegistry::instance()->action(170)->isVisible());
    EXPECT_FALSE(KXActionRegistry::instance()->action(170)->isEnabled());
}

// The same call works in both directions: it switches the action off while the assistant runs and
// gives back the remembered choice once it has ended. Traced here: on, off (1 trigger), still off
// after the repeat (1), on again (2).
TEST_F(ActionStates, AssistantSwitchesMeasurementsOffAndTheUserChoiceReturnsAfterIt)
{
    QAction* measurements = KXActionRegistry::instance()->action(323);
    measurements->setChecked(true);
    // QAction::setChecked does not emit triggered, so this spy counts only switches made by
    // triggering the action. The controller has to trigger it, so that whatever hangs on the
    // action follows the change too.
    QSignalSpy toggles(measurements, &QAction::triggered);

    setAssistantRunning(true);
    controller->switchOffActionInAssistant(323);
    // A second adjustment while the assistant runs keeps the user's choice.
    controller->switchOffActionInAssistant(323);
    EXPECT_FALSE(measurements->isChecked());
    EXPECT_EQ(toggles.count(), 1);

    setAssistantRunning(false);
    controller->switchOffActionInAssistant(323);
    EXPECT_TRUE(measurements->isChecked());
    EXPECT_EQ(toggles.count(), 2);
}

// Only the double page being shown may cause a reconfiguration. The signal is emitted by hand,
// first from the page of another scene and then from the shown one, so no real area has to be
// created.
TEST_F(ActionStates, ContentChangeOnTheObservedDoublePageReconfiguresNewAreas)
{
    KXScene* other = model->addScene();
    other->addPage(8);
    controller->handleModelChanged();
    // The mask allows every area type but text. It is set before the reset, and the reset leaves
    // 26 and 27 both enabled; as long as both stay enabled, the controller has not looked at the
    // mask.
    scene->setCreatableAreaTypes(~KXAreaTypeText);
    resetActions({26, 27});

    emit other->pages().first()->areasContentsChanged(other->pages().first(), {});
    EXPECT_EQ(enabledOf({26, 27}), (std::set<int>{26, 27}));

    // Now the shown scene reports a change, the mask is read, and 27 drops out while 26 stays.
    emit scene->pages().first()->areasContentsChanged(scene->pages().first(), {});
    EXPECT_EQ(enabledOf({26, 27}), std::set<int>{26});
}

// A page turn must move the observation along: the new double page is configured at once, its
// later changes count, and those of the page turned away from do not. The resets in between make
// each expectation depend on the one step before it.
TEST_F(ActionStates, AfterAPageTurnTheShownDoublePagesChangesCountAndTheOthersNoLonger)
{
    KXScene* other = model->addScene();
    other->addPage(8);
    controller->handleModelChanged();
    // Changed while another double page is shown.
    other->setCreatableAreaTypes(~KXAreaTypeText);
    other->pages().first()->addArea(KXAreaTypePhoto);
    resetActions({26, 27});

    controller->handleSelectedPageBundleChanged(other);
    EXPECT_EQ(enabledOf({26, 27}), std::set<int>{26});

    // The page turn has just disabled 27. Without this reset the next expectation could not tell
    // an ignored change from one that was handled.
    resetActions({26, 27});
    scene->pages().first()->addArea(KXAreaTypePhoto);
    EXPECT_EQ(enabledOf({26, 27}), (std::set<int>{26, 27}));
    other->pages().first()->addArea(KXAreaTypePhoto);
    EXPECT_EQ(enabledOf({26, 27}), std::set<int>{26});
}

namespace {
struct RuleModeCase {
    KXProgramModeID mode;
    std::set<int> visible;
};

// The fixture already is a gtest test class, so only WithParamInterface is added; TestWithParam
// would bring in a second test base.
class ProgramModeActions : public ActionStates, public ::testing::WithParamInterface<RuleModeCase>
{
};
} // namespace

// Checks the timing as well as the result: right after the change of mode all four actions are
// still visible, and only processing the events brings the visibility of the new mode.
TEST_P(ProgramModeActions, FollowTheModeAfterTheSwitchHasFinished)
{
    const std::set<int> all = {73, 29, 30, 1170};
    resetActions(all);
    // An assertion, because a refused change of mode would leave all actions visible and make the
    // check before processEvents pass for the wrong reason.
    ASSERT_TRUE(application->changeTo(GetParam().mode));
    // The mode arrives queued, after the application controller has finished.
    EXPECT_EQ(visibleOf(all), all);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleOf(all), GetParam().visible);
}

// Both modes hide 29 and 30 and keep 1170; 73 stays in the first and goes in the second. The
// mode's number becomes part of the test name, since gtest accepts only letters, digits and
// underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramModeActions,
                         ::testing::Values(RuleModeCase{KXProgramModeFotos, {73, 1170}},
                                           RuleModeCase{KXProgramModeStartPage, {1170}}),
                         [](const auto& info) { return "Mode" + std::to_string(int(info.param.mode)); });

namespace {
struct EditorModeCase {
    const char* name;
    qint64 articleClass;
    bool hasAssistant;
    // Kept as a plain number and converted to KXDecision in the test. In the cases below 0 and 1
    // both leave 1169 visible for a book, and 2 hides it.
    int showNews;
    std::set<int> visible;
};

class EditorModeActions : public ActionStates, public ::testing::WithParamInterface<EditorModeCase>
{
protected:
    // The help settings are a shared instance that outlives the test, so the value is put back to
    // 0. Otherwise the 2 of one case would hide 1169 in later tests.
    void TearDown() override
    {
        KXProActiveHelpSettings::instance()->setShowNews(KXDecision(0));
        ActionStates::TearDown();
    }
};
} // namespace

TEST_P(EditorModeActions, OfferTheAssistantAndTheNewsForBooks)
{
    const EditorModeCase& testCase = GetParam();
    useProduct(Shape::LeftRight, testCase.articleClass, 2);
    model->setHasAssistant(testCase.hasAssistant);
    KXProActiveHelpSettings::instance()->setShowNews(KXDecision(testCase.showNews));
    resetActions({41, 1169});

    // The handler is called directly rather than through the application controller, so nothing is
    // queued and the result can be read without processing events.
    controller->handleProgramModeChanged(KXProgramModeEditor);

    EXPECT_EQ(visibleOf({41, 1169}), testCase.visible);
}

// The first three cases share article class 1 and vary one condition each: without the assistant
// 41 goes, with a news value of 2 1169 goes. Class 8 loses both although its assistant and news
// values are those of the first case.
INSTANTIATE_TEST_SUITE_P(Cases, EditorModeActions,
                         ::testing::Values(EditorModeCase{"Book", 1, true, 0, {41, 1169}},
                                           EditorModeCase{"BookWithoutAssistant", 1, false, 1, {1169}},
                                           EditorModeCase{"BookWithoutNews", 1, true, 2, {41}},
                                           EditorModeCase{"Card", 8, true, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct SurroundingsCase {
    const char* name;
    bool assistant;
    bool hideable;
    std::set<int> visible;
};

class AssistantSurroundings : public ActionStates, public ::testing::WithParamInterface<SurroundingsCase>
{
protected:
    // The last case leaves the assistant running, so it is ended before the base class takes the
    // fixture down.
    void TearDown() override
    {
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

TEST_P(AssistantSurroundings, HideTheViewActionsWhileTheAssistantRuns)
{
    model->setSurroundingCanBeHiddenByUser(GetParam().hideable);
    setAssistantRunning(GetParam().assistant);
    const std::set<int> all = {37, 165, 323, 501};
    // The reset comes after the assistant has been switched, so that the visibility read below is
    // the work of adjustToAssistantRunning alone.
    resetActions(all);

    controller->adjustToAssistantRunning();

    EXPECT_EQ(visibleOf(all), GetParam().visible);
}

// Without the assistant only 501 depends on whether the surroundings can be hidden. With it all
// four go, even though the model would allow 501.
INSTANTIATE_TEST_SUITE_P(Cases, AssistantSurroundings,
                         ::testing::Values(SurroundingsCase{"FreeWithSurroundings", false, true, {37, 165, 323, 501}},
                                           SurroundingsCase{"FreeWithoutSurroundings", false, false, {37, 165, 323}},
                                           SurroundingsCase{"Assistant", true, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, NewModelSwitchesItsSurroundingsOnAndNamesThePageChunks)
{
    model->setSurroundingCanBeHiddenByUser(true);
    model->setPageBounds(2, 40);
    QAction* surroundings = KXActionRegistry::instance()->action(501);
    // Starts unchecked, so that the checked state expected below must come from
    // handleModelChanged.
    surroundings->setChecked(false);
    KXActionRegistry::instance()->action(239);
    KXActionRegistry::instance()->action(240);

    controller->handleModelChanged();

    EXPECT_TRUE(surroundings->isVisible());
    EXPECT_TRUE(surroundings->isEnabled());
    EXPECT_TRUE(surroundings->isChecked());
    // The expected texts are taken from the model, not written out, so the test holds for any
    // wording and for the page bounds set above. Those bounds must be set before the handler runs.
    EXPECT_EQ(KXActionRegistry::instance()->action(239)->toolTip(), model->addPageChunkToolTip());
    EXPECT_EQ(KXActionRegistry::instance()->action(240)->toolTip(), model->removePageChunkToolTip());
}

TEST_F(ActionStates, NewDoublePageDecidesTiltAndMeasurements)
{
    KXScene* tilted = model->addScene();
    tilted->addPage(8)->setSurrounding(true);
    tilted->setTiltAngle(5);
    // The two actions start opposite to each other: 165 enabled, 323 hidden. The tilted double
    // page therefore has to bring 323 back, and the return to the plain one has to disable 165 and
    // hide 323 again.
    resetActions({165});
    controller->configureAction(323, false, false);

    controller->handleSelectedPageBundleChanged(tilted);
    EXPECT_TRUE(KXActionRegistry::instance()->action(165)->isEnabled());
    EXPECT_TRUE(KXActionRegistry::instance()->action(323)->isVisible());

    controller->handleSelectedPageBundleChanged(scene);
    EXPECT_FALSE(KXActionRegistry::instance()->action(165)->isEnabled());
    EXPECT_FALSE(KXActionRegistry::instance()->action(323)->isVisible());
}

namespace {
// The last field has a default, so cases without a background template can leave it out.
struct DeferredBackgroundCase {
    const char* name;
    bool backgroundPhoto;
    bool canAlign;
    std::set<int> enabled;
    // The page types of a background template on the first page (0: none):
    // 2 one drawn for left pages alone.
    int backgroundTemplatePageTypes = 0;
};


class DeferredTemplateWork : public CanvasSelection, public ::testing::WithParamInterface<DeferredBackgroundCase>
{
};
} // namespace

TEST_P(DeferredTemplateWork, FollowsTheBackgroundsOfTheShownPages)
{
    const DeferredBackgroundCase& testCase = GetParam();
    KXArticle article = articleOf(Shape::LeftRight, 1);
    // Only the first ability varies between the cases; the other two are fixed. The article goes
    // into the catalogue before the handler runs, because the handler's result depends on it.
    article.setBackgroundAbilities(testCase.canAlign, true, false);
    KXArticleCatalogue::instance()->add(article);
    KXPage* page = scene->pages().first();
    if (testCase.backgroundPhoto)
        page->backgroundArea()->setFoto(KXFoto(QStringLiteral("/fotos/a.jpg")), 0);
    if (testCase.backgroundTemplatePageTypes != 0)
        page->setCurrentTemplate(templateOfJigType(1, testCase.backgroundTemplatePageTypes, "hintergrund-links"),
                                 KXTemplateLayerType::Background);
    const std::set<int> all = {65, 315, 316, 317, 318, 319};
    resetActions(all);

    // Runs the work of the deferred update at once, without the 200 ms debounce.
    controller->handleTemplatesChangedNow();

    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

// Without a photo nothing is enabled, even if the article can align. With one, 65, 318 and 319 are
// on, while 315 to 317 also need alignment. 0xE is 2 + 4 + 8, so it holds the left-page bit and
// two more and keeps all six; 0x2 alone takes 315 to 317 away, just as an article without
// alignment does.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeferredTemplateWork,
    ::testing::Values(DeferredBackgroundCase{"WhitePages", false, true, {}},
                      DeferredBackgroundCase{"BackgroundPhoto", true, true, {65, 315, 316, 317, 318, 319}},
                      DeferredBackgroundCase{"ArticleWithoutAlignment", true, false, {65, 318, 319}},
                      DeferredBackgroundCase{"BackgroundForBothSides", true, true, {65, 315, 316, 317, 318, 319}, 0xE},
                      DeferredBackgroundCase{"BackgroundForTheLeftPageAlone", true, true, {65, 318, 319}, 0x2}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct FramesCase {
    const char* name;
    // The jig type of the page's frame part: 128 a frame, 8 a layout
    // (no frame the frames pane would list); 0 none.
    int framePartJigType;
    bool enabled;
};

class FramesOfTheProduct : public CanvasSelection, public ::testing::WithParamInterface<FramesCase>
{
};
} // namespace

// "Rahmen" (307) is offered for a wall picture whose templates hold a frame.
TEST_P(FramesOfTheProduct, OfferTheFrameActionOnlyForAFrameAmongTheTemplates)
{
    useProduct(Shape::OnePage, 0x20, 1);
    // useProduct comes first, and the pages view is then given the scene in use after it, before
    // the templates are judged.
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    KXPage* page = scene->pages().first();
    if (GetParam().framePartJigType != 0)
        page->setTemplateFrame(templateOfJigType(GetParam().framePartJigType, 8, "rahmen-1"));
    resetActions({307});

    controller->handleTemplatesChangedNow();

    EXPECT_EQ(KXActionRegistry::instance()->action(307)->isEnabled(), GetParam().enabled);
}

// The third case shows that a filled frame part is not enough: the template in it must itself be
// of jig type 128, and one of type 8 counts like none.
INSTANTIATE_TEST_SUITE_P(Cases, FramesOfTheProduct,
                         ::testing::Values(FramesCase{"Frame", 128, true}, FramesCase{"NoFrame", 0, false},
                                           FramesCase{"ALayoutInThePlaceOfTheFrame", 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct SaveStateCase {
    const char* name;
    bool articleKnown;
    bool markedValid;
    bool saveEnabled;
};

class SaveState : public ActionStates, public ::testing::WithParamInterface<SaveStateCase>
{
};
} // namespace

// Saving asks the product whether it is valid: a product whose article the
// catalogue lacks can be saved once it is marked valid (after "save as").
TEST_P(SaveState, FollowsTheProductsValidity)
{
    if (!GetParam().articleKnown)
        model->setArticleId(ARTICLE_ID + 999);
    model->markValid(GetParam().markedValid);
    resetActions({29});
    // Sets the opposite of the expected state, so every case passes only if checkSaveFunction
    // really changes the action.
    KXActionRegistry::instance()->action(29)->setEnabled(!GetParam().saveEnabled);

    controller->checkSaveFunction();

    EXPECT_EQ(KXActionRegistry::instance()->action(29)->isEnabled(), GetParam().saveEnabled);
}

// A known article can be saved without the mark. For an unknown one the mark alone decides, as the
// last two cases show.
INSTANTIATE_TEST_SUITE_P(Cases, SaveState,
                         ::testing::Values(SaveStateCase{"KnownArticle", true, false, true},
                                           SaveStateCase{"UnknownArticle", false, false, false},
                                           SaveStateCase{"UnknownArticleMarkedValid", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
