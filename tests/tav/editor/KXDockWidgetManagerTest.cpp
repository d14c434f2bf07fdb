/*
 * Checks which component tabs the dock manager enables and shows for a double page, and how it
 * shows, hides and announces docks and tabs. The manager is one shared object; the fixture lends
 * it a tab widget and builds a model with two double pages, and TearDown takes the widget and the
 * double page away again. Tests feed it a double page through switchScene() and checkTabs() or
 * through handleSceneChanged(), then read the tab widget. The template registry is emptied first,
 * so the frame tabs depend on what a test adds.
 */
#include "KXArticleCatalogue.h"
#include "KXAreaType.h"
#include "KXComponentSelectionController.h"
#include "KXComponentSelectionWidget.h"
#include "KXDlpController.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"

#include <QSet>
#include <QStringList>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {
const int FrameArticle = 4711;
const QString FramePriceClass = QStringLiteral("frame-oak");

// Takes the question as a member pointer, so enabled and visible tabs share one loop. A type
// missing from the list is not asked and so cannot fail a test.
QSet<int> tabsWhere(KXComponentSelectionWidget* tabs, bool (KXOutlookTabWidget::*test)(const KXTabWidgetType&) const,
                    const QList<int>& among)
{
    QSet<int> result;
    for (int type : among) {
        if ((tabs->*test)(KXTabWidgetType(type)))
            result.insert(type);
    }
    return result;
}

KXConfiguredTemplate framePart(const QString& id, KXConfiguredTemplate::FramePart part)
{
    KXConfiguredTemplate configured(id, FramePriceClass);
    configured.setFramePart(part);
    return configured;
}
} // namespace

class DockWidgetManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTemplateRegistry::instance()->clear();
        // A bare pointer to the fixture's widget: the manager outlives it, so TearDown has to
        // clear it before the unique_ptr deletes the widget.
        manager->setComponentSelection(tabs.get());
        manager->switchScene(nullptr);
        model->setArticleId(FrameArticle);
        for (int index = 0; index < 2; ++index) {
            KXScene* scene = model->addScene();
            scene->addPage(2);
            scene->addPage(4);
        }
    }
    void TearDown() override
    {
        // Ended while the tab widget is still set; the double page goes next, before the model
        // that holds it is destroyed.
        manager->setAssistantRunning(false);
        manager->switchScene(nullptr);
        manager->setComponentSelection(nullptr);
        // The bundled templates again for the tests after this one.
        KXTemplateRegistry::instance()->reload();
    }
    void setArticle(bool glassRequiresPassepartout)
    {
        KXArticle article(FrameArticle, QStringLiteral("Rahmen"), KXArticleClass(16), 1);
        KXAPMArticleConditions conditions;
        conditions.setGlassRequiresPassepartout(glassRequiresPassepartout);
        article.setFurtherConditions(conditions);
        KXArticleCatalogue::instance()->add(article);
    }
    QSet<int> enabledTabs(const QList<int>& among) const
    {
        return tabsWhere(tabs.get(), &KXOutlookTabWidget::isTabEnabled, among);
    }
    QSet<int> visibleTabs(const QList<int>& among) const
    {
        return tabsWhere(tabs.get(), &KXOutlookTabWidget::isTabVisible, among);
    }

    KXDockWidgetManager* manager = KXDockWidgetManager::instance();
    std::unique_ptr<KXComponentSelectionWidget> tabs = std::make_unique<KXComponentSelectionWidget>();
    std::unique_ptr<KXModel> model = std::make_unique<KXModel>();
};

// The tabs decided by the content of the double page.
struct ContentCase
{
    const char* name;
    int sceneIndex; // -1: no double page
    // Used for index 0 alone; the later double page comes from the model and brings its own page
    // types 2 and 4.
    QList<int> pageTypes;
    bool layoutsForbidden;
    bool contentAllowed;
    QSet<int> enabled;
};

class DockContentTabs : public DockWidgetManager, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(DockContentTabs, CheckEnablesWhatTheDoublePageAllows)
{
    const ContentCase& c = GetParam();
    // Without a product the pages of a double page count from 0.
    KXScene first;
    for (int type : c.pageTypes)
        first.addPage(type);
    KXScene* scene = c.sceneIndex < 0 ? nullptr : (c.sceneIndex == 0 ? &first : model->scenes().at(c.sceneIndex));
    if (scene) {
        scene->setLayoutsForbidden(c.layoutsForbidden);
        // One flag feeds the three arguments, so content is allowed or refused as a whole.
        scene->setContentAllowed(c.contentAllowed, c.contentAllowed, c.contentAllowed);
    }
    manager->switchScene(scene);
    manager->checkTabs();
    EXPECT_EQ(enabledTabs({1, 2, 3, 5, 6, 11, 18, 19}), c.enabled) << c.name;
    EXPECT_TRUE(visibleTabs({8, 9}).isEmpty()) << c.name;
}

// Read against the first row, which has the full set. Forbidden layouts cost tab 1; no page of
// type 2 costs 1, 6, 11 and 18; forbidden content costs 2, 3 and 5; a later double page loses 19.
// The index names the test, as GoogleTest names may not hold blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, DockContentTabs,
    ::testing::Values(
        ContentCase{"first double page", 0, {2, 4}, false, true, {1, 2, 3, 5, 6, 11, 18, 19}},
        ContentCase{"second page of an advent calendar", 0, {2, 4}, true, true, {2, 3, 5, 6, 11, 18, 19}},
        ContentCase{"no fully designable page", 0, {1, 4}, false, true, {2, 3, 5, 19}},
        ContentCase{"double page without content", 0, {2}, false, false, {1, 6, 11, 18, 19}},
        ContentCase{"later double page", 1, {}, false, true, {1, 2, 3, 5, 6, 11, 18}},
        ContentCase{"no double page", -1, {2, 4}, false, true, {}}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::to_string(info.index); });

// Frame glasses and passe-partouts: offered by the templates and the
// article, for the first page with a frame and a glass.
struct FrameCase
{
    const char* name;
    bool glassCategory;
    bool passepartoutCategory;
    bool glassRequiresPassepartout;
    // Both pages get a frame in the test; these two flags decide which of them has a glass too.
    bool firstPageHasGlass;
    bool secondPageHasGlass;
    bool glassTab;
    bool passepartoutTab;
};

class DockFrameTabs : public DockWidgetManager, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DockFrameTabs, FrameGlassAndPassepartoutTabsFollowTheFrame)
{
    const FrameCase& c = GetParam();
    setArticle(c.glassRequiresPassepartout);
    if (c.glassCategory)
        KXTemplateRegistry::instance()->addTemplate(framePart(QStringLiteral("glass"), KXConfiguredTemplate::Glass));
    if (c.passepartoutCategory)
        KXTemplateRegistry::instance()->addTemplate(
            framePart(QStringLiteral("pp"), KXConfiguredTemplate::Passepartout));
    KXScene* scene = model->scenes().at(0);
    const QList<KXPage*> pages = scene->pages();
    for (int index = 0; index < 2; ++index) {
        pages.at(index)->setTemplateFrame(framePart(QStringLiteral("frame"), KXConfiguredTemplate::Frame));
        // A page without glass still gets a template, but one marked as no frame part.
        const bool glass = index == 0 ? c.firstPageHasGlass : c.secondPageHasGlass;
        pages.at(index)->setTemplateFrameGlass(
            framePart(QStringLiteral("g"), glass ? KXConfiguredTemplate::Glass : KXConfiguredTemplate::NoFramePart));
    }
    manager->handleSceneChanged(scene);
    EXPECT_EQ(tabs->isTabEnabled(KXTabWidgetType(8)), c.glassTab) << c.name;
    EXPECT_EQ(tabs->isTabVisible(KXTabWidgetType(8)), c.glassTab) << c.name;
    EXPECT_EQ(tabs->isTabEnabled(KXTabWidgetType(9)), c.passepartoutTab) << c.name;
    EXPECT_EQ(tabs->isTabVisible(KXTabWidgetType(9)), c.passepartoutTab) << c.name;
}

// Glass follows its template category in these rows. The passe-partout tab needs more: its
// category, a page with frame and glass, and an article whose glass does not demand one. In the
// second row the first page has no glass, so the second page decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, DockFrameTabs,
    ::testing::Values(FrameCase{"glass requires a passe-partout", true, true, true, true, true, true, false},
                      FrameCase{"page without glass skipped", true, true, false, false, true, true, true},
                      FrameCase{"no page with frame and glass", true, true, false, false, false, true, false},
                      FrameCase{"no categories", false, false, false, true, true, false, false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::to_string(info.index); });

TEST_F(DockWidgetManager, PageContentChangesRecheckMasksAndFrameGlassesOfTheCurrentDoublePageOnly)
{
    setArticle(false);
    KXTemplateRegistry::instance()->addTemplate(framePart(QStringLiteral("glass"), KXConfiguredTemplate::Glass));
    KXScene* current = model->scenes().at(0);
    current->leftPage()->setTemplateFrame(framePart(QStringLiteral("frame"), KXConfiguredTemplate::Frame));
    manager->handleSceneChanged(current);
    ASSERT_TRUE(tabs->isTabVisible(KXTabWidgetType(8)));

    current->setContentAllowed(false, true, true);
    // Adding an area is the content change that makes the manager look at the tabs again; the
    // frame is still there, so tab 8 stays.
    current->leftPage()->addArea(KXAreaTypePhoto);
    EXPECT_FALSE(tabs->isTabEnabled(KXTabWidgetType(2)));
    EXPECT_TRUE(tabs->isTabVisible(KXTabWidgetType(8)));

    // A page of another double page is no longer watched; asked directly it hides the tab.
    KXPage* other = model->scenes().at(1)->leftPage();
    // This page has no frame, so tab 8 would vanish if the manager still listened to it. The
    // direct call below proves that the page does have this effect.
    other->addArea(KXAreaTypePhoto);
    EXPECT_TRUE(tabs->isTabVisible(KXTabWidgetType(8)));
    manager->handlePageContentChanged(other, KXAreaAbstractList());
    EXPECT_FALSE(tabs->isTabVisible(KXTabWidgetType(8)));
    EXPECT_FALSE(tabs->isTabEnabled(KXTabWidgetType(8)));
}

TEST_F(DockWidgetManager, AssistantShowsItsTabsAndLeavesTheOthersToTheNextUpdate)
{
    // Starts on a tab the assistant hides, so the move to tab 6 shows.
    tabs->raiseTab(KXTabWidgetType(1));
    manager->setAssistantRunning(true);
    EXPECT_TRUE(manager->isAssistantRunning());
    EXPECT_EQ(visibleTabs({1, 2, 3, 5, 6, 11, 18, 20, 21}), (QSet<int>{6, 11, 20, 21}));
    EXPECT_EQ(tabs->currentTabWidgetType(), KXTabWidgetType(6));
    EXPECT_GT(tabs->navigationButtonsOffset(), 0);
    EXPECT_GT(tabs->topMargin(), 0);

    // Updates wait for the assistant's end.
    manager->updateTabs(model.get(), true);
    EXPECT_EQ(KXComponentSelectionController::instance()->model(), nullptr);
    EXPECT_TRUE(manager->visibleDockWidgets().isEmpty());

    manager->setAssistantRunning(false);
    // Ending the assistant takes away 20 and 21 and the extra margins, but 1, 2, 3, 5 and 18 stay
    // hidden until an update runs.
    EXPECT_EQ(visibleTabs({1, 2, 3, 5, 6, 11, 18, 20, 21}), (QSet<int>{6, 11}));
    EXPECT_EQ(tabs->navigationButtonsOffset(), 0);
    EXPECT_EQ(tabs->topMargin(), 0);
    manager->updateTabs(model.get());
    EXPECT_EQ(KXComponentSelectionController::instance()->model(), model.get());
}

TEST_F(DockWidgetManager, DocksAreShownHiddenAndRestoredByType)
{
    // Braces are needed: with round brackets this would declare a function instead of a dock.
    KXDockWidget leftDock{QString()};
    KXDockWidget container{QString()};
    KXDockWidget toolBox{QString()};
    manager->setDockWidget(KXDockWidgetManager::LeftDock, &leftDock);
    manager->setDockWidget(KXDockWidgetManager::LeftDockContainer, &container);
    manager->setDockWidget(KXDockWidgetManager::ToolBox, &toolBox);
    EXPECT_EQ(leftDock.features(), QDockWidget::DockWidgetClosable);
    EXPECT_EQ(toolBox.features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_EQ(manager->dockWidgetGeometry(KXDockWidgetManager::Reserved), QRect());
    EXPECT_FALSE(manager->isDockWidgetVisible(KXDockWidgetManager::Reserved));

    manager->initEditor(model.get(), 0, true);
    const QSet<KXDockWidgetManager::DockWidgetType> editorDocks = manager->visibleDockWidgets();
    EXPECT_EQ(editorDocks, manager->visibleDocsForEditor(model.get()));

    manager->showDockWidgets({KXDockWidgetManager::LeftDockContainer, KXDockWidgetManager::LeftDock});
    // The set is the whole wanted state: docks left out of it are hidden, not just left alone.
    EXPECT_FALSE(toolBox.isVisible());
    // Registered without a type, so it takes part in hiding although no type names it.
    QDockWidget details;
    manager->registerDockWidget(&details);
    details.show();
    manager->hideDockWidgets();
    EXPECT_TRUE(manager->visibleDockWidgets().isEmpty());
    EXPECT_FALSE(details.isVisible());
    manager->showDockWidgets(editorDocks);
    EXPECT_TRUE(manager->isDockWidgetVisible(KXDockWidgetManager::ToolBox));

    // Called before this test sets a toolbar; the manager has to bear that.
    manager->setMainToolbarVisible(false);
    QToolBar toolBar;
    toolBar.show();
    manager->setMainToolbar(&toolBar);
    manager->setMainToolbarVisible(false);
    EXPECT_FALSE(toolBar.isVisible());
    // Taken away while the toolbar still exists, as the manager would otherwise keep a pointer to
    // a dead local.
    manager->setMainToolbar(nullptr);
    manager->hideDockWidgets();
}

TEST_F(DockWidgetManager, RaisedTabTitlesTheLeftDockAndPortalRequestsAreAnnouncedAfterTheRaise)
{
    KXDockWidget leftDock{QString()};
    manager->setDockWidget(KXDockWidgetManager::LeftDock, &leftDock);
    // One list for both signals, so it also shows their order.
    QStringList events;
    // Context of the connections: when it goes at the end of the test, the lambdas are cut off
    // from the shared manager before the list they write to is destroyed.
    QObject receiver;
    QObject::connect(manager, &KXDockWidgetManager::tabRaised, &receiver,
                     [&](const KXTabWidgetType& tab) { events << QStringLiteral("raised %1").arg(tab.value()); });
    QObject::connect(manager, &KXDockWidgetManager::tabRaisedOnDlpClosed, &receiver,
                     [&](const KXTabWidgetType& tab) { events << QStringLiteral("portal %1").arg(tab.value()); });

    // The portal's request raises the tab first and is then announced itself; both happen inside
    // the emit, so no waiting is needed.
    emit KXDlpController::instance()->raiseComponentsTab(KXTabWidgetType(5));
    EXPECT_EQ(events, (QStringList{QStringLiteral("raised 5"), QStringLiteral("portal 5")}));
    EXPECT_EQ(leftDock.windowTitle(), QStringLiteral("Cliparts"));

    // Invalid tab types are not raised.
    events.clear();
    manager->raiseComponentsTab(KXTabWidgetType(99));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(tabs->currentTabWidgetType(), KXTabWidgetType(5));
}
