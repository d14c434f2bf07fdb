// The actions offered for photos: chosen in the photo browser, dropped,
// or shown in an area, as background, collage or for the photo editor.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXCSSSkinManager.h"
#include "KXContentControllerRegistry.h"
#include "KXFoto.h"
#include "KXFotoAccess.h"
#include "KXFotoBuilder.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSourceNodeSearch.h"
#include "KXGeoPosition.h"
#include "KXIconSetListener.h"
#include "KXModel.h"
#include "KXProgramModeID.h"
#include "KXScene.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
// The photo selected in the browser as background of the observed double page.
struct FotoBackgroundCase {
    // Becomes the last part of the generated test name, so it has to be unique within the suite
    // and made of letters and digits.
    const char* name;
    Shape shape;
    bool assistant;
    // Only the extension matters to the cases: .jpg stands for a photo, .mp4 for a video, which
    // stays visible as an action but loses most or all of the enabled ones.
    QString photo;
    // Both sets are compared for equality with what is found among the observed ids, so an action
    // too many fails the test just as a missing one does.
    std::set<int> visible;
    std::set<int> enabled;
};

class FotoToBackground : public ActionStates, public ::testing::WithParamInterface<FotoBackgroundCase>
{
};
} // namespace

TEST_P(FotoToBackground, FollowsProductShapeAssistantAndPhotoKind)
{
    const FotoBackgroundCase& testCase = GetParam();
    // The page count follows the shape: one page for OnePage, two for the shapes that lay two
    // pages together.
    useProduct(testCase.shape, 1, testCase.shape == Shape::OnePage ? 1 : 2);
    setAssistantRunning(testCase.assistant);
    // Holds the ids of all three shapes together, so that an action of another shape left visible
    // is caught. 233 is in no expected set: it has to stay hidden and disabled in every case.
    const std::set<int> all = {170, 172, 173, 228, 230, 231, 175, 233, 174, 169, 171, 227, 229};
    // The reset comes after the product and the assistant are set, directly before the call, so
    // that the states read below stem from the call and not from the preparation.
    resetActions(all);

    controller->configureCurrentLeftSideFotoToBackgroundActions(KXFotoList{KXFoto(testCase.photo)});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    // EXPECT_EQ does not leave the test when it fails, so this line is reached even then and the
    // assistant does not stay on for the next test.
    setAssistantRunning(false);
}

// Example: for LeftRight a video keeps the six actions visible but enables none, while for
// TopBottom 227 and 229 stay enabled out of the five visible. With the assistant running,
// LeftRight shrinks from six actions to 228 and 230.
INSTANTIATE_TEST_SUITE_P(
    Cases, FotoToBackground,
    ::testing::Values(
        FotoBackgroundCase{"LeftRightBook", Shape::LeftRight, false, "/fotos/a.jpg",
                           {170, 172, 173, 228, 230, 231},
                           {170, 172, 173, 228, 230, 231}},
        FotoBackgroundCase{"LeftRightVideo", Shape::LeftRight, false, "/fotos/a.mp4",
                           {170, 172, 173, 228, 230, 231},
                           {}},
        FotoBackgroundCase{"LeftRightInAssistant", Shape::LeftRight, true, "/fotos/a.jpg", {228, 230}, {228, 230}},
        FotoBackgroundCase{"TopBottomVideo", Shape::TopBottom, false, "/fotos/a.mp4",
                           {174, 169, 171, 227, 229},
                           {227, 229}},
        FotoBackgroundCase{"OnePage", Shape::OnePage, false, "/fotos/a.jpg", {175}, {175}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, FotoToAllPagesActionsNameTheBookPages)
{
    // No product is chosen here, so the texts are those for the fixture's own product. They are
    // read only after this call, which has to have brought them up to date.
    controller->configureCurrentLeftSideFotoToBackgroundActions(KXFotoList{KXFoto(QStringLiteral("/fotos/a.jpg"))});

    EXPECT_EQ(KXActionRegistry::instance()->action(231)->text(),
              QStringLiteral("Foto als Hintergrund auf alle Innenseiten legen"));
    EXPECT_EQ(KXActionRegistry::instance()->action(228)->text(),
              QStringLiteral("Foto als Hintergrund auf alle linken Innenseiten legen"));
    // Compared with the action's own text rather than a literal, so the tooltip has to be renewed
    // together with the text.
    EXPECT_EQ(KXActionRegistry::instance()->action(228)->toolTip(),
              KXActionRegistry::instance()->action(228)->text());
}

namespace {
struct PutToAllCase {
    qint64 articleClass;
    // UTF-8 bytes, because of the umlaut in some texts; the test turns them into a QString with
    // fromUtf8 before comparing.
    const char* expected;
};

class PutToAllText : public ActionStates, public ::testing::WithParamInterface<PutToAllCase>
{
};
} // namespace

TEST_P(PutToAllText, NamesThePagesOfTheArticleClass)
{
    useProduct(Shape::LeftRight, GetParam().articleClass, 2);
    // The first argument becomes the start of the sentence and the article class picks the name of
    // the pages: class 1 gives "Innenseiten", so the result is "Hintergrund auf alle Innenseiten
    // legen".
    EXPECT_EQ(controller->describePutToAllXXX(QStringLiteral("Hintergrund"), QString()),
              QString::fromUtf8(GetParam().expected));
}

// Classes 2 and 4 share the wording for monthly sheets, and class 3 gets the plain "Seiten". The
// cases have no name of their own, so the class number makes the test name, as in "Class1"; a
// class may therefore appear only once.
INSTANTIATE_TEST_SUITE_P(Cases, PutToAllText,
                         ::testing::Values(PutToAllCase{1, "Hintergrund auf alle Innenseiten legen"},
                                           PutToAllCase{2, "Hintergrund auf alle Monatsblätter legen"},
                                           PutToAllCase{4, "Hintergrund auf alle Monatsblätter legen"},
                                           PutToAllCase{3, "Hintergrund auf alle Seiten legen"}),
                         [](const auto& info) { return "Class" + std::to_string(info.param.articleClass); });

namespace {
// One selected photo area as background of the observed double page.
struct AreaBackgroundCase {
    const char* name;
    Shape shape;
    // Given separately from the shape, since one case combines OnePage with two pages.
    int pages;
    // The expected enabled actions. This set stands before the visible one, the other way round
    // than in FotoBackgroundCase, so take care with the order when adding a case.
    std::set<int> visibleAndEnabled;
    std::set<int> visible;
};

class AreaToBackground : public ActionStates, public ::testing::WithParamInterface<AreaBackgroundCase>
{
};
} // namespace

TEST_P(AreaToBackground, ShowsOnlyTheActionsOfTheProductShape)
{
    const AreaBackgroundCase& testCase = GetParam();
    useProduct(testCase.shape, 1, testCase.pages);
    // The actions of all three shapes at once: each case expects its own to show and thereby the
    // others to stay hidden.
    const std::set<int> all = {78, 79, 80, 81, 82, 83, 168};
    resetActions(all);

    controller->configureCurrentImageToBackgroundActions({photoArea(QStringLiteral("/fotos/a.jpg"))});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.visibleAndEnabled);
}

// The last two cases differ only in the page count: action 83 is visible in both, but enabled with
// one page and disabled with two.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaToBackground,
    ::testing::Values(AreaBackgroundCase{"LeftRight", Shape::LeftRight, 2, {79, 81, 82}, {79, 81, 82}},
                      AreaBackgroundCase{"TopBottom", Shape::TopBottom, 2, {78, 80, 168}, {78, 80, 168}},
                      AreaBackgroundCase{"OnePage", Shape::OnePage, 1, {83}, {83}},
                      AreaBackgroundCase{"OnePageOfTwoUsablePages", Shape::OnePage, 2, {}, {83}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, AreaOfVideoFrameOrSeveralAreasPutNothingToTheBackground)
{
    // The ids that the LeftRight case above expects enabled for one .jpg area. Here they have to
    // be disabled, first because of the .mov file, then because two areas are given instead of
    // one.
    const std::set<int> leftRight = {79, 81, 82};
    controller->configureCurrentImageToBackgroundActions({photoArea(QStringLiteral("/fotos/clip.mov"))});
    EXPECT_EQ(enabledOf(leftRight), std::set<int>{});

    controller->configureCurrentImageToBackgroundActions(
        {photoArea(QStringLiteral("/fotos/a.jpg")), photoArea(QStringLiteral("/fotos/b.jpg"))});
    EXPECT_EQ(enabledOf(leftRight), std::set<int>{});
}

namespace {
struct DropRuleCase {
    const char* name;
    // How many photos with a position are dropped; the photos without one are counted apart
    // because only the former have a limit for the map.
    int geoReferenced;
    int plain;
    bool fromOutside;
    bool mapOfPhotos; // 364
    bool singleFromInside; // 365
    bool fromOutsideEnabled; // 366
};

class DropMenuActions : public ActionStates, public ::testing::WithParamInterface<DropRuleCase>
{
};
} // namespace

TEST_P(DropMenuActions, EnablesTheDropActionsForTheDroppedPhotos)
{
    const DropRuleCase& testCase = GetParam();
    KXFotoList photos;
    for (int i = 0; i < testCase.geoReferenced; ++i) {
        KXFoto foto(QStringLiteral("/fotos/geo%1.jpg").arg(i));
        // The position is set before the photo is added to the list, so the list receives a photo
        // that already has it.
        KXFotoAccess::setGeoPosition(foto, KXGeoPosition(50.9, 6.9));
        photos << foto;
    }
    for (int i = 0; i < testCase.plain; ++i)
        photos << KXFoto(QStringLiteral("/fotos/plain%1.jpg").arg(i));
    // All three actions are reset together, since each case checks all three, including those that
    // must stay disabled.
    resetActions({364, 365, 366});

    controller->handleDropEvent(photos, nullptr, testCase.fromOutside);

    EXPECT_EQ(KXActionRegistry::instance()->action(364)->isEnabled(), testCase.mapOfPhotos);
    EXPECT_EQ(KXActionRegistry::instance()->action(365)->isEnabled(), testCase.singleFromInside);
    EXPECT_EQ(KXActionRegistry::instance()->action(366)->isEnabled(), testCase.fromOutsideEnabled);
}

// The first two cases mark the limit for 364: 15 photos with a position are accepted, even with 3
// plain ones making 18 in total, and 16 are not. No such photo at all is accepted too. 365 wants a
// single photo from inside, and 366 wants at least one photo when the drop comes from outside, so
// an empty drop leaves it disabled.
INSTANTIATE_TEST_SUITE_P(Cases, DropMenuActions,
                         ::testing::Values(DropRuleCase{"FifteenGeoPhotos", 15, 3, false, true, false, false},
                                           DropRuleCase{"SixteenGeoPhotos", 16, 0, true, false, false, true},
                                           DropRuleCase{"OnePhotoFromInside", 0, 1, false, true, true, false},
                                           DropRuleCase{"NothingFromOutside", 0, 0, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, NewObservedDoublePageReconfiguresThePhotoActionsForItsPages)
{
    // The second page is locked before the controller gets to see the scene, so the rules run once
    // on the finished double page.
    KXScene* halfLocked = model->addScene();
    halfLocked->addPage(8);
    halfLocked->addPage(8)->setLocked(true);
    // One photo selected in the photo browser.
    KXFotoExplorerWidget explorer;
    KXFotoBuilder::instance()->setSearchResult({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    // The spy has to exist before the search node is chosen, and wait() only counts signals that
    // arrive while it runs the event loop; the photos therefore have to arrive asynchronously.
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);
    explorer.setAndSelectSearchNode(KXFotoSourceNodeSearch(QStringLiteral("selection")));
    // Leaves the test if nothing was loaded. At this point the local widget has not been handed to
    // the shared controller yet, so nothing has to be undone.
    ASSERT_TRUE(loaded.wait());
    explorer.selectFotos(explorer.fotos());
    KXFotoSelectionController* photos = KXContentControllerRegistry::fotoSelectionController();
    // From here on the shared selection controller points to a widget on the stack. It has to be
    // taken back at the end of the test, before the widget is destroyed.
    photos->setFotoExplorerWidget(&explorer);

    controller->handleSelectedPageBundleChanged(halfLocked);

    EXPECT_EQ(controller->scene(), halfLocked);
    // With both pages free the LeftRightBook case above enables all six; the locked second page
    // takes away 172 and 173. The extra parentheses keep the commas in the braces from being read
    // as separators of macro arguments.
    EXPECT_EQ(enabledOf({170, 172, 173, 228, 230, 231}), (std::set<int>{170, 228, 230, 231}));
    photos->setFotoExplorerWidget(nullptr);
}

namespace {
struct CollageCase {
    const char* name;
    KXProgramModeID mode;
    bool assistant;
    // One set for both checks: a collage action is either visible and enabled or neither.
    std::set<int> visibleAndEnabled;
};

class FotoCollage : public ActionStates, public ::testing::WithParamInterface<CollageCase>
{
};
} // namespace

TEST_P(FotoCollage, OffersTheCollagesOfTheLeftRightDoublePage)
{
    // 84, 85 and 88 are in no expected set, so they have to stay hidden even in the editor.
    const std::set<int> all = {84, 85, 86, 87, 88, 89};
    // Stands before the assistant is switched on: if the mode cannot be changed, the test ends
    // here without leaving the assistant running.
    ASSERT_TRUE(application->changeTo(GetParam().mode));
    setAssistantRunning(GetParam().assistant);
    resetActions(all);

    controller->configureCurrentLeftSideFotoToCollageActions(
        {KXFoto(QStringLiteral("/fotos/a.jpg")), KXFoto(QStringLiteral("/fotos/b.jpg"))});

    EXPECT_EQ(visibleOf(all), GetParam().visibleAndEnabled);
    EXPECT_EQ(enabledOf(all), GetParam().visibleAndEnabled);
    setAssistantRunning(false);
}

// The same two photos are used each time. Only the editor without the assistant offers 86, 87 and
// 89; changing either the mode or the assistant leaves nothing.
INSTANTIATE_TEST_SUITE_P(Cases, FotoCollage,
                         ::testing::Values(CollageCase{"Editor", KXProgramModeEditor, false, {86, 87, 89}},
                                           CollageCase{"PhotoPrints", KXProgramModeFotos, false, {}},
                                           CollageCase{"Assistant", KXProgramModeEditor, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, OnlyTheCurrentPhotoBrowserReachesThePhotoRules)
{
    KXFotoExplorerWidget first;
    KXFotoExplorerWidget second;
    QSignalSpy updates(controller.get(), &KXActionStateController::actionStatesChanged);
    controller->setFotoExplorerWidget(&first);
    controller->setFotoExplorerWidget(&second);
    EXPECT_EQ(controller->fotoExplorerWidget(), &second);
    // Setting the browsers may already have reported changes; clearing the spy makes the checks
    // below depend on the two emitted signals alone.
    updates.clear();
    resetActions({73});

    // Qt signals are public, so the test can emit them in place of a real selection. The replaced
    // browser must no longer cause an update, which means that its connection has to be cut when
    // the second one is set.
    emit first.fotoSelectionChanged({});
    EXPECT_TRUE(updates.isEmpty());
    emit second.fotoSelectionChanged({});
    EXPECT_FALSE(updates.isEmpty());
    EXPECT_FALSE(KXActionRegistry::instance()->action(73)->isEnabled());
}

TEST_F(ActionStates, PhotoEditorActionNeedsASelectedPhotoAndNoAssistant)
{
    QAction* fotoEditor = KXActionRegistry::instance()->action(42);
    controller->handleLeftSideFotoSelectionChanged({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_TRUE(fotoEditor->isVisible());
    EXPECT_TRUE(fotoEditor->isEnabled());

    // An empty selection only has to disable the action. With the assistant running it is hidden
    // instead, even though a photo is selected.
    controller->handleLeftSideFotoSelectionChanged({});
    EXPECT_FALSE(fotoEditor->isEnabled());

    setAssistantRunning(true);
    controller->handleLeftSideFotoSelectionChanged({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_FALSE(fotoEditor->isVisible());
    setAssistantRunning(false);
}

TEST_F(ActionStates, AssistantSortsThePhotosByDateAndTheUsersSortingReturnsAfterIt)
{
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    // Sort option 1 belongs to action 3004 and option 4 to action 3005; this is the user's choice
    // that has to come back at the end.
    settings->setSortingOrder(1, true);
    QSignalSpy byName(KXActionRegistry::instance()->action(3004), &QAction::triggered);
    QSignalSpy byDate(KXActionRegistry::instance()->action(3005), &QAction::triggered);
    // Called once without the assistant, so that the later change into it is seen as a change. The
    // spies are already counting, and this call has to fit into the totals checked at the end.
    controller->updateSortingOptionsForAssistant();

    setAssistantRunning(true);
    controller->updateSortingOptionsForAssistant();
    EXPECT_EQ(settings->sortOption(), 4);
    // The assistant's sorting by date is descending, although the user's sorting was set to
    // ascending.
    EXPECT_FALSE(settings->isAscending(4));
    EXPECT_EQ(byDate.count(), 1);

    setAssistantRunning(false);
    controller->updateSortingOptionsForAssistant();
    EXPECT_EQ(settings->sortOption(), 1);
    // The counts are totals over all three calls: each action was triggered exactly once, so the
    // return to the user's sorting does not trigger the date action again.
    EXPECT_EQ(byName.count(), 1);
    EXPECT_EQ(byDate.count(), 1);
}

// A change of the icon set reaches the controller as a listener of it: the
// action of the current sort loads its icon again. The program changes the
// icon set with the skin, when the window crosses the small skin's size.
struct IconSetChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas of the cases must not capture anything.
    void (*change)();
};

class IconSetChange : public ActionStates, public ::testing::WithParamInterface<IconSetChangeCase>
{
};

TEST_P(IconSetChange, HasTheCurrentSortActionLoadItsIconAgain)
{
    // Makes action 3004 the one of the current sort, the one whose icon has to be loaded again.
    KXFotoExplorerSettings::instance()->setSortingOrder(1, false);
    QAction* byName = KXActionRegistry::instance()->action(3004);
    QPixmap stale(4, 4);
    stale.fill(Qt::red);
    byName->setIcon(QIcon(stale));
    // The key identifies the icon object's content in Qt's terms. Any newly loaded icon has
    // another one, so the test needs no knowledge of what the real icon looks like.
    const qint64 staleKey = byName->icon().cacheKey();

    GetParam().change();

    EXPECT_NE(byName->icon().cacheKey(), staleKey);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IconSetChange,
    ::testing::Values(IconSetChangeCase{"Told", [] { KXIconSetListener::iconSetChanged(); }},
                      IconSetChangeCase{"SkinFollowsTheWindowSize",
                                        [] {
                                            KXCSSSkinManager* skins = KXCSSSkinManager::instance();
                                            // Remembered and put back at the end, since the skin
                                            // manager is shared by the tests.
                                            const bool automation = skins->automation();
                                            skins->setAutomation(true);
                                            // The window first goes to the size of the other skin
                                            // and then back. From "small" that is 1280x800, then
                                            // 1000x700, otherwise the reverse, so the skin changes
                                            // whatever it was at the start and ends where it
                                            // began.
                                            const bool small = skins->skin() == QStringLiteral("small");
                                            skins->autoSelectSkins(small ? QSize(1280, 800) : QSize(1000, 700));
                                            skins->autoSelectSkins(small ? QSize(1000, 700) : QSize(1280, 800));
                                            skins->setAutomation(automation);
                                        }}),
    [](const ::testing::TestParamInfo<IconSetChangeCase>& info) { return std::string(info.param.name); });
