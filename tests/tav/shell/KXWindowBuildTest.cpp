/*
 * Builds menus, the search field and the whole main window through KXApplicationFactory and checks
 * them by the numbers of actions, tabs and design elements. The actions come from a shared
 * registry, so the fixture registers the program's action factory before each test. The search
 * tests first set the last raised tab in KXPhotoFunController, because that tab decides which
 * controllers a typed word reaches and whether the field is shown. Settings changed on the way
 * live in singletons and outlast a test unless they are put back.
 */
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXApplicationFactory.h"
#include "KXBasisSettings.h"
#include "KXComponentSelectionWidget.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDockWidgetManager.h"
#include "KXEditorDockBuilder.h"
#include "KXGeneralSettings.h"
#include "KXMainWindow.h"
#include "KXOrderingDetails.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXSearchFieldWidget.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {
// Asks for the factory of action 5 as a probe. The cast gives null both for a missing factory and
// for one of another class, and the new one is added only then, so repeated calls do not pile up
// factories.
void useProgramFactory()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
        registry->addActionFactory(new KXActionFactoryTAV());
}

// Turns a menu into a list that can be compared at once: a separator becomes 0, and so does an
// action without a number in its data.
QList<int> typesOf(const QList<QAction*>& actions)
{
    QList<int> types;
    for (QAction* action : actions)
        types << (action->isSeparator() ? 0 : action->data().toInt());
    return types;
}
}

class WindowBuild : public ::testing::Test
{
protected:
    void SetUp() override { useProgramFactory(); }
    void TearDown() override
    {
        // Done here rather than at the end of a test, so that a failed assertion cannot skip it.
        KXBasisSettings::instance()->setRunOption(0);
        KXOrderingDetails::instance()->setCanModifyAccountData(true);
    }
};

TEST_F(WindowBuild, MenuBarHasTheEightGermanMenusInOrder)
{
    KXApplicationFactory factory;
    QMenuBar* menuBar = factory.createMenuBar(KXMainWindow::instance());
    QStringList titles;
    for (QAction* menu : menuBar->actions())
        titles << menu->text();
    // The order matters below as well, where the menus are picked by position: 0 is Datei, 2
    // Ansicht and 6 Gehe zu.
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Rahmen", "Fotos", "Texte", "Gehe zu", "Fenster"}));
    EXPECT_EQ(typesOf(menuBar->actions().at(0)->menu()->actions()), (QList<int>{112, 29, 30, 0, 409, 408, 410, 0, 154}));
    EXPECT_EQ(typesOf(menuBar->actions().at(6)->menu()->actions()), (QList<int>{38, 39}));
    // a separator at the head of the view group is dropped
    EXPECT_NE(typesOf(menuBar->actions().at(2)->menu()->actions()).value(0, -1), 0);
}

TEST_F(WindowBuild, EditorOnlyActionsAreTheEditingMenusWithoutOpenQuitAndPreferences)
{
    KXApplicationFactory factory;
    factory.createMenuBar(KXMainWindow::instance());
    const QList<int> editorOnly = KXProgramMode(KXProgramModeEditor).editorOnlyActions();
    EXPECT_TRUE(editorOnly.contains(29));
    EXPECT_TRUE(editorOnly.contains(0));
    EXPECT_TRUE(editorOnly.contains(5));
    EXPECT_EQ(editorOnly.mid(editorOnly.size() - 2), (QList<int>{41, 37}));
    // 112 and 154 stand in the Datei menu and 38 and 39 in Gehe zu, yet none of them may count as
    // editor-only.
    for (int excluded : {112, 154, 156, 38, 39})
        EXPECT_FALSE(editorOnly.contains(excluded)) << excluded;
}

TEST_F(WindowBuild, WindowMenuOffersMyAccountAndLogViewerOnlyWhenAllowed)
{
    KXApplicationFactory factory;
    KXOrderingDetails::instance()->setCanModifyAccountData(false);
    // The list is made anew by each call, so the settings have to be changed before it.
    QList<int> actions = factory.createWindowMenuActions();
    EXPECT_FALSE(actions.contains(322));
    EXPECT_FALSE(actions.contains(225));
    KXOrderingDetails::instance()->setCanModifyAccountData(true);
    KXBasisSettings::instance()->setRunOption(8);
    actions = factory.createWindowMenuActions();
    EXPECT_TRUE(actions.contains(322));
    // 225 closes the list, right behind a 0.
    EXPECT_EQ(actions.mid(actions.size() - 2), (QList<int>{0, 225}));
}

struct JigCase
{
    int tab;
    // A single bit, different for each tab that has one, or 0 for a tab without a design element.
    int jig;
};

class JigTypeForTab : public ::testing::TestWithParam<JigCase> {};

TEST_P(JigTypeForTab, MapsTheTabToItsKindOfDesignElement)
{
    EXPECT_EQ(KXApplicationFactory::jigTypeForTab(GetParam().tab), GetParam().jig);
}

// 99 is no known tab and gives 0, just as 6, 20 and 21 do.
INSTANTIATE_TEST_SUITE_P(Cases, JigTypeForTab,
                         ::testing::Values(JigCase{10, 1024}, JigCase{7, 128}, JigCase{8, 512}, JigCase{9, 256},
                                           JigCase{4, 4}, JigCase{19, 8192}, JigCase{11, 2048}, JigCase{18, 4096},
                                           JigCase{1, 8}, JigCase{3, 1}, JigCase{5, 2}, JigCase{2, 16}, JigCase{6, 0},
                                           JigCase{20, 0}, JigCase{21, 0}, JigCase{99, 0}));

class SearchField : public WindowBuild
{
protected:
    // Looks through the whole registry, not only the raised tab's controllers, so a word that
    // reached too many shows up as well.
    QList<KXContentController*> controllersWithKeyword(const QString& keyword) const
    {
        QList<KXContentController*> result;
        for (KXContentController* controller : KXContentControllerRegistry::instance()->selectionControllerList())
            if (controller->keyword() == keyword)
                result << controller;
        return result;
    }
};

TEST_F(SearchField, TypingReachesOnlyTheControllersOfTheRaisedTab)
{
    // Tab 8 belongs to 512 in the table above, which the one controller found must report.
    KXPhotoFunController::instance()->setLastRaisedTabType(8);
    KXApplicationFactory::onSearchFieldTextChanged(QStringLiteral("glas"));
    QList<KXContentController*> reached = controllersWithKeyword(QStringLiteral("glas"));
    ASSERT_EQ(reached.size(), 1);
    EXPECT_EQ(reached.first()->jigType(), 512);

    KXPhotoFunController::instance()->setLastRaisedTabType(1);
    // A new word for each step, so that a controller still holding an earlier one is not counted.
    KXApplicationFactory::onSearchFieldTextChanged(QStringLiteral("layout"));
    reached = controllersWithKeyword(QStringLiteral("layout"));
    ASSERT_EQ(reached.size(), 1);
    EXPECT_EQ(reached.first()->jigType(), 8);

    // Tab 6 maps to 0, so the word must reach no controller.
    KXPhotoFunController::instance()->setLastRaisedTabType(6);
    KXApplicationFactory::onSearchFieldTextChanged(QStringLiteral("nirgends"));
    EXPECT_TRUE(controllersWithKeyword(QStringLiteral("nirgends")).isEmpty());
}

struct VisibilityCase
{
    int tab;
    bool extendedTooltips;
    bool visible;
};

class SearchFieldVisibility : public SearchField, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(SearchFieldVisibility, ActionHidesItOnPhotosPageCountAndMapsAndResetsEveryKeyword)
{
    KXApplicationFactory factory;
    // Created without a parent, so the test owns the frame and deletes it at the end.
    QFrame* frame = factory.createSearchField(nullptr);
    auto* field = frame->findChild<KXSearchFieldWidget*>();
    ASSERT_TRUE(field);
    frame->show();
    KXGeneralSettings::instance()->setUseExtendedTooltips(GetParam().extendedTooltips);
    KXPhotoFunController::instance()->setLastRaisedTabType(GetParam().tab);
    field->setText(QStringLiteral("alt"));
    // Set directly, because typing reaches no controller on a tab such as 6, and the reset would
    // then have nothing to clear.
    KXContentControllerRegistry::instance()->selectionControllerList().first()->searchForKeyWord(QStringLiteral("alt"));

    // The tab and the tooltip setting must be in place by now, as the action decides from them.
    KXActionRegistry::instance()->action(1400)->trigger();
    EXPECT_EQ(frame->isVisible(), GetParam().visible);
    // Asks for the field's own state within the frame, apart from whether the frame is shown.
    EXPECT_EQ(field->isVisibleTo(frame), GetParam().visible);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(controllersWithKeyword(QStringLiteral("alt")).isEmpty());
    delete frame;
}

// Tabs 6, 20 and 21 hide the field even with extended tooltips on; tab 1 shows it only with them.
INSTANTIATE_TEST_SUITE_P(Cases, SearchFieldVisibility,
                         ::testing::Values(VisibilityCase{6, true, false}, VisibilityCase{20, true, false},
                                           VisibilityCase{21, true, false}, VisibilityCase{1, true, true},
                                           VisibilityCase{1, false, false}));

TEST_F(WindowBuild, WholeWindowBuildsWithStartPageAndHiddenDocks)
{
    // The factory is a temporary that ends with this statement; the window stays reachable through
    // its own instance.
    KXApplicationFactory().createMainWindow();
    KXMainWindow* window = KXMainWindow::instance();
    ASSERT_TRUE(window->menuWidget());
    EXPECT_EQ(KXApplicationController::instance()->currentModeID(), KXProgramModeStartPage);
    // The docks follow the start page's first paint; asked for, they are there.
    KXEditorDockBuilder::instance()->ensureBuilt();
    for (QDockWidget* dock : KXDockWidgetManager::instance()->dockWidgets())
        EXPECT_FALSE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_TRUE(KXDockWidgetManager::instance()->componentSelection());
    EXPECT_FALSE(KXActionRegistry::instance()->action(206)->isVisible());
}
