/*
 * Checks the find-template actions that one process-wide registry hands out: their order, how they
 * follow the observed double page, and what triggering one does. The registry outlives each test,
 * so the fixture supplies two double pages of its own and takes the observation back at the end.
 * Observing a page starts an availability check that finishes later. The tests therefore wait for
 * it before they read visibility or before they emit a page signal and ask whether a new check is
 * pending.
 */
#include "KXActionRegistryFindTemplate.h"
#include "KXAreaAbstract.h"
#include "KXMenuFactory.h"
#include "KXModelFactory.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateController.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
const int TEMPLATE_AREA = 2048;

QStringList namesOf(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << action->objectName();
    return names;
}

class FindTemplateActions : public ::testing::Test
{
protected:
    // Each double page gets a page of type 2 holding one area and an empty page of type 4, so the
    // left and right page differ in whether there is something to search for.
    void SetUp() override
    {
        for (KXScene* scene : {&doublePage, &otherDoublePage}) {
            scene->addPage(2)->addArea(2);
            scene->addPage(4);
        }
    }
    // The double pages die with the fixture while the registry lives on, so the observation has to
    // end first.
    void TearDown() override { registry->observeScene(nullptr); }
    // Runs the event loop for up to 5000 ms, because the check is not finished when the call that
    // started it returns.
    void waitUntilChecked() { QTRY_VERIFY_WITH_TIMEOUT(!registry->availabilityCheckPending(), 5000); }

    KXActionRegistryFindTemplate* registry = KXActionRegistryFindTemplate::instance();
    KXScene doublePage;
    KXScene otherDoublePage;
};
}

TEST_F(FindTemplateActions, OneActionPerKindAndPageInTheFixedPageOrderForTheWholeProcess)
{
    const QList<QAction*> layouts = registry->actions({8});
    EXPECT_EQ(namesOf(layouts), (QStringList{"findTemplate_8_16", "findTemplate_8_1", "findTemplate_8_8",
                                             "findTemplate_8_32", "findTemplate_8_2"}));
    // The lists hold pointers, so equality means that a second request returns the same action
    // objects and creates no new ones.
    EXPECT_EQ(registry->actions({8}), layouts);
    EXPECT_EQ(namesOf(registry->actions({2048, 7})), (QStringList{"findTemplate_2048_1", "findTemplate_2048_2"}))
        << "pairs that make no sense are left out";
    EXPECT_TRUE(registry->actions({}).isEmpty());

    const std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createFindTemplateListMenu());
    EXPECT_EQ(menu->title(), QStringLiteral("Vorlage finden"));
    EXPECT_EQ(menu->actions(), registry->actions({8, 1, 2048, 4096}));
}

TEST_F(FindTemplateActions, FollowTheDoublePageTheEditorShows)
{
    const QList<QAction*> layouts = registry->actions({8});
    // Goes through the navigation signal instead of observeScene, so the registry's own connection
    // to the editor is covered too.
    emit KXPhotoFunController::instance()->pageNavigationController()->currentSceneChanged(&doublePage);
    EXPECT_EQ(registry->observedScene(), &doublePage);
    waitUntilChecked();
    // Left and right page of a double page, nothing for a single, top or bottom page.
    QList<bool> visible;
    // The order is the one of the first test: index 1 is findTemplate_8_1 and index 4 is
    // findTemplate_8_2.
    for (QAction* action : layouts)
        visible << action->isVisible();
    EXPECT_EQ(visible, (QList<bool>{false, true, false, false, true}));
    EXPECT_TRUE(layouts.at(1)->isEnabled()) << "the left page holds an area";
    EXPECT_FALSE(layouts.at(4)->isEnabled()) << "the right page is empty";

    registry->observeScene(nullptr);
    // Dropping the double page takes effect through a check as well, so visibility is read after
    // the wait.
    EXPECT_TRUE(registry->availabilityCheckPending());
    waitUntilChecked();
    for (QAction* action : layouts)
        EXPECT_FALSE(action->isVisible());
}

struct ContentChangeCase
{
    const char* name;
    bool onObservedDoublePage;
    int areaType;
    bool checks;
};

class FindTemplateContentChange : public FindTemplateActions, public ::testing::WithParamInterface<ContentChangeCase>
{
};

TEST_P(FindTemplateContentChange, OnlyTemplateAreasOfTheObservedDoublePageStartACheck)
{
    registry->observeScene(&doublePage);
    // Observing has itself started a check; unless it is over, the pending flag below would be
    // true in every case.
    waitUntilChecked();
    KXScene& changed = GetParam().onObservedDoublePage ? doublePage : otherDoublePage;
    // The area is never added to the page. It travels in the signal alone and stays owned by the
    // test.
    std::unique_ptr<KXAreaAbstract> area(KXModelFactory::createArea(GetParam().areaType));
    emit changed.leftPage()->areasContentsChanged(changed.leftPage(), {area.get()});
    EXPECT_EQ(registry->availabilityCheckPending(), GetParam().checks);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindTemplateContentChange,
                         ::testing::Values(ContentChangeCase{"TemplateHere", true, TEMPLATE_AREA, true},
                                           ContentChangeCase{"PhotoHere", true, 2, false},
                                           ContentChangeCase{"TemplateElsewhere", false, TEMPLATE_AREA, false}),
                         [](const ::testing::TestParamInfo<ContentChangeCase>& info) { return std::string(info.param.name); });

TEST_F(FindTemplateActions, AFormerDoublePageNoLongerStartsChecks)
{
    registry->observeScene(&doublePage);
    // The second call replaces the first double page, and the wait afterwards leaves no check open
    // from either call.
    registry->observeScene(&otherDoublePage);
    waitUntilChecked();
    std::unique_ptr<KXAreaAbstract> area(KXModelFactory::createArea(TEMPLATE_AREA));
    emit doublePage.leftPage()->areasContentsChanged(doublePage.leftPage(), {area.get()});
    EXPECT_FALSE(registry->availabilityCheckPending());
}

TEST_F(FindTemplateActions, TriggeringShowsTheTemplateOfItsPageInTheLeftDock)
{
    KXTemplateController* templates = KXPhotoFunController::instance()->templateController();
    QSignalSpy shown(templates, &KXTemplateController::templateShown);
    // Index 1 of the list for 2048 is findTemplate_2048_2, the action of the right page.
    registry->actions({2048}).at(1)->trigger();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toBool(), false) << "the right page is the last page";
    EXPECT_EQ(shown.at(0).at(1).toInt(), 124);
}
