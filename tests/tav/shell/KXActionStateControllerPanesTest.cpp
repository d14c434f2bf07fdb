// The actions of the template and element panes: backgrounds, layouts,
// theme content, cliparts and masks, design styles and book templates.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXConfiguredTemplate.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXModel.h"
#include "KXScene.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {
// A valid template that differs between cases in nothing but page types and the user layout flag.
// Type 8 matches the pages the fixture creates.
KXConfiguredTemplate pageTemplate(int pageTypes = 8, bool userLayout = false)
{
    KXConfiguredTemplate configured(QStringLiteral("vorlage-1"), QStringLiteral("PC"));
    configured.setPageTypes(pageTypes);
    configured.setUserLayout(userLayout);
    return configured;
}

// The panes come from a process-wide registry, so what is shown or selected in one carries over to
// later tests until it is reset.
KXContentController* pane(const char* name)
{
    return KXContentControllerRegistry::instance()->selectionController(name);
}

using Jigs = QList<KXContentController::Jig>;

// The template panes keep their recycle-bin view and selection between tests; each starts afresh.
class PaneActions : public ActionStates
{
protected:
    // Runs while the controller under test still exists, since the panes may be observed by it;
    // the shared part of the clean-up follows last.
    void TearDown() override
    {
        for (const char* name : {"backgroundSelectionController", "layoutSelectionController",
                                 "themeContentSelectionController", "clipartSelectionController",
                                 "passepartoutSelectionController", "designStyleSelectionController",
                                 "bookTemplatesSelectionController"}) {
            // The view is set before the selection, here and in the tests: as the last test of
            // this file shows, changing the view takes the layout actions off again.
            pane(name)->showRecycleBin(false);
            pane(name)->select({});
        }
        ActionStates::TearDown();
    }
    // Further double pages after the observed one.
    void addScenes(int count, int pagesEach)
    {
        // Appends to the model without touching the scene member, so the observed double page
        // stays the first one.
        for (int i = 0; i < count; ++i) {
            KXScene* further = model->addScene();
            for (int p = 0; p < pagesEach; ++p)
                further->addPage(8);
        }
    }
};

// Shared by the background and the layout pane.
struct TemplatePaneCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    // Double pages in addition to the observed one, so 1 means a product of two.
    int furtherScenes;
    bool recycle;
    // When false, the rule receives a default-constructed template, and nothing but the pane's
    // view and selection is left to act on.
    bool validTemplate;
    bool favourite;
    // Read by the background pane alone; the layout test ignores it.
    bool themeContent;
    std::set<int> visible;
    std::set<int> enabled;
    // The page types the template is made for: 8 the pages of every shape,
    // 2 left pages alone (no page template for all pages).
    int pageTypes = 8;
};

class BackgroundPane : public PaneActions, public ::testing::WithParamInterface<TemplatePaneCase>
{
};
} // namespace

// The template goes to the rule as an argument, while recycle-bin view and favourite state are put
// into the pane, so both have to be prepared before the call.
TEST_P(BackgroundPane, OffersTheBackgroundForThePagesOfTheProductShape)
{
    const TemplatePaneCase& testCase = GetParam();
    // Makes a new model and controller, so it must precede addScenes, which appends to the current
    // model.
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    // Any theme content of the double page is simulated by this value alone; no areas are created
    // for it.
    scene->setThemeContentLayers(testCase.themeContent ? 124 : 0);
    const KXConfiguredTemplate configured =
        testCase.validTemplate ? pageTemplate(testCase.pageTypes) : KXConfiguredTemplate();
    pane("backgroundSelectionController")->showRecycleBin(testCase.recycle);
    pane("backgroundSelectionController")->select(Jigs{{QStringLiteral("b"), testCase.favourite}}, configured);
    const std::set<int> all = {56, 57, 60, 190, 191, 58, 59, 176, 192, 193, 61,
                               177, 282, 283, 280, 281, 284, 178, 179, 194, 195};
    // Follows the pane calls, so states written in response to their signals are wiped and the
    // explicit call below is what gets measured.
    resetActions(all);

    controller->configureCurrentLeftSideBackgroundToBackgroundActions(configured);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

// Without a favourite 282 is on and 283 off; a favourite swaps them. A template for page type 2
// loses 190 and 191 compared with LeftRightBook but keeps 61. Theme content on the double page
// leaves the actions visible and switches each of them off. In the recycle bin without a template
// 284 is the one action still enabled, while 61 and 281 are shown but off.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundPane,
    ::testing::Values(
        TemplatePaneCase{"LeftRightBook", Shape::LeftRight, 1, 1, false, true, false, false,
                         {56, 57, 60, 190, 191, 61, 282, 283, 280},
                         {56, 57, 60, 190, 191, 61, 282, 280}},
        TemplatePaneCase{"LeftPagesOnlyTemplateGoesOnNoSeriesOfPages", Shape::LeftRight, 1, 1, false, true, false,
                         false, {56, 57, 60, 190, 191, 61, 282, 283, 280}, {56, 57, 60, 61, 282, 280}, 2},
        TemplatePaneCase{"FavouriteOnTopBottom", Shape::TopBottom, 1, 1, false, true, true, false,
                         {58, 59, 176, 192, 193, 177, 282, 283, 280},
                         {58, 59, 176, 192, 193, 177, 283, 280}},
        TemplatePaneCase{"ThemeContentKeepsItsBackground", Shape::LeftRight, 1, 0, false, true, false, true,
                         {56, 57, 60, 282, 283, 280},
                         {}},
        TemplatePaneCase{"RecycleBinWithoutTemplate", Shape::LeftRight, 1, 1, true, false, false, false,
                         {61, 281, 284},
                         {284}},
        TemplatePaneCase{"OnePageOfSeveral", Shape::OnePage, 1, 1, false, true, false, false,
                         {178, 194, 282, 283, 280},
                         {178, 194, 282, 280}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads just the texts. The further double page gives the product four pages, so the actions for
// several pages have more than the observed ones to name.
TEST_F(PaneActions, BackgroundToAllPagesActionsNameThePages)
{
    addScenes(1, 2);
    controller->configureCurrentLeftSideBackgroundToBackgroundActions(pageTemplate());
    EXPECT_EQ(KXActionRegistry::instance()->action(61)->text(), QStringLiteral("Hintergrund auf alle Innenseiten legen"));
    EXPECT_EQ(KXActionRegistry::instance()->action(191)->text(),
              QStringLiteral("Hintergrund auf alle rechten Innenseiten legen"));
}

namespace {
class LayoutPane : public PaneActions, public ::testing::WithParamInterface<TemplatePaneCase>
{
};
} // namespace

// Same course as the background test, with templates marked as user layouts and the layout rule in
// place of the background rule.
TEST_P(LayoutPane, OffersTheLayoutForThePagesOfTheProductShape)
{
    const TemplatePaneCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    const KXConfiguredTemplate configured =
        testCase.validTemplate ? pageTemplate(testCase.pageTypes, true) : KXConfiguredTemplate();
    pane("layoutSelectionController")->showRecycleBin(testCase.recycle);
    pane("layoutSelectionController")->select(Jigs{{QStringLiteral("l"), testCase.favourite}}, configured);
    const std::set<int> all = {198, 50, 51, 54, 184, 185, 52, 53, 180, 186, 187, 55, 181,
                               285, 286, 289, 287, 288, 182, 183, 188, 189};
    resetActions(all);

    controller->updateLayoutActions(configured);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

// A layout for page type 4 loses 184, 185 and also 55, whereas the background counterpart 61 stays
// on for a one-sided template. 198 is visible in each case but off in the recycle bin, where 289
// alone is enabled. The favourite turns 287 off and 288 on. Its product has no further double
// page, and no actions beyond 52, 53 and 180 are offered for placing the layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPane,
    ::testing::Values(
        TemplatePaneCase{"UserLayoutOnLeftRightBook", Shape::LeftRight, 1, 1, false, true, false, false,
                         {198, 50, 51, 54, 184, 185, 55, 285, 287, 288},
                         {198, 50, 51, 54, 184, 185, 55, 285, 287}},
        TemplatePaneCase{"RightPagesOnlyLayoutGoesOnNoSeriesOfPages", Shape::LeftRight, 1, 1, false, true, false,
                         false, {198, 50, 51, 54, 184, 185, 55, 285, 287, 288}, {198, 50, 51, 54, 285, 287}, 4},
        TemplatePaneCase{"NullTemplateInRecycleBin", Shape::LeftRight, 1, 1, true, false, false, false,
                         {198, 286, 289},
                         {289}},
        TemplatePaneCase{"FavouriteOnTopBottom", Shape::TopBottom, 1, 0, false, true, true, false,
                         {198, 52, 53, 180, 285, 287, 288},
                         {198, 52, 53, 180, 285, 288}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct ContentPaneCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    int furtherScenes;
    // Must lie between 0 and furtherScenes, as the product has the first double page plus the
    // further ones.
    int observedScene; // index among the product's double pages
    bool themeContent;
    std::set<int> visible;
    std::set<int> enabled;
    // Tells the observed double page that it has a style. It has a default because a single case
    // needs it.
    bool styled = false;
    // A theme template on the observed double page's first page, which has
    // no area of it (the areas, not the page's templates, make theme
    // content of the double page).
    bool themeTemplateOnPage = false;
};

class ContentPane : public PaneActions, public ::testing::WithParamInterface<ContentPaneCase>
{
};
} // namespace

// Prepares one double page of the product, makes it the observed one and runs the content rule
// with a valid template while nothing is selected in the pane.
TEST_P(ContentPane, OffersTheThemeContentForTheProductKind)
{
    const ContentPaneCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    // Taken from the model rather than from the scene member, since the observed double page need
    // not be the first.
    KXScene* observed = model->allScenes().at(testCase.observedScene);
    observed->setThemeContentLayers(testCase.themeContent ? 124 : 0);
    observed->setHasStyle(testCase.styled);
    if (testCase.themeTemplateOnPage)
        observed->pages().first()->setCurrentTemplate(templateOfJigType(4, 8, "thema-1"), 4);
    // useProduct has already made the controller watch the first double page. Watching again comes
    // after theme content, style and template are set, so the rule meets the finished state.
    controller->watch(observed);
    // No theme content chosen in the pane, whatever an earlier test chose there.
    pane("themeContentSelectionController")->showRecycleBin(false);
    pane("themeContentSelectionController")->select(Jigs{}, KXConfiguredTemplate());
    const std::set<int> all = {66, 518, 519, 62, 253, 258, 259, 242, 243, 246, 245, 244,
                               248, 254, 255, 247, 256, 257, 249, 290, 291, 294, 292, 293};
    resetActions(all);

    controller->updateContentActions(pageTemplate());

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

// For article class 8, action 66 needs theme content or a theme template on the page; with neither
// it stays visible but off. The styled book shows 518 in its place. With class 4, position
// decides: the first of three double pages offers 66 and 62, the second nothing at all, although
// both have theme content. 292 and 293 are never enabled here, as no element is selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPane,
    ::testing::Values(
        ContentPaneCase{"CardWithThemeContent", Shape::LeftRight, 8, 0, 0, true, {66, 290, 292, 293}, {66, 290}},
        ContentPaneCase{"CardWithAThemeTemplateOnItsPage", Shape::LeftRight, 8, 0, 0, false, {66, 290, 292, 293},
                        {66, 290}, false, true},
        ContentPaneCase{"CardWithoutTheme", Shape::LeftRight, 8, 0, 0, false, {66, 290, 292, 293}, {290}},
        ContentPaneCase{"StyledBook", Shape::LeftRight, 1, 0, 0, false, {518, 290, 292, 293}, {518, 290}, true},
        ContentPaneCase{"LeftRightCalendar", Shape::LeftRight, 2, 1, 0, false,
                        {242, 243, 246, 254, 255, 247},
                        {242, 243, 246, 254, 255, 247}},
        ContentPaneCase{"AgendaFirstPage", Shape::OnePage, 4, 2, 0, true, {66, 62}, {66, 62}},
        ContentPaneCase{"AgendaMonthPage", Shape::OnePage, 4, 2, 1, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct ElementPaneCase {
    const char* name;
    bool recycle;
    Jigs selected;
    // Despite the name, the offsets apply to both panes: offset 2 stands for 297 in the clipart
    // pane and 302 in the mask pane.
    std::set<int> visibleClipart; // offsets from the pane's base number
    std::set<int> enabledClipart;
};

class ElementPanes : public PaneActions, public ::testing::WithParamInterface<ElementPaneCase>
{
};
} // namespace

// Both panes have five consecutive actions in the same order, so one table of offsets serves both.
// No rule is called directly; the result has to arrive through the observed pane.
TEST_P(ElementPanes, RecycleBinAndFavouritesFollowThePane)
{
    const ElementPaneCase& testCase = GetParam();
    for (const auto& [name, base] : {std::make_pair("clipartSelectionController", 295),
                                     std::make_pair("passepartoutSelectionController", 300)}) {
        KXContentController* decorations = pane(name);
        // The controller must be observing before the selection is made, otherwise the signal
        // would not reach it and the reset state would remain.
        base == 295 ? controller->observeClipartSelectionController(decorations)
                    : controller->observeMaskController(decorations);
        std::set<int> all, visible, enabled;
        for (int offset = 0; offset < 5; ++offset)
            all.insert(base + offset);
        for (int offset : testCase.visibleClipart)
            visible.insert(base + offset);
        for (int offset : testCase.enabledClipart)
            enabled.insert(base + offset);
        // Comes after the observation starts, so states written on that occasion do not count.
        resetActions(all);
        decorations->showRecycleBin(testCase.recycle);

        // Selecting in the pane reaches the rule by its signal.
        decorations->select(testCase.selected);

        EXPECT_EQ(visibleOf(all), visible) << name;
        EXPECT_EQ(enabledOf(all), enabled) << name;
    }
}

// Offset 2 needs a selected element that is no favourite and offset 3 one that is, so the mixed
// selection enables both. With nothing selected 0, 2 and 3 stay visible but off. The recycle bin
// swaps the visible set for 1 and 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementPanes,
    ::testing::Values(ElementPaneCase{"NothingSelected", false, {}, {0, 2, 3}, {}},
                      ElementPaneCase{"OneFavourite", false, {{QStringLiteral("c"), true}}, {0, 2, 3}, {0, 3}},
                      ElementPaneCase{"FavouriteAndOther",
                                      false,
                                      {{QStringLiteral("c"), true}, {QStringLiteral("d"), false}},
                                      {0, 2, 3},
                                      {0, 2, 3}},
                      ElementPaneCase{"RecycleBin", true, {{QStringLiteral("c"), false}}, {1, 4}, {1, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct StylePaneCase {
    const char* name;
    bool recycle;
    bool assistant;
    // The third value of an entry tells whether the element is a design style, the second whether
    // it is a favourite.
    Jigs selected;
    std::set<int> visible;
    std::set<int> enabled;
};

class DesignStylePane : public PaneActions, public ::testing::WithParamInterface<StylePaneCase>
{
};
} // namespace

// Starts observing, sets the assistant and resets the actions, then lets the pane's view and
// selection drive the rule by signal.
TEST_P(DesignStylePane, ActsOnDesignStylesOnly)
{
    const StylePaneCase& testCase = GetParam();
    KXContentController* styles = pane("designStyleSelectionController");
    controller->observeDesignStyleController(styles);
    setAssistantRunning(testCase.assistant);
    const std::set<int> all = {407, 399, 400, 401, 402, 403, 412};
    resetActions(all);
    styles->showRecycleBin(testCase.recycle);
    styles->select(testCase.selected);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    // The assistant state sits in a shared controller, and the clean-up of the panes does not
    // switch it off.
    setAssistantRunning(false);
}

// A design style that is no favourite enables everything shown except 402. The other element is a
// favourite and gets 402 alone. In the assistant the same design style is left with 412, the rest
// being hidden. The recycle bin enables 403 even with nothing selected, while 400 and 412 stay
// off.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignStylePane,
    ::testing::Values(StylePaneCase{"DesignStyle", false, false, {{QStringLiteral("s"), false, true}},
                                    {407, 399, 401, 402, 412},
                                    {407, 399, 401, 412}},
                      StylePaneCase{"OtherElement", false, false, {{QStringLiteral("x"), true, false}},
                                    {407, 399, 401, 402, 412},
                                    {402}},
                      StylePaneCase{"InAssistant", false, true, {{QStringLiteral("s"), false, true}}, {412}, {412}},
                      StylePaneCase{"RecycleBin", true, false, {}, {400, 403, 412}, {403}}),
    [](const auto& info) { return std::string(info.param.name); });

// The selection equals that of the InAssistant case above, which hides everything but one action.
// Here the four actions stay visible, with 504 off just as 402 is for the same element outside the
// assistant.
TEST_F(PaneActions, BookTemplatePaneIgnoresTheAssistant)
{
    KXContentController* templates = pane("bookTemplatesSelectionController");
    controller->observeBookTemplateController(templates);
    setAssistantRunning(true);
    const std::set<int> all = {502, 503, 504, 505, 506, 507};
    resetActions(all);

    // The recycle bin is not set here; the test relies on it being closed, which is why 506 and
    // 507 are expected to be hidden.
    templates->select(Jigs{{QStringLiteral("s"), false, true}});

    EXPECT_EQ(visibleOf(all), (std::set<int>{502, 503, 504, 505}));
    EXPECT_EQ(enabledOf(all), (std::set<int>{502, 503, 505}));
    setAssistantRunning(false);
}

// Neither an observe call nor the rule itself is called: the controller has to be connected to the
// layout pane already. The further double page is there for 55, which is enabled along with 50 by
// the selection.
TEST_F(PaneActions, SelectionAndCategoryOfTheLayoutPaneReachTheLayoutRule)
{
    addScenes(1, 2);
    KXContentController* layouts = pane("layoutSelectionController");
    layouts->select(Jigs{{QStringLiteral("l")}}, pageTemplate());
    EXPECT_EQ(enabledOf({50, 55}), (std::set<int>{50, 55}));

    // Setting the view is enough to switch both actions off again, although no new selection is
    // made and the view asked for is not the recycle bin.
    layouts->showRecycleBin(false);
    EXPECT_EQ(enabledOf({50, 55}), std::set<int>{});
}
