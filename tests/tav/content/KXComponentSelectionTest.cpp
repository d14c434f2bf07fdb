/*
 * Exercises the left dock as a whole: each fixture builds a tab widget and hands it to the shared
 * component selection controller, which decides from a product which tabs show and which one is
 * raised. The tests pass a model to initWidget() and read the result off the tabs, or send actions
 * and pane signals and watch the widgets inside a page. Whether the themes tab shows depends on a
 * check that is answered later through the event loop, so the teardown waits for it. The
 * controller and the settings outlive a test, so the widget and changed options are taken back
 * afterwards.
 */
#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXArticleCatalogue.h"
#include "KXComponentSelectionController.h"
#include "KXComponentSelectionWidget.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXDlpController.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXModelDeco.h"
#include "KXTemplateSelectionControllerBackgrounds.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXTestTemplates.h"
#include "KXToolButton.h"

#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Every tab with a page of a tab factory.
const QList<int> CONTENT_TABS = {10, 7, 8, 9, 19, 4, 11, 18, 1, 3, 5, 2};
// The same twelve tabs as CONTENT_TABS, here as the candidates for visibleTabs(). The photos tab,
// 6, is in neither list and is looked at on its own.
const QList<int> PRODUCT_TABS = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 18, 19};

const int BOOK = 9711;
const int WALL_DECOR = 9712;

KXComponentSelectionController* controller()
{
    return KXComponentSelectionController::instance();
}

void addArticles()
{
    KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Fotobuch Test"), KXArticleClass(1), 1));
    KXArticleCatalogue::instance()->add(KXArticle(WALL_DECOR, QStringLiteral("Wandbild Test"), KXArticleClass(0x20), 1));
}
} // namespace

class LeftDockTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addArticles();
        controller()->setWidget(tabs.get());
    }
    void TearDown() override
    {
        // An answer still on its way lands before the next test.
        QTRY_VERIFY(!controller()->isCheckingJigAvailable());
        QCoreApplication::processEvents();
        // The controller outlives the test while the tabs die with the fixture, so it must let go
        // of them first.
        controller()->setWidget(nullptr);
        KXAppearanceConfig::instance()->deleteEntry(QStringLiteral("suppressTargetDesignStyleDialog"));
        KXTestTemplates::forget();
    }
    QWidget* page(int type) const { return tabs->widget(tabs->indexOfTabWidgetType(KXTabWidgetType(type))); }
    QSet<int> visibleTabs() const
    {
        QSet<int> visible;
        for (int type : PRODUCT_TABS) {
            if (tabs->isTabVisible(KXTabWidgetType(type)))
                visible.insert(type);
        }
        return visible;
    }
    std::unique_ptr<KXModel> product(int articleId) const
    {
        auto made = std::make_unique<KXModel>();
        made->setArticleId(articleId);
        return made;
    }

    std::unique_ptr<KXComponentSelectionWidget> tabs = std::make_unique<KXComponentSelectionWidget>();
};

TEST_F(LeftDockTabs, EveryContentPageIsNamedForTheGuiTests)
{
    for (int type : CONTENT_TABS) {
        // Direct children only: a widget of that name deeper inside the page does not count.
        EXPECT_NE(page(type)->findChild<QWidget*>(QStringLiteral("LeftDockTab"), Qt::FindDirectChildrenOnly), nullptr)
            << type;
    }
    EXPECT_NE(page(6)->findChild<QWidget*>(QStringLiteral("FotoExplorerWidget")), nullptr);
}

// The photos tab's tool actions are the photo commands of group 20, then
// "Alles auswählen"; its context menu starts with the assistant and the
// photo editor.
TEST_F(LeftDockTabs, ThePhotosTabOffersThePhotoCommandsAsToolActions)
{
    auto* explorer = page(6)->findChild<KXFotoExplorerWidget*>(QStringLiteral("FotoExplorerWidget"));
    ASSERT_NE(explorer, nullptr);
    KXActionRegistry* registry = KXActionRegistry::instance();
    QList<QAction*> expected;
    // A 0 in the group stands for a place without an action. The expected list has a null pointer
    // there, and toolActions() has to match it position by position.
    for (int type : registry->group(20) + QList<int>{73})
        expected << (type == 0 ? nullptr : registry->action(type));
    EXPECT_EQ(explorer->toolActions(), expected);
    ASSERT_GE(explorer->contextMenuActions().size(), 3);
    EXPECT_EQ(explorer->contextMenuActions().first(), registry->action(41));
    auto* button = explorer->findChild<QToolButton*>(QStringLiteral("FotoExplorerToolActions"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->menu()->actions().contains(registry->action(73)));
}

struct SortCase
{
    int action;
    int optionBefore;
    int optionAfter;
};

// WithParamInterface and not TestWithParam, since LeftDockTabs is already a gtest Test and a
// second Test base would be ambiguous.
class LeftDockSorting : public LeftDockTabs, public ::testing::WithParamInterface<SortCase> {};

// The sort actions reach the photo browser: another kind of sorting is
// taken, the same kind (2 and 4 both sort by date) is kept.
TEST_P(LeftDockSorting, TheSortActionsSortTheBrowser)
{
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const int saved = settings->sortOption();
    settings->setSortOption(GetParam().optionBefore);
    KXActionRegistry::instance()->action(GetParam().action)->trigger();
    EXPECT_EQ(settings->sortOption(), GetParam().optionAfter);
    // The settings are shared, so the option found at the start is put back. The check above is an
    // EXPECT, which lets this line run even when it fails.
    settings->setSortOption(saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftDockSorting,
                         ::testing::Values(SortCase{3004, 4, 1}, SortCase{3005, 1, 4}, SortCase{3005, 2, 2},
                                           SortCase{3006, 4, 3}, SortCase{3004, 1, 1}));

struct DownloadMoreCase
{
    int tab;
    // A function instead of the pane itself: the parameters are listed before a fixture exists,
    // and the pane is looked up only when the test calls this.
    KXContentController* (*pane)(); // null: the tab offers no more designs
};

class LeftDockDownloadMore : public LeftDockTabs, public ::testing::WithParamInterface<DownloadMoreCase> {};

TEST_P(LeftDockDownloadMore, ButtonOnlyWhereThePortalHasMoreAndHiddenUntilThePaneSaysSo)
{
    const QList<KXToolButton*> buttons =
        page(GetParam().tab)->findChildren<KXToolButton*>(QStringLiteral("DownloadMorePushButton"));
    if (!GetParam().pane) {
        EXPECT_TRUE(buttons.isEmpty());
        return;
    }
    ASSERT_EQ(buttons.size(), 1);
    // The page is not shown on screen here, so isVisible() would be false either way;
    // isVisibleTo() asks whether the button would appear along with its page.
    EXPECT_FALSE(buttons.first()->isVisibleTo(page(GetParam().tab)));
    emit GetParam().pane()->showDownloadMore(true);
    EXPECT_TRUE(buttons.first()->isVisibleTo(page(GetParam().tab)));
    emit GetParam().pane()->showDownloadMore(false);
}

namespace {
KXContentControllerRegistry* panes()
{
    return KXContentControllerRegistry::instance();
}
}

// The casts give the lambdas one return type; a lambda returning a derived pointer would not
// convert to the function pointer in the struct.
INSTANTIATE_TEST_SUITE_P(
    Tabs, LeftDockDownloadMore,
    ::testing::Values(
        DownloadMoreCase{3, [] { return static_cast<KXContentController*>(panes()->backgroundSelectionController()); }},
        DownloadMoreCase{4, [] { return static_cast<KXContentController*>(panes()->themeContentSelectionController()); }},
        DownloadMoreCase{11, [] { return static_cast<KXContentController*>(panes()->designStyleSelectionController()); }},
        DownloadMoreCase{18,
                         [] { return static_cast<KXContentController*>(panes()->bookTemplatesSelectionController()); }},
        DownloadMoreCase{5, [] { return static_cast<KXContentController*>(panes()->clipartSelectionController()); }},
        DownloadMoreCase{2, [] { return static_cast<KXContentController*>(panes()->passepartoutSelectionController()); }},
        DownloadMoreCase{1, nullptr}, DownloadMoreCase{7, nullptr}, DownloadMoreCase{8, nullptr},
        DownloadMoreCase{9, nullptr}, DownloadMoreCase{10, nullptr}, DownloadMoreCase{19, nullptr}));

struct InitialTabCase
{
    bool showPhotos, themesAvailable, hasWallholders, hasVariantTemplates;
    int expected;
};

class LeftDockInitialTab : public ::testing::TestWithParam<InitialTabCase> {};

TEST_P(LeftDockInitialTab, FirstMatchWins)
{
    const InitialTabCase& c = GetParam();
    EXPECT_EQ(controller()->initialTab(c.showPhotos, c.themesAvailable, c.hasWallholders, c.hasVariantTemplates),
              KXTabWidgetType(c.expected));
}

// The order is wall holders, variant templates, photos, themes and last the fallback 1. The third
// case has both photos and themes and still gets 6, so photos win over themes.
INSTANTIATE_TEST_SUITE_P(Cases, LeftDockInitialTab,
                         ::testing::Values(InitialTabCase{true, true, true, true, 10},
                                           InitialTabCase{true, true, false, true, 19},
                                           InitialTabCase{true, true, false, false, 6},
                                           InitialTabCase{false, true, false, false, 4},
                                           InitialTabCase{false, false, false, false, 1}));

struct BookTemplatesCase
{
    bool suppressed;
    QSet<int> styleTabs;
};

class LeftDockPhotoBook : public LeftDockTabs, public ::testing::WithParamInterface<BookTemplatesCase> {};

TEST_P(LeftDockPhotoBook, ShowsDesignStylesAndBookTemplatesOnlyWhenAllowed)
{
    KXAppearanceConfig::instance()->writeEntry(QStringLiteral("suppressTargetDesignStyleDialog"),
                                               GetParam().suppressed);
    // Switched off beforehand, so that finding the tab enabled below shows that initWidget() did
    // it.
    tabs->setTabEnabled(KXTabWidgetType(11), false);
    std::unique_ptr<KXModel> book = product(BOOK);
    controller()->initWidget(~0, book.get());
    // The intersection leaves the other visible tabs out of the comparison. With the entry set 18
    // goes and 11 stays.
    EXPECT_EQ((visibleTabs() & QSet<int>{11, 18}), GetParam().styleTabs);
    EXPECT_TRUE(tabs->isTabEnabled(KXTabWidgetType(11)));
    // A photo book asks the portal for no themes.
    EXPECT_FALSE(controller()->isCheckingJigAvailable());
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftDockPhotoBook,
                         ::testing::Values(BookTemplatesCase{false, {11, 18}}, BookTemplatesCase{true, {11}}));

TEST_F(LeftDockTabs, CustomSizeWallDecorShowsNoStylesNoFramesAndChecksNoThemes)
{
    KXModelDeco decor;
    decor.setArticleId(WALL_DECOR);
    decor.setCustomSize(QSize(300, 200));
    // The counter belongs to a shared object and may already have moved, so it is compared with
    // its value before initWidget() and not with 0.
    const int checks = KXDlpController::instance()->checksAnswered();
    controller()->initWidget(~0, &decor);
    EXPECT_TRUE((visibleTabs() & QSet<int>{4, 7, 11, 18}).isEmpty());
    EXPECT_FALSE(controller()->isCheckingJigAvailable());
    EXPECT_EQ(KXDlpController::instance()->checksAnswered(), checks);
}

TEST_F(LeftDockTabs, ThemesTabAppearsOnlyAfterTheCheckWhichTheProductsTemplatesAnswerLocally)
{
    KXTestTemplates::insert({KXTestTemplates::make(4, QStringLiteral("theme-test"), QStringLiteral("Test-Themen"))});
    std::unique_ptr<KXModel> decor = product(WALL_DECOR);
    const int checks = KXDlpController::instance()->checksAnswered();
    // The spy is set before initWidget() so that it also catches a tab raised during the call;
    // last() is then the tab that ended up in front.
    QSignalSpy raised(tabs.get(), &KXOutlookTabWidget::raised);
    controller()->initWidget(~0, decor.get());
    // The answer comes through the event loop, so straight after the call the tab is still hidden.
    // QTRY_VERIFY runs the loop until it appears or the wait times out.
    EXPECT_FALSE(tabs->isTabVisible(KXTabWidgetType(4)));
    QTRY_VERIFY(tabs->isTabVisible(KXTabWidgetType(4)));
    EXPECT_EQ(KXDlpController::instance()->checksAnswered(), checks);
    // Not of class 6, so the photos come first even with themes.
    EXPECT_EQ(raised.last().at(0).value<KXTabWidgetType>(), KXTabWidgetType(6));
}

TEST_F(LeftDockTabs, SameProductAgainChangesNoVisibilityAndRaisesNothing)
{
    std::unique_ptr<KXModel> book = product(BOOK);
    controller()->initWidget(~0, book.get());
    // Created after the first initWidget(), so a tab raised by that call is not counted.
    QSignalSpy raised(tabs.get(), &KXOutlookTabWidget::raised);
    controller()->initWidget(~0, book.get());
    EXPECT_EQ(raised.count(), 0);
}

TEST_F(LeftDockTabs, VisibilityChangeIsReportedOnlyWhenItChanges)
{
    // The return value says whether the state changed. Tab 20 starts hidden, so hiding it is no
    // change, showing it is one, and showing it again is none.
    EXPECT_FALSE(tabs->setTabVisible(KXTabWidgetType(20), false));
    EXPECT_TRUE(tabs->setTabVisible(KXTabWidgetType(20), true));
    EXPECT_FALSE(tabs->setTabVisible(KXTabWidgetType(20), true));
    // Tab 12 reports no change even on the first request to show it.
    EXPECT_FALSE(tabs->setTabVisible(KXTabWidgetType(12), true));
}
