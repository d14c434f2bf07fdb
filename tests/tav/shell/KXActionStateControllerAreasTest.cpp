// The actions offered for the areas selected on the canvas: arranging them,
// what their content allows, and the quality of their photos.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaClipart.h"
#include "KXAreaContent.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaType.h"
#include "KXClipartConfiguration.h"
#include "KXConfiguredDecoration.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXQualityScale.h"
#include "KXScene.h"

#include <QAction>
#include <QList>
#include <QRectF>
#include <QSignalSpy>
#include <QSizeF>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {
// Selections on the canvas: sizes, kinds and pages of the selected areas.
struct RuleSelectionCase {
    // Becomes the readable end of the generated test name.
    const char* name;
    // One photo area is made for each size, so the length of the list is also the number of
    // selected areas.
    QList<QSizeF> photoSizes;
    // Locks the page at index 1. The selected areas lie on the page at index 0, so the lock
    // affects the double page and not the page of the selection.
    bool lockedSecondPage;
    bool assistant;
    std::set<int> enabled;
};

class AreaSelection : public ActionStates, public ::testing::WithParamInterface<RuleSelectionCase>
{
protected:
    void TearDown() override
    {
        // The canvas is reached through a shared instance and would otherwise still show the
        // double page of a finished test.
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

// Sets up lock, areas, canvas and assistant first, then switches the listed actions on and runs
// the rule once. A number absent from the expected set must therefore have been switched off by
// the rule.
TEST_P(AreaSelection, EnablesArrangingAndContentActionsForTheSelection)
{
    const RuleSelectionCase& testCase = GetParam();
    scene->pages().at(1)->setLocked(testCase.lockedSecondPage);
    KXAreaAbstractList selection;
    for (const QSizeF& size : testCase.photoSizes) {
        KXAreaAbstract* area = photoArea(QStringLiteral("/fotos/a.jpg"));
        // Each area starts at the origin, so the areas of one case differ in nothing but their
        // size.
        area->setRect(QRectF(QPointF(0, 0), size));
        selection << area;
    }
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    canvas->setPageBundle(scene);
    canvas->selectAreas(selection);
    // Comes before the reset, because it also passes the new state to the controller and nothing
    // written on that occasion may count.
    setAssistantRunning(testCase.assistant);
    const std::set<int> all = {2, 3, 9, 11, 12, 28, 45, 139, 140, 141};
    resetActions(all);

    controller->handleSelectedAreasChanged(selection);

    // Compares the enabled state alone; this test makes no statement about visibility.
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

// ThreeWidthsOneHeight has widths 100, 200 and 300 at height 50: 139 and 141 stay on while 140
// goes off. A single photo loses 45 and 139 to 141 but keeps 11, which both larger selections
// lose. The assistant takes 2, 3 and 28 away from the single photo and leaves 9, 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaSelection,
    ::testing::Values(
        RuleSelectionCase{"OnePhoto", {{100, 100}}, false, false, {2, 3, 9, 11, 12, 28}},
        RuleSelectionCase{"ThreeWidthsOneHeight",
                      {{100, 50}, {200, 50}, {300, 50}},
                      false,
                      false,
                      {2, 3, 9, 12, 28, 45, 139, 141}},
        RuleSelectionCase{"TwoOnDoublePageWithLockedPage", {{100, 50}, {100, 50}}, true, false, {9, 12, 28, 45}},
        RuleSelectionCase{"OnePhotoInAssistant", {{100, 100}}, false, true, {9, 11, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// One selected area: its content decides what can be done with it.
enum SingleAreaExtras { NONE = 0, ABK = 1, CHANGED_COLOURS = 2, USER_ELEMENT = 4 };
// The extras are bits that can be combined, as in CHANGED_COLOURS | USER_ELEMENT, which gives 6.
// ABK is read for photo areas, the other two for clipart areas.
struct SingleAreaCase {
    const char* name;
    int areaType;
    QString content;
    int extras;
    bool fotoEditor;
    std::set<int> visible;
    std::set<int> enabled;
    // The expected checked state of action 68. The test starts it from the opposite value.
    bool improvementChecked;
};

class SingleArea : public ActionStates, public ::testing::WithParamInterface<SingleAreaCase>
{
protected:
    void TearDown() override
    {
        // The setting lives in a process-wide instance, so a case that switches the photo editor
        // off must not leave it off for later tests.
        KXPlatformIndependent::instance()->setFotoEditorOffered(true);
        ActionStates::TearDown();
    }
};
} // namespace

// Builds one area of the given type, applies the extras that fit its class and runs the content
// rule on a list holding just that area.
TEST_P(SingleArea, OffersWhatItsContentAllows)
{
    const SingleAreaCase& testCase = GetParam();
    KXAreaAbstract* area = scene->pages().first()->addArea(testCase.areaType);
    setShownContent(area, testCase.content);
    // The cast gives null for an area of another class, so a clipart skips this branch and a photo
    // skips the next one.
    if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
        photo->setABK(testCase.extras & ABK);
    if (auto* clipart = qobject_cast<KXAreaClipart*>(area)) {
        KXClipartConfiguration configuration;
        if (testCase.extras & CHANGED_COLOURS)
            configuration.setReplacementColor(0, Qt::red);
        // Keeps the design element the area already shows and replaces its configuration and the
        // user element flag. Without CHANGED_COLOURS the configuration stays as constructed.
        clipart->setConfiguredClipart(
            KXConfiguredDecoration(clipart->abstractDecorationDesignElementID(), configuration, testCase.extras & USER_ELEMENT));
    }
    KXPlatformIndependent::instance()->setFotoEditorOffered(testCase.fotoEditor);
    // Whether the improvement shows as checked is the catalogue's choice; the rule sets the state.
    QAction* improvement = KXActionRegistry::instance()->action(68);
    // QAction ignores setChecked(true) while it is not checkable, so this must come first.
    improvement->setCheckable(true);
    // Starts from the opposite of the expected state, so the comparison at the end fails if the
    // rule leaves the check mark alone.
    improvement->setChecked(!testCase.improvementChecked);
    const std::set<int> all = {31, 32, 44, 68, 277, 516, 517, 523};
    // Resets visibility and enabled state but not the check mark prepared above.
    resetActions(all);

    controller->updateContentRelatedActionsForAreaList({area});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    EXPECT_EQ(improvement->isChecked(), testCase.improvementChecked);
}

// Without the photo editor, 44 goes off and the rest of the photo's actions stay on. The video
// frame carries ABK, yet 68 is disabled and unchecked. For cliparts, changed colours bring 523;
// 516 disappears when they are changed on an element that is not a user element, and stays for a
// plain clipart or a user element. Action 32 is visible but off in each of these cases, as none of
// the areas is zoomed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleArea,
    ::testing::Values(
        SingleAreaCase{"ImprovedZoomedPhoto", KXAreaTypePhoto, "/fotos/a.jpg",
                       ABK, true,
                       {31, 32, 44, 68, 277, 517},
                       {31, 44, 68, 277, 517},
                       true},
        SingleAreaCase{"PhotoWithoutPhotoEditor", KXAreaTypePhoto, "/fotos/a.jpg", NONE, false,
                       {31, 32, 44, 68, 277, 517},
                       {31, 68, 277, 517},
                       false},
        SingleAreaCase{"FrameOfVideo", KXAreaTypePhoto, "/fotos/clip.mp4", ABK, true,
                       {31, 32, 44, 68, 277, 517},
                       {31, 44, 277, 517},
                       false},
        SingleAreaCase{"ChangedClipart", KXAreaTypeClipart, "herz", CHANGED_COLOURS, true,
                       {31, 32, 44, 68, 277, 517, 523},
                       {44, 277, 517, 523},
                       false},
        SingleAreaCase{"ChangedUserClipart", KXAreaTypeClipart, "herz",
                       CHANGED_COLOURS | USER_ELEMENT, true,
                       {31, 32, 44, 68, 277, 516, 517, 523},
                       {44, 277, 516, 517, 523},
                       false},
        SingleAreaCase{"PlainClipart", KXAreaTypeClipart, "herz", NONE, true,
                       {31, 32, 44, 68, 277, 516, 517},
                       {44, 277, 516, 517},
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart to the SingleArea cases, where 32 is switched off for unzoomed content. The reset
// turns it on and the rule has to leave it on at zoom 2.
TEST_F(ActionStates, ZoomedPhotoCanBeZoomedOut)
{
    auto* area = qobject_cast<KXAreaFotoAbstract*>(photoArea(QStringLiteral("/fotos/a.jpg")));
    area->applyContentZoom(2);
    resetActions({32});
    controller->updateContentRelatedActionsForAreaList({area});
    EXPECT_TRUE(KXActionRegistry::instance()->action(32)->isEnabled());
}

// The layout rule takes no argument, so the selection has to be made on the controller before each
// call. One area gives the short text, three give the text that names the areas.
TEST_F(CanvasSelection, AlignmentTextsFollowTheNumberOfSelectedAreas)
{
    KXAreaAbstractList selection = {photoArea(QStringLiteral("/fotos/a.jpg"))};
    KXPhotoFunController::instance()->selectAreas(selection);
    controller->configureAreaLayoutActions();
    EXPECT_EQ(KXActionRegistry::instance()->action(20)->text(), QStringLiteral("Links ausrichten"));

    selection << photoArea(QStringLiteral("/fotos/b.jpg")) << photoArea(QStringLiteral("/fotos/c.jpg"));
    KXPhotoFunController::instance()->selectAreas(selection);
    controller->configureAreaLayoutActions();
    EXPECT_EQ(KXActionRegistry::instance()->action(20)->text(), QStringLiteral("Felder links ausrichten"));
    EXPECT_EQ(KXActionRegistry::instance()->action(138)->toolTip(), QStringLiteral("Drehung der Felder angleichen"));
    // The selected areas belong to this test's double page, so the shared controller must let go
    // of them before the test ends.
    KXPhotoFunController::instance()->selectAreas({});
}

// Both areas go onto the same page and the one added later lies on top. The lower one can only
// move to the front (70), the upper one only to the back (71), and two selected areas allow
// neither.
TEST_F(CanvasSelection, FrontAndBackFollowWhereTheOneSelectedAreaLies)
{
    KXAreaAbstract* bottom = photoArea(QStringLiteral("/fotos/a.jpg"));
    KXAreaAbstract* top = photoArea(QStringLiteral("/fotos/b.jpg"));
    KXActionRegistry* registry = KXActionRegistry::instance();
    // Reads the actions anew at each call. No reset is needed: the pair runs through true/false,
    // false/true and false/false, so both actions are seen switching off and 71 also switching on.
    const auto frontAndBack = [registry] {
        return std::make_pair(registry->action(70)->isEnabled(), registry->action(71)->isEnabled());
    };
    KXPhotoFunController::instance()->selectAreas({bottom});
    controller->configureAreaLayoutActions();
    EXPECT_EQ(frontAndBack(), std::make_pair(true, false));
    KXPhotoFunController::instance()->selectAreas({top});
    controller->configureAreaLayoutActions();
    EXPECT_EQ(frontAndBack(), std::make_pair(false, true));
    KXPhotoFunController::instance()->selectAreas({bottom, top});
    controller->configureAreaLayoutActions();
    EXPECT_EQ(frontAndBack(), std::make_pair(false, false));
    KXPhotoFunController::instance()->selectAreas({});
}

TEST_F(CanvasSelection, SelectingTheSpineTextShowsItsAction)
{
    // The spine text sits on an extra page of type 1 added to the observed double page. Being a
    // text area is not what marks it; the model is told so in the next step.
    KXAreaAbstract* spine = scene->addPage(1)->addArea(KXAreaTypeText);
    model->setSpineArea(spine);
    // The fixture put the double page on the canvas before the spine page existed, so it is set
    // again now that the page is there.
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    KXPhotoFunController::instance()->selectAreas({spine});
    controller->configureAreaLayoutActions();
    EXPECT_TRUE(KXActionRegistry::instance()->action(520)->isVisible());
    EXPECT_TRUE(KXActionRegistry::instance()->action(520)->isEnabled());

    KXPhotoFunController::instance()->selectAreas({});
    controller->configureAreaLayoutActions();
    // With nothing selected the action is hidden, not just disabled.
    EXPECT_FALSE(KXActionRegistry::instance()->action(520)->isVisible());
}

namespace {
struct QualityCase {
    const char* name;
    QList<QSizeF> areaSizes; // photos of 1500 x 1000 (unreadable files)
    KXQualityScale quality;
};

class PhotoQuality : public ActionStates, public ::testing::WithParamInterface<QualityCase>
{
};
} // namespace

// One update of the content actions must report the quality exactly once for the whole selection,
// not once per photo.
TEST_P(PhotoQuality, ReportsTheWorstPhotoOfTheSelection)
{
    KXAreaAbstractList selection;
    for (const QSizeF& size : GetParam().areaSizes) {
        KXAreaAbstract* area = photoArea(QStringLiteral("/fotos/fehlt.jpg"));
        area->setRect(QRectF(QPointF(0, 0), size));
        selection << area;
    }
    // Created after the areas are built, so it counts nothing but what the update below emits.
    QSignalSpy quality(controller.get(), &KXActionStateController::qualityChanged);

    controller->updateContentRelatedActionsForAreaList(selection);

    // Has to be an ASSERT, as reading the first entry of an empty spy would be out of bounds.
    ASSERT_EQ(quality.count(), 1);
    EXPECT_EQ(quality.first().first().value<KXQualityScale>(), GetParam().quality);
}

// A photo of 1500 x 1000 on an area of 1000 x 800 gives 1.5 and 1.25 and counts as Good. On 2000 x
// 1000 it gives 0.75 and 1, which is Fair. In the last case the second area gives 0.375 and 0.33,
// and its Bad outweighs the Good of the first. An empty selection reports Unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoQuality,
    ::testing::Values(QualityCase{"Nothing", {}, KXQualityScale::Unknown},
                      QualityCase{"SmallArea", {{1000, 800}}, KXQualityScale::Good},
                      QualityCase{"WideArea", {{2000, 1000}}, KXQualityScale::Fair},
                      QualityCase{"OneTooLarge", {{1000, 800}, {4000, 3000}}, KXQualityScale::Bad}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// The page type the product model keeps its spine on.
const int SPINE_PAGE_TYPE = 0x40;

struct AreaOperationCase {
    const char* name;
    qint64 articleClass;
    const char* selection; // 'p' a photo area with a photo, 'e' an empty one
    // Asks for a further double page with a page of the spine type; the observed one stays without
    // it.
    bool spine;
    std::set<int> visible;
    std::set<int> enabled;
};

class AreaOperations : public ActionStates, public ::testing::WithParamInterface<AreaOperationCase>
{
};
} // namespace

TEST_P(AreaOperations, RedEyesNeedAPhotoTheSpineLogoASpineAndTheFramelessLayoutAWallPicture)
{
    const AreaOperationCase& c = GetParam();
    // Replaces the product made in SetUp, with a new model and controller, so everything else has
    // to be built after this call.
    useProduct(Shape::OnePage, c.articleClass, 1);
    if (c.spine)
        model->addScene()->addPage(SPINE_PAGE_TYPE);
    KXAreaAbstractList selection;
    // One area per letter: "ee" makes two areas without a photo, and an empty text leaves the
    // selection empty.
    for (const char kind : std::string(c.selection))
        selection << photoArea(kind == 'p' ? QStringLiteral("/fotos/a.jpg") : QString());
    const std::set<int> all{540, 541, 542, 543, 544};
    resetActions(all);

    controller->handleSelectedAreasChanged(selection);

    EXPECT_EQ(visibleOf(all), c.visible);
    EXPECT_EQ(enabledOf(all), c.enabled);
}

// 540 is visible in each case but needs a photo to be enabled, so two empty areas leave it off.
// 541 appears for article class 0x20000 alone and 542 for the product with a spine page. 543 and
// 544 stay on throughout, even with nothing selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaOperations,
    ::testing::Values(AreaOperationCase{"PhotoSelected", 1, "p", false, {540, 543, 544}, {540, 543, 544}},
                      AreaOperationCase{"EmptyPhotoArea", 1, "ee", false, {540, 543, 544}, {543, 544}},
                      AreaOperationCase{"BookWithSpine", 1, "", true, {540, 542, 543, 544}, {542, 543, 544}},
                      AreaOperationCase{"Poster", 0x20000, "", false, {540, 541, 543, 544}, {541, 543, 544}}),
    [](const auto& info) { return std::string(info.param.name); });
