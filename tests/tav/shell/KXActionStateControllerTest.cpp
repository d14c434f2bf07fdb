#include "KXAllActionsBuilt.h"
#include "KXAreaClipart.h"
#include "KXAreaContent.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaOsm.h"
#include "KXAreaText.h"
#include "KXFontFamilyAction.h"
#include "KXColorSelectionAction.h"
#include "KXDistanceAction.h"
#include "KXFontSizeAction.h"
#include "KXScalarAction.h"
#include "KXPlainModeFactory.h"
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXDirectoryConfig.h"
#include "KXAreaAbstract.h"
#include "KXAutoBookController.h"
#include "KXAutoLayoutController.h"
#include "KXCloudServiceConfig.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXController.h"
#include "KXAreaBackground.h"
#include "KXDirectoryConfig.h"
#include "KXEditorSettings.h"
#include "KXFotoBuilder.h"
#include "KXFotoSelectionController.h"
#include "KXFotoAccess.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXGraphicsPagesView.h"
#include "KXModeFactory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPicVaultDatabase.h"
#include "KXPlatformIndependent.h"
#include "KXProActiveHelpSettings.h"
#include "KXProgramMode.h"
#include "KXScene.h"
#include "KXSpotColorAction.h"

#include <QAction>
#include <functional>
#include <QLabel>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace {
enum class Shape { LeftRight, TopBottom, OnePage };

const int ARTICLE_ID = 77001;

KXArticle articleOf(Shape shape, qint64 articleClass, bool duplex = false)
{
    KXArticle article(ARTICLE_ID, QStringLiteral("Produkt"), KXArticleClass(articleClass), 1);
    article.setSimplex(shape == Shape::OnePage);
    article.setHorizontalPages(shape != Shape::TopBottom);
    article.setDuplex(duplex);
    return article;
}

std::set<int> visibleOf(const std::set<int>& types)
{
    std::set<int> result;
    for (int type : types)
        if (KXActionRegistry::instance()->action(type)->isVisible())
            result.insert(type);
    return result;
}

std::set<int> enabledOf(const std::set<int>& types)
{
    std::set<int> result;
    for (int type : types)
        if (KXActionRegistry::instance()->action(type)->isEnabled())
            result.insert(type);
    return result;
}

// Every rule that writes the action states starts from a known opposite state.
void resetActions(const std::set<int>& types)
{
    for (int type : types) {
        KXActionRegistry::instance()->action(type)->setVisible(true);
        KXActionRegistry::instance()->action(type)->setEnabled(true);
    }
}
}

class ActionStates : public ::testing::Test
{
protected:
    // The rules decide also for actions whose controller does not exist yet.
    KXAllActionsBuilt allBuilt;
    void SetUp() override
    {
        KXActionRegistry* registry = KXActionRegistry::instance();
        if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
            registry->addActionFactory(new KXActionFactoryTAV());
        application->setMainWidgets(nullptr, &stack);
        for (auto id : {KXProgramModeStartPage, KXProgramModeEditor, KXProgramModeFotos})
            KXPlainModeFactory(&modeController, id).createMode();
        ASSERT_TRUE(application->changeTo(KXProgramModeEditor));
        setAssistantRunning(false);
        useProduct(Shape::LeftRight, 1, 2);
    }
    void TearDown() override
    {
        // Back to the bundled catalogue: later tests order its articles.
        KXArticleCatalogue::instance()->clear();
        KXArticleCatalogue::instance()->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        KXApplicationController::deleteInstance();
    }

    // The editor's assistant runs, and the controller under test, which is
    // no listener of its state machine, is told so as a listener would be.
    void setAssistantRunning(bool running)
    {
        KXPhotoFunController::instance()->autoBookController()->setRunning(running);
        if (controller)
            controller->setState(running ? KXAutoBookInvokedFromState::State::EditorNewProposal
                                         : KXAutoBookInvokedFromState::State::NotStarted);
    }

    // A product of one double page of the given number of normal pages.
    void useProduct(Shape shape, qint64 articleClass, int pages, bool duplex = false)
    {
        KXArticleCatalogue::instance()->add(articleOf(shape, articleClass, duplex));
        controller = std::make_unique<KXActionStateController>();
        model = std::make_unique<KXModel>();
        model->setArticleId(ARTICLE_ID);
        scene = model->addScene();
        for (int i = 0; i < pages; ++i)
            scene->addPage(8);
        controller->setModel(model.get());
        controller->watch(scene);
    }

    KXAreaAbstract* photoArea(const QString& path)
    {
        KXAreaAbstract* area = scene->pages().first()->addArea(KXAreaTypePhoto);
        setShownContent(area, path);
        return area;
    }

    QStackedWidget stack;
    KXController modeController{nullptr, "PlainModeController"};
    KXApplicationController* application = KXApplicationController::instance();
    std::unique_ptr<KXModel> model;
    std::unique_ptr<KXActionStateController> controller;
    KXScene* scene = nullptr;
};

// The photo selected in the browser as background of the observed double page.
struct FotoBackgroundCase {
    const char* name;
    Shape shape;
    bool assistant;
    QString photo;
    std::set<int> visible;
    std::set<int> enabled;
};

class FotoToBackground : public ActionStates, public ::testing::WithParamInterface<FotoBackgroundCase>
{
};

TEST_P(FotoToBackground, FollowsProductShapeAssistantAndPhotoKind)
{
    const FotoBackgroundCase& testCase = GetParam();
    useProduct(testCase.shape, 1, testCase.shape == Shape::OnePage ? 1 : 2);
    setAssistantRunning(testCase.assistant);
    const std::set<int> all = {170, 172, 173, 228, 230, 231, 175, 233, 174, 169, 171, 227, 229};
    resetActions(all);

    controller->configureCurrentLeftSideFotoToBackgroundActions(KXFotoList{KXFoto(testCase.photo)});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    setAssistantRunning(false);
}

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
    controller->configureCurrentLeftSideFotoToBackgroundActions(KXFotoList{KXFoto(QStringLiteral("/fotos/a.jpg"))});

    EXPECT_EQ(KXActionRegistry::instance()->action(231)->text(),
              QStringLiteral("Foto als Hintergrund auf alle Innenseiten legen"));
    EXPECT_EQ(KXActionRegistry::instance()->action(228)->text(),
              QStringLiteral("Foto als Hintergrund auf alle linken Innenseiten legen"));
    EXPECT_EQ(KXActionRegistry::instance()->action(228)->toolTip(),
              KXActionRegistry::instance()->action(228)->text());
}

struct PutToAllCase {
    qint64 articleClass;
    const char* expected;
};

class PutToAllText : public ActionStates, public ::testing::WithParamInterface<PutToAllCase>
{
};

TEST_P(PutToAllText, NamesThePagesOfTheArticleClass)
{
    useProduct(Shape::LeftRight, GetParam().articleClass, 2);
    EXPECT_EQ(controller->describePutToAllXXX(QStringLiteral("Hintergrund"), QString()),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PutToAllText,
                         ::testing::Values(PutToAllCase{1, "Hintergrund auf alle Innenseiten legen"},
                                           PutToAllCase{2, "Hintergrund auf alle Monatsblätter legen"},
                                           PutToAllCase{4, "Hintergrund auf alle Monatsblätter legen"},
                                           PutToAllCase{3, "Hintergrund auf alle Seiten legen"}),
                         [](const auto& info) { return "Class" + std::to_string(info.param.articleClass); });

// One selected photo area as background of the observed double page.
struct AreaBackgroundCase {
    const char* name;
    Shape shape;
    int pages;
    std::set<int> visibleAndEnabled;
    std::set<int> visible;
};

class AreaToBackground : public ActionStates, public ::testing::WithParamInterface<AreaBackgroundCase>
{
};

TEST_P(AreaToBackground, ShowsOnlyTheActionsOfTheProductShape)
{
    const AreaBackgroundCase& testCase = GetParam();
    useProduct(testCase.shape, 1, testCase.pages);
    const std::set<int> all = {78, 79, 80, 81, 82, 83, 168};
    resetActions(all);

    controller->configureCurrentImageToBackgroundActions({photoArea(QStringLiteral("/fotos/a.jpg"))});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.visibleAndEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaToBackground,
    ::testing::Values(AreaBackgroundCase{"LeftRight", Shape::LeftRight, 2, {79, 81, 82}, {79, 81, 82}},
                      AreaBackgroundCase{"TopBottom", Shape::TopBottom, 2, {78, 80, 168}, {78, 80, 168}},
                      AreaBackgroundCase{"OnePage", Shape::OnePage, 1, {83}, {83}},
                      AreaBackgroundCase{"OnePageOfTwoUsablePages", Shape::OnePage, 2, {}, {83}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, AreaOfVideoFrameOrSeveralAreasPutNothingToTheBackground)
{
    const std::set<int> leftRight = {79, 81, 82};
    controller->configureCurrentImageToBackgroundActions({photoArea(QStringLiteral("/fotos/clip.mov"))});
    EXPECT_EQ(enabledOf(leftRight), std::set<int>{});

    controller->configureCurrentImageToBackgroundActions(
        {photoArea(QStringLiteral("/fotos/a.jpg")), photoArea(QStringLiteral("/fotos/b.jpg"))});
    EXPECT_EQ(enabledOf(leftRight), std::set<int>{});
}

struct DuplicateTextCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    bool duplex;
    const char* toNext;
    bool productProperties;
};

class DuplicateText : public ActionStates, public ::testing::WithParamInterface<DuplicateTextCase>
{
};

TEST_P(DuplicateText, NamesWhatIsDuplicated)
{
    const DuplicateTextCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, 2, testCase.duplex);

    controller->updateDuplicateText(scene);

    QAction* toNext = KXActionRegistry::instance()->action(269);
    EXPECT_EQ(toNext->text(), QString::fromUtf8(testCase.toNext));
    EXPECT_EQ(toNext->toolTip(), toNext->text());
    EXPECT_EQ(KXActionRegistry::instance()->action(276)->isVisible(), testCase.productProperties);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateText,
    ::testing::Values(DuplicateTextCase{"Card", Shape::LeftRight, 8, true, "Karte auf nächste leere duplizieren", true},
                      DuplicateTextCase{"DuplexBook", Shape::LeftRight, 1, true,
                                        "Doppelseite auf nächste leere duplizieren", false},
                      DuplicateTextCase{"Simplex", Shape::OnePage, 2, false, "Seite auf nächste leere duplizieren",
                                        false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropRuleCase {
    const char* name;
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

TEST_P(DropMenuActions, EnablesTheDropActionsForTheDroppedPhotos)
{
    const DropRuleCase& testCase = GetParam();
    KXFotoList photos;
    for (int i = 0; i < testCase.geoReferenced; ++i) {
        KXFoto foto(QStringLiteral("/fotos/geo%1.jpg").arg(i));
        KXFotoAccess::setGeoPosition(foto, KXGeoPosition(50.9, 6.9));
        photos << foto;
    }
    for (int i = 0; i < testCase.plain; ++i)
        photos << KXFoto(QStringLiteral("/fotos/plain%1.jpg").arg(i));
    resetActions({364, 365, 366});

    controller->handleDropEvent(photos, nullptr, testCase.fromOutside);

    EXPECT_EQ(KXActionRegistry::instance()->action(364)->isEnabled(), testCase.mapOfPhotos);
    EXPECT_EQ(KXActionRegistry::instance()->action(365)->isEnabled(), testCase.singleFromInside);
    EXPECT_EQ(KXActionRegistry::instance()->action(366)->isEnabled(), testCase.fromOutsideEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropMenuActions,
                         ::testing::Values(DropRuleCase{"FifteenGeoPhotos", 15, 3, false, true, false, false},
                                           DropRuleCase{"SixteenGeoPhotos", 16, 0, true, false, false, true},
                                           DropRuleCase{"OnePhotoFromInside", 0, 1, false, true, true, false},
                                           DropRuleCase{"NothingFromOutside", 0, 0, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_TRUE(runs.wait(1000));
    EXPECT_FALSE(debounce->isActive());
    EXPECT_GE(updates.count(), 1);
    QTest::qWait(300);
    EXPECT_EQ(runs.count(), 1);
}

TEST_F(ActionStates, NoSceneChangesNothing)
{
    controller->handleSelectedPageBundleChanged(nullptr);
    EXPECT_EQ(controller->scene(), scene);
}

TEST_F(ActionStates, CheckingAnotherModeLeavesTextAreaCreation)
{
    QAction* textMode = KXActionRegistry::instance()->action(27);
    QAction* measurements = KXActionRegistry::instance()->action(323);
    textMode->setChecked(true);
    controller->setActionChecked(27, true);
    EXPECT_TRUE(textMode->isChecked());

    controller->setActionChecked(323, true);
    EXPECT_FALSE(textMode->isChecked());
    EXPECT_TRUE(measurements->isChecked());
}

TEST_F(ActionStates, HiddenActionIsNeverEnabled)
{
    controller->configureAction(170, false, true);
    EXPECT_FALSE(KXActionRegistry::instance()->action(170)->isVisible());
    EXPECT_FALSE(KXActionRegistry::instance()->action(170)->isEnabled());
}

TEST_F(ActionStates, AssistantSwitchesMeasurementsOffAndTheUserChoiceReturnsAfterIt)
{
    QAction* measurements = KXActionRegistry::instance()->action(323);
    measurements->setChecked(true);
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

TEST_F(ActionStates, NewObservedDoublePageReconfiguresThePhotoActionsForItsPages)
{
    KXScene* halfLocked = model->addScene();
    halfLocked->addPage(8);
    halfLocked->addPage(8)->setLocked(true);
    // One photo selected in the photo browser.
    KXFotoExplorerWidget explorer;
    KXFotoBuilder::instance()->setSearchResult({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);
    explorer.setAndSelectSearchNode(KXFotoSourceNodeSearch(QStringLiteral("selection")));
    ASSERT_TRUE(loaded.wait());
    explorer.selectFotos(explorer.fotos());
    KXFotoSelectionController* photos = KXContentControllerRegistry::fotoSelectionController();
    photos->setFotoExplorerWidget(&explorer);

    controller->handleSelectedPageBundleChanged(halfLocked);

    EXPECT_EQ(controller->scene(), halfLocked);
    EXPECT_EQ(enabledOf({170, 172, 173, 228, 230, 231}), (std::set<int>{170, 228, 230, 231}));
    photos->setFotoExplorerWidget(nullptr);
}

TEST_F(ActionStates, ContentChangeOnTheObservedDoublePageReconfiguresNewAreas)
{
    KXScene* other = model->addScene();
    other->addPage(8);
    controller->handleModelChanged();
    scene->setCreatableAreaTypes(~KXAreaTypeText);
    resetActions({26, 27});

    emit other->pages().first()->areasContentsChanged(other->pages().first(), {});
    EXPECT_EQ(enabledOf({26, 27}), (std::set<int>{26, 27}));

    emit scene->pages().first()->areasContentsChanged(scene->pages().first(), {});
    EXPECT_EQ(enabledOf({26, 27}), std::set<int>{26});
}

struct RuleModeCase {
    KXProgramModeID mode;
    std::set<int> visible;
};

class ProgramModeActions : public ActionStates, public ::testing::WithParamInterface<RuleModeCase>
{
};

TEST_P(ProgramModeActions, FollowTheModeAfterTheSwitchHasFinished)
{
    const std::set<int> all = {73, 29, 30, 1170};
    resetActions(all);
    ASSERT_TRUE(application->changeTo(GetParam().mode));
    // The mode arrives queued, after the application controller has finished.
    EXPECT_EQ(visibleOf(all), all);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleOf(all), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramModeActions,
                         ::testing::Values(RuleModeCase{KXProgramModeFotos, {73}},
                                           RuleModeCase{KXProgramModeStartPage, {}}),
                         [](const auto& info) { return "Mode" + std::to_string(int(info.param.mode)); });

struct CollageCase {
    const char* name;
    KXProgramModeID mode;
    bool assistant;
    std::set<int> visibleAndEnabled;
};

class FotoCollage : public ActionStates, public ::testing::WithParamInterface<CollageCase>
{
};

TEST_P(FotoCollage, OffersTheCollagesOfTheLeftRightDoublePage)
{
    const std::set<int> all = {84, 85, 86, 87, 88, 89};
    ASSERT_TRUE(application->changeTo(GetParam().mode));
    setAssistantRunning(GetParam().assistant);
    resetActions(all);

    controller->configureCurrentLeftSideFotoToCollageActions(
        {KXFoto(QStringLiteral("/fotos/a.jpg")), KXFoto(QStringLiteral("/fotos/b.jpg"))});

    EXPECT_EQ(visibleOf(all), GetParam().visibleAndEnabled);
    EXPECT_EQ(enabledOf(all), GetParam().visibleAndEnabled);
    setAssistantRunning(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, FotoCollage,
                         ::testing::Values(CollageCase{"Editor", KXProgramModeEditor, false, {86, 87, 89}},
                                           CollageCase{"PhotoPrints", KXProgramModeFotos, false, {}},
                                           CollageCase{"Assistant", KXProgramModeEditor, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Selections on the canvas: sizes, kinds and pages of the selected areas.
struct RuleSelectionCase {
    const char* name;
    QList<QSizeF> photoSizes;
    bool lockedSecondPage;
    bool assistant;
    std::set<int> enabled;
};

class AreaSelection : public ActionStates, public ::testing::WithParamInterface<RuleSelectionCase>
{
protected:
    void TearDown() override
    {
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(AreaSelection, EnablesArrangingAndContentActionsForTheSelection)
{
    const RuleSelectionCase& testCase = GetParam();
    scene->pages().at(1)->setLocked(testCase.lockedSecondPage);
    KXAreaAbstractList selection;
    for (const QSizeF& size : testCase.photoSizes) {
        KXAreaAbstract* area = photoArea(QStringLiteral("/fotos/a.jpg"));
        area->setRect(QRectF(QPointF(0, 0), size));
        selection << area;
    }
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    canvas->setPageBundle(scene);
    canvas->selectAreas(selection);
    setAssistantRunning(testCase.assistant);
    const std::set<int> all = {2, 3, 9, 11, 12, 28, 45, 139, 140, 141};
    resetActions(all);

    controller->handleSelectedAreasChanged(selection);

    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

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

struct SpotColorCase {
    const char* name;
    bool allowedOnScene;
    bool assistant;
    bool enabled;
};

class SpotColorAction : public ActionStates, public ::testing::WithParamInterface<SpotColorCase>
{
protected:
    void TearDown() override
    {
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(SpotColorAction, IsOfferedWhereTheShownDoublePageAllowsSpotColour)
{
    scene->setSpotColorAllowed(GetParam().allowedOnScene);
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    setAssistantRunning(GetParam().assistant);
    resetActions({335});

    controller->updateSpotColorActions();

    EXPECT_EQ(KXActionRegistry::instance()->action(335)->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpotColorAction,
                         ::testing::Values(SpotColorCase{"Allowed", true, false, true},
                                           SpotColorCase{"NotAllowed", false, false, false},
                                           SpotColorCase{"InAssistant", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, OnlyTheCurrentPhotoBrowserReachesThePhotoRules)
{
    KXFotoExplorerWidget first;
    KXFotoExplorerWidget second;
    QSignalSpy updates(controller.get(), &KXActionStateController::actionStatesChanged);
    controller->setFotoExplorerWidget(&first);
    controller->setFotoExplorerWidget(&second);
    EXPECT_EQ(controller->fotoExplorerWidget(), &second);
    updates.clear();
    resetActions({73});

    emit first.fotoSelectionChanged({});
    EXPECT_TRUE(updates.isEmpty());
    emit second.fotoSelectionChanged({});
    EXPECT_FALSE(updates.isEmpty());
    EXPECT_FALSE(KXActionRegistry::instance()->action(73)->isEnabled());
}

struct TextSelectionCase {
    const char* name;
    QList<int> areaTypes;
    bool spotColorOnly;
    bool textActions;
};

class TextSelection : public ActionStates, public ::testing::WithParamInterface<TextSelectionCase>
{
};

TEST_P(TextSelection, OffersTextFormattingForTextOnly)
{
    scene->setSpotColorOnly(GetParam().spotColorOnly);
    KXAreaAbstractList selection;
    for (int type : GetParam().areaTypes)
        selection << scene->pages().first()->addArea(type);
    resetActions({132});

    controller->updateTextRelatedActions(selection);

    EXPECT_EQ(KXActionRegistry::instance()->action(132)->isEnabled(), GetParam().textActions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextSelection,
    ::testing::Values(TextSelectionCase{"BothTextKinds", {KXAreaTypeText, KXAreaTypeText2}, false, true},
                      TextSelectionCase{"TextAndPhoto", {KXAreaTypeText, KXAreaTypePhoto}, false, false},
                      TextSelectionCase{"Nothing", {}, false, false},
                      TextSelectionCase{"SpotColourOnlyDoublePage", {KXAreaTypeText}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BookPagesCase {
    const char* name;
    int maxPages;
    bool lastPageFilled;
    std::set<int> enabled;
};

class BookPages : public ActionStates, public ::testing::WithParamInterface<BookPagesCase>
{
};

TEST_P(BookPages, AddingAndDuplicatingNeedRoomOrAnEmptyPlace)
{
    KXScene* last = model->addScene();
    last->addPage(8);
    KXAreaAbstract* area = last->addPage(8)->addArea(KXAreaTypePhoto);
    if (GetParam().lastPageFilled)
        setShownContent(area, QStringLiteral("/fotos/last.jpg"));
    model->setPageBounds(2, GetParam().maxPages);
    const std::set<int> all = {220, 221, 222, 223, 237, 238, 269};
    resetActions(all);

    controller->configureAddAndDeletePagesActions();
    controller->configureDuplicatePageActions();

    EXPECT_EQ(enabledOf(all), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookPages,
    ::testing::Values(BookPagesCase{"RoomLeft", 10, true, {220, 221, 222, 223, 237, 238, 269}},
                      BookPagesCase{"FullAndLastPageUsed", 4, true, {220, 221, 237}},
                      BookPagesCase{"FullButNextDoublePageEmpty", 4, false, {220, 221, 222, 223, 237, 238, 269}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapCase {
    const char* name;
    bool allowed;
    bool tileMapAndPhoto;
    bool track;
    std::set<int> visible;
    std::set<int> enabled;
};

class MapActions : public ActionStates, public ::testing::WithParamInterface<MapCase>
{
};

TEST_P(MapActions, FollowTheProductsMapsAndTheMapsOnTheDoublePage)
{
    model->setGeoMapsAllowed(GetParam().allowed);
    if (GetParam().tileMapAndPhoto) {
        auto* map = qobject_cast<KXAreaOsm*>(scene->pages().at(1)->addArea(KXAreaTypeTileMap));
        photoArea(QStringLiteral("/fotos/a.jpg"));
        if (GetParam().track) {
            const KXGPXTrack track(QStringLiteral("Rhein"), {KXGeoPosition(50.9, 6.9), KXGeoPosition(50.7, 7.1)});
            map->setTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}));
        }
    }
    const std::set<int> all = {521, 371, 362};
    resetActions(all);
    QSignalSpy available(controller.get(), &KXActionStateController::geoMapFunctionsAvailable);

    controller->configureMapActions({});

    EXPECT_EQ(visibleOf(all), GetParam().visible);
    EXPECT_EQ(enabledOf(all), GetParam().enabled);
    ASSERT_EQ(available.count(), 1);
    EXPECT_EQ(available.first().first().toBool(), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapActions,
                         ::testing::Values(MapCase{"NotAllowed", false, true, true, {}, {}},
                                           MapCase{"AllowedWithoutMaps", true, false, false, {521, 371, 362}, {521}},
                                           MapCase{"AllowedWithMapAndPhoto", true, true, false, {521, 371, 362},
                                                   {521, 362}},
                                           MapCase{"AllowedWithMapTrackAndPhoto", true, true, true, {521, 371, 362},
                                                   {521, 371, 362}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
KXConfiguredTemplate pageTemplate(int pageTypes = 8, bool userLayout = false)
{
    KXConfiguredTemplate configured(QStringLiteral("vorlage-1"), QStringLiteral("PC"));
    configured.setPageTypes(pageTypes);
    configured.setUserLayout(userLayout);
    return configured;
}

KXContentController* pane(const char* name)
{
    return KXContentControllerRegistry::instance()->selectionController(name);
}

using Jigs = QList<KXContentController::Jig>;
}

// The template panes keep their recycle-bin view and selection between tests; each starts afresh.
class PaneActions : public ActionStates
{
protected:
    void TearDown() override
    {
        for (const char* name : {"backgroundSelectionController", "layoutSelectionController",
                                 "themeContentSelectionController", "clipartSelectionController",
                                 "passepartoutSelectionController", "designStyleSelectionController",
                                 "bookTemplatesSelectionController"}) {
            pane(name)->showRecycleBin(false);
            pane(name)->select({});
        }
        ActionStates::TearDown();
    }
    // Further double pages after the observed one.
    void addScenes(int count, int pagesEach)
    {
        for (int i = 0; i < count; ++i) {
            KXScene* further = model->addScene();
            for (int p = 0; p < pagesEach; ++p)
                further->addPage(8);
        }
    }
};

struct TemplatePaneCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    int furtherScenes;
    bool recycle;
    bool validTemplate;
    bool favourite;
    bool themeContent;
    std::set<int> visible;
    std::set<int> enabled;
};

class BackgroundPane : public PaneActions, public ::testing::WithParamInterface<TemplatePaneCase>
{
};

TEST_P(BackgroundPane, OffersTheBackgroundForThePagesOfTheProductShape)
{
    const TemplatePaneCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    scene->setThemeContentLayers(testCase.themeContent ? 124 : 0);
    const KXConfiguredTemplate configured = testCase.validTemplate ? pageTemplate() : KXConfiguredTemplate();
    pane("backgroundSelectionController")->showRecycleBin(testCase.recycle);
    pane("backgroundSelectionController")->select(Jigs{{QStringLiteral("b"), testCase.favourite}}, configured);
    const std::set<int> all = {56, 57, 60, 190, 191, 58, 59, 176, 192, 193, 61,
                               177, 282, 283, 280, 281, 284, 178, 179, 194, 195};
    resetActions(all);

    controller->configureCurrentLeftSideBackgroundToBackgroundActions(configured);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundPane,
    ::testing::Values(
        TemplatePaneCase{"LeftRightBook", Shape::LeftRight, 1, 1, false, true, false, false,
                         {56, 57, 60, 190, 191, 61, 282, 283, 280},
                         {56, 57, 60, 190, 191, 61, 282, 280}},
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

TEST_F(PaneActions, BackgroundToAllPagesActionsNameThePages)
{
    addScenes(1, 2);
    controller->configureCurrentLeftSideBackgroundToBackgroundActions(pageTemplate());
    EXPECT_EQ(KXActionRegistry::instance()->action(61)->text(), QStringLiteral("Hintergrund auf alle Innenseiten legen"));
    EXPECT_EQ(KXActionRegistry::instance()->action(191)->text(),
              QStringLiteral("Hintergrund auf alle rechten Innenseiten legen"));
}

class LayoutPane : public PaneActions, public ::testing::WithParamInterface<TemplatePaneCase>
{
};

TEST_P(LayoutPane, OffersTheLayoutForThePagesOfTheProductShape)
{
    const TemplatePaneCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    const KXConfiguredTemplate configured = testCase.validTemplate ? pageTemplate(8, true) : KXConfiguredTemplate();
    pane("layoutSelectionController")->showRecycleBin(testCase.recycle);
    pane("layoutSelectionController")->select(Jigs{{QStringLiteral("l"), testCase.favourite}}, configured);
    const std::set<int> all = {198, 50, 51, 54, 184, 185, 52, 53, 180, 186, 187, 55, 181,
                               285, 286, 289, 287, 288, 182, 183, 188, 189};
    resetActions(all);

    controller->updateLayoutActions(configured);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPane,
    ::testing::Values(
        TemplatePaneCase{"UserLayoutOnLeftRightBook", Shape::LeftRight, 1, 1, false, true, false, false,
                         {198, 50, 51, 54, 184, 185, 55, 285, 287, 288},
                         {198, 50, 51, 54, 184, 185, 55, 285, 287}},
        TemplatePaneCase{"NullTemplateInRecycleBin", Shape::LeftRight, 1, 1, true, false, false, false,
                         {198, 286, 289},
                         {289}},
        TemplatePaneCase{"FavouriteOnTopBottom", Shape::TopBottom, 1, 0, false, true, true, false,
                         {198, 52, 53, 180, 285, 287, 288},
                         {198, 52, 53, 180, 285, 288}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ContentPaneCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    int furtherScenes;
    int observedScene; // index among the product's double pages
    bool themeContent;
    std::set<int> visible;
    std::set<int> enabled;
    bool styled = false;
};

class ContentPane : public PaneActions, public ::testing::WithParamInterface<ContentPaneCase>
{
};

TEST_P(ContentPane, OffersTheThemeContentForTheProductKind)
{
    const ContentPaneCase& testCase = GetParam();
    useProduct(testCase.shape, testCase.articleClass, testCase.shape == Shape::OnePage ? 1 : 2);
    addScenes(testCase.furtherScenes, testCase.shape == Shape::OnePage ? 1 : 2);
    KXScene* observed = model->allScenes().at(testCase.observedScene);
    observed->setThemeContentLayers(testCase.themeContent ? 124 : 0);
    observed->setHasStyle(testCase.styled);
    controller->watch(observed);
    const std::set<int> all = {66, 518, 519, 62, 253, 258, 259, 242, 243, 246, 245, 244,
                               248, 254, 255, 247, 256, 257, 249, 290, 291, 294, 292, 293};
    resetActions(all);

    controller->updateContentActions(pageTemplate());

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPane,
    ::testing::Values(
        ContentPaneCase{"CardWithThemeContent", Shape::LeftRight, 8, 0, 0, true, {66, 290, 292, 293}, {66, 290}},
        ContentPaneCase{"StyledBook", Shape::LeftRight, 1, 0, 0, false, {518, 290, 292, 293}, {518, 290}, true},
        ContentPaneCase{"LeftRightCalendar", Shape::LeftRight, 2, 1, 0, false,
                        {242, 243, 246, 254, 255, 247},
                        {242, 243, 246, 254, 255, 247}},
        ContentPaneCase{"AgendaFirstPage", Shape::OnePage, 4, 2, 0, true, {66, 62}, {66, 62}},
        ContentPaneCase{"AgendaMonthPage", Shape::OnePage, 4, 2, 1, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ElementPaneCase {
    const char* name;
    bool recycle;
    Jigs selected;
    std::set<int> visibleClipart; // offsets from the pane's base number
    std::set<int> enabledClipart;
};

class ElementPanes : public PaneActions, public ::testing::WithParamInterface<ElementPaneCase>
{
};

TEST_P(ElementPanes, RecycleBinAndFavouritesFollowThePane)
{
    const ElementPaneCase& testCase = GetParam();
    for (const auto& [name, base] : {std::make_pair("clipartSelectionController", 295),
                                     std::make_pair("passepartoutSelectionController", 300)}) {
        KXContentController* decorations = pane(name);
        base == 295 ? controller->observeClipartSelectionController(decorations)
                    : controller->observeMaskController(decorations);
        std::set<int> all, visible, enabled;
        for (int offset = 0; offset < 5; ++offset)
            all.insert(base + offset);
        for (int offset : testCase.visibleClipart)
            visible.insert(base + offset);
        for (int offset : testCase.enabledClipart)
            enabled.insert(base + offset);
        resetActions(all);
        decorations->showRecycleBin(testCase.recycle);

        // Selecting in the pane reaches the rule by its signal.
        decorations->select(testCase.selected);

        EXPECT_EQ(visibleOf(all), visible) << name;
        EXPECT_EQ(enabledOf(all), enabled) << name;
    }
}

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

struct StylePaneCase {
    const char* name;
    bool recycle;
    bool assistant;
    Jigs selected;
    std::set<int> visible;
    std::set<int> enabled;
};

class DesignStylePane : public PaneActions, public ::testing::WithParamInterface<StylePaneCase>
{
};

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
    setAssistantRunning(false);
}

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

TEST_F(PaneActions, BookTemplatePaneIgnoresTheAssistant)
{
    KXContentController* templates = pane("bookTemplatesSelectionController");
    controller->observeBookTemplateController(templates);
    setAssistantRunning(true);
    const std::set<int> all = {502, 503, 504, 505, 506, 507};
    resetActions(all);

    templates->select(Jigs{{QStringLiteral("s"), false, true}});

    EXPECT_EQ(visibleOf(all), (std::set<int>{502, 503, 504, 505}));
    EXPECT_EQ(enabledOf(all), (std::set<int>{502, 503, 505}));
    setAssistantRunning(false);
}

TEST_F(PaneActions, SelectionAndCategoryOfTheLayoutPaneReachTheLayoutRule)
{
    addScenes(1, 2);
    KXContentController* layouts = pane("layoutSelectionController");
    layouts->select(Jigs{{QStringLiteral("l")}}, pageTemplate());
    EXPECT_EQ(enabledOf({50, 55}), (std::set<int>{50, 55}));

    layouts->showRecycleBin(false);
    EXPECT_EQ(enabledOf({50, 55}), std::set<int>{});
}

struct AutoLayoutCase {
    const char* name;
    qint64 articleClass;
    bool settingOn;
    bool assistant;
    std::set<int> visible;
    std::set<int> enabled;
    bool checkedAndActive;
};

class AutoLayout : public ActionStates, public ::testing::WithParamInterface<AutoLayoutCase>
{
protected:
    void TearDown() override
    {
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(AutoLayout, IsOfferedForProductsTheLayoutCanArrange)
{
    const AutoLayoutCase& testCase = GetParam();
    useProduct(Shape::LeftRight, testCase.articleClass, 2);
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    // Unchecking the action switches automatic layout off, setting and all: first.
    KXActionRegistry::instance()->action(102)->setChecked(false);
    KXEditorSettings::instance()->setAutoLayoutEnabled(testCase.settingOn);
    setAssistantRunning(testCase.assistant);
    auto* layout = qobject_cast<KXAutoLayoutController*>(
        KXPhotoFunController::instance()->subController("autoLayoutController"));
    ASSERT_NE(layout, nullptr);
    layout->setActive(false);
    const std::set<int> all = {40, 102, 103, 509, 510, 511, 512};
    resetActions(all);

    controller->configureAutoLayoutActions();

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    EXPECT_EQ(KXActionRegistry::instance()->action(102)->isChecked(), testCase.checkedAndActive);
    EXPECT_EQ(layout->isActive(), testCase.checkedAndActive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLayout,
    ::testing::Values(AutoLayoutCase{"BookWithAutoLayoutOn", 1, true, false,
                                     {40, 102, 103, 509, 510, 511, 512},
                                     {102, 103, 509, 510, 511, 512},
                                     true},
                      AutoLayoutCase{"BookInAssistant", 1, false, true,
                                     {40, 102, 103, 509, 510, 511, 512},
                                     {511, 512},
                                     false},
                      AutoLayoutCase{"CardWithAutoLayoutOn", 8, true, false,
                                     {40, 102, 103, 509, 510},
                                     {102, 103, 509, 510},
                                     true},
                      // Article class 4 lies outside those automatic layout arranges.
                      AutoLayoutCase{"OtherProductWithAutoLayoutOn", 4, true, false, {40, 509, 510}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One selected area: its content decides what can be done with it.
enum SingleAreaExtras { NONE = 0, ABK = 1, CHANGED_COLOURS = 2, USER_ELEMENT = 4 };
struct SingleAreaCase {
    const char* name;
    int areaType;
    QString content;
    int extras;
    bool fotoEditor;
    std::set<int> visible;
    std::set<int> enabled;
    bool improvementChecked;
};

class SingleArea : public ActionStates, public ::testing::WithParamInterface<SingleAreaCase>
{
protected:
    void TearDown() override
    {
        KXPlatformIndependent::instance()->setFotoEditorOffered(true);
        ActionStates::TearDown();
    }
};

TEST_P(SingleArea, OffersWhatItsContentAllows)
{
    const SingleAreaCase& testCase = GetParam();
    KXAreaAbstract* area = scene->pages().first()->addArea(testCase.areaType);
    setShownContent(area, testCase.content);
    if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
        photo->setABK(testCase.extras & ABK);
    if (auto* clipart = qobject_cast<KXAreaClipart*>(area)) {
        KXClipartConfiguration configuration;
        if (testCase.extras & CHANGED_COLOURS)
            configuration.setReplacementColor(0, Qt::red);
        clipart->setConfiguredClipart(
            KXConfiguredDecoration(clipart->abstractDecorationDesignElementID(), configuration, testCase.extras & USER_ELEMENT));
    }
    KXPlatformIndependent::instance()->setFotoEditorOffered(testCase.fotoEditor);
    // Whether the improvement shows as checked is the catalogue's choice; the rule sets the state.
    QAction* improvement = KXActionRegistry::instance()->action(68);
    improvement->setCheckable(true);
    improvement->setChecked(!testCase.improvementChecked);
    const std::set<int> all = {31, 32, 44, 68, 277, 516, 517, 523};
    resetActions(all);

    controller->updateContentRelatedActionsForAreaList({area});

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    EXPECT_EQ(improvement->isChecked(), testCase.improvementChecked);
}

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

TEST_F(ActionStates, ZoomedPhotoCanBeZoomedOut)
{
    auto* area = qobject_cast<KXAreaFotoAbstract*>(photoArea(QStringLiteral("/fotos/a.jpg")));
    area->applyContentZoom(2);
    resetActions({32});
    controller->updateContentRelatedActionsForAreaList({area});
    EXPECT_TRUE(KXActionRegistry::instance()->action(32)->isEnabled());
}

// Selections made on the canvas showing the observed double page.
class CanvasSelection : public ActionStates
{
protected:
    void SetUp() override
    {
        ActionStates::SetUp();
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    }
    void TearDown() override
    {
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        ActionStates::TearDown();
    }
};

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
    KXPhotoFunController::instance()->selectAreas({});
}

TEST_F(CanvasSelection, FrontAndBackFollowWhereTheOneSelectedAreaLies)
{
    KXAreaAbstract* bottom = photoArea(QStringLiteral("/fotos/a.jpg"));
    KXAreaAbstract* top = photoArea(QStringLiteral("/fotos/b.jpg"));
    KXActionRegistry* registry = KXActionRegistry::instance();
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
    KXAreaAbstract* spine = scene->addPage(1)->addArea(KXAreaTypeText);
    model->setSpineArea(spine);
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    KXPhotoFunController::instance()->selectAreas({spine});
    controller->configureAreaLayoutActions();
    EXPECT_TRUE(KXActionRegistry::instance()->action(520)->isVisible());
    EXPECT_TRUE(KXActionRegistry::instance()->action(520)->isEnabled());

    KXPhotoFunController::instance()->selectAreas({});
    controller->configureAreaLayoutActions();
    EXPECT_FALSE(KXActionRegistry::instance()->action(520)->isVisible());
}

struct EditorModeCase {
    const char* name;
    qint64 articleClass;
    bool hasAssistant;
    int showNews;
    std::set<int> visible;
};

class EditorModeActions : public ActionStates, public ::testing::WithParamInterface<EditorModeCase>
{
protected:
    void TearDown() override
    {
        KXProActiveHelpSettings::instance()->setShowNews(KXDecision(0));
        ActionStates::TearDown();
    }
};

TEST_P(EditorModeActions, OfferTheAssistantAndTheNewsForBooks)
{
    const EditorModeCase& testCase = GetParam();
    useProduct(Shape::LeftRight, testCase.articleClass, 2);
    model->setHasAssistant(testCase.hasAssistant);
    KXProActiveHelpSettings::instance()->setShowNews(KXDecision(testCase.showNews));
    resetActions({41, 1169});

    controller->handleProgramModeChanged(KXProgramModeEditor);

    EXPECT_EQ(visibleOf({41, 1169}), testCase.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorModeActions,
                         ::testing::Values(EditorModeCase{"Book", 1, true, 0, {41, 1169}},
                                           EditorModeCase{"BookWithoutAssistant", 1, false, 1, {1169}},
                                           EditorModeCase{"BookWithoutNews", 1, true, 2, {41}},
                                           EditorModeCase{"Card", 8, true, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SurroundingsCase {
    const char* name;
    bool assistant;
    bool hideable;
    std::set<int> visible;
};

class AssistantSurroundings : public ActionStates, public ::testing::WithParamInterface<SurroundingsCase>
{
protected:
    void TearDown() override
    {
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(AssistantSurroundings, HideTheViewActionsWhileTheAssistantRuns)
{
    model->setSurroundingCanBeHiddenByUser(GetParam().hideable);
    setAssistantRunning(GetParam().assistant);
    const std::set<int> all = {37, 165, 323, 501};
    resetActions(all);

    controller->adjustToAssistantRunning();

    EXPECT_EQ(visibleOf(all), GetParam().visible);
}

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
    surroundings->setChecked(false);
    KXActionRegistry::instance()->action(239);
    KXActionRegistry::instance()->action(240);

    controller->handleModelChanged();

    EXPECT_TRUE(surroundings->isVisible());
    EXPECT_TRUE(surroundings->isEnabled());
    EXPECT_TRUE(surroundings->isChecked());
    EXPECT_EQ(KXActionRegistry::instance()->action(239)->toolTip(), model->addPageChunkToolTip());
    EXPECT_EQ(KXActionRegistry::instance()->action(240)->toolTip(), model->removePageChunkToolTip());
}

TEST_F(ActionStates, NewDoublePageDecidesTiltAndMeasurements)
{
    KXScene* tilted = model->addScene();
    tilted->addPage(8)->setSurrounding(true);
    tilted->setTiltAngle(5);
    resetActions({165});
    controller->configureAction(323, false, false);

    controller->handleSelectedPageBundleChanged(tilted);
    EXPECT_TRUE(KXActionRegistry::instance()->action(165)->isEnabled());
    EXPECT_TRUE(KXActionRegistry::instance()->action(323)->isVisible());

    controller->handleSelectedPageBundleChanged(scene);
    EXPECT_FALSE(KXActionRegistry::instance()->action(165)->isEnabled());
    EXPECT_FALSE(KXActionRegistry::instance()->action(323)->isVisible());
}

TEST_F(ActionStates, SpotColourActionIsShownForProductsWithSpotColour)
{
    resetActions({335});
    controller->handleArticleChanged(model->article());
    EXPECT_FALSE(KXActionRegistry::instance()->action(335)->isVisible());
    EXPECT_FALSE(KXActionRegistry::instance()->action(335)->isEnabled());

    model->setSpotColorFeatureAvailable(true);
    controller->handleArticleChanged(model->article());
    EXPECT_TRUE(KXActionRegistry::instance()->action(335)->isVisible());
}

TEST_F(ActionStates, FontChoiceShowsSpotColourFontsExactlyWhileASelectedTextPrintsInTheSpotColour)
{
    auto* fontFamily = qobject_cast<KXFontFamilyAction*>(KXActionRegistry::instance()->action(106));
    ASSERT_NE(fontFamily, nullptr);
    auto* plain = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    auto* spot = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText2);
    spot->setSpotColorApplied(true);

    controller->updateTextRelatedActions({plain, spot});
    EXPECT_TRUE(fontFamily->spotColorMode());
    controller->updateTextRelatedActions({plain});
    EXPECT_FALSE(fontFamily->spotColorMode());
}

TEST_F(ActionStates, SizeBoxShowsTheSizesOfTheSelectedTextsWithoutSettingThem)
{
    auto* fontSize = qobject_cast<KXFontSizeAction*>(KXActionRegistry::instance()->action(162));
    auto* lineHeight = qobject_cast<KXScalarAction*>(KXActionRegistry::instance()->action(522));
    ASSERT_NE(fontSize, nullptr);
    ASSERT_NE(lineHeight, nullptr);
    auto* small = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    auto* large = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    small->setText(QStringLiteral("klein"));
    small->setTextSize(12);
    large->setText(QStringLiteral("groß"));
    large->setTextSize(30);
    QSignalSpy chosen(fontSize, &KXFontSizeAction::fontSizeChanged);

    controller->updateTextRelatedActions({small, large});
    EXPECT_EQ(fontSize->fontSizeRange().first(), 12);
    EXPECT_EQ(fontSize->fontSizeRange().last(), 30);
    EXPECT_EQ(lineHeight->minimumPercent(), small->minLineHeight());
    controller->updateTextRelatedActions({large});
    EXPECT_EQ(fontSize->fontSizeRange().first(), 30);
    EXPECT_EQ(chosen.count(), 0);

    // Without texts the line height has no lower bound, and the sizes stay.
    controller->updateTextRelatedActions({photoArea(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_EQ(lineHeight->minimumPercent(), 0);
    EXPECT_EQ(fontSize->fontSizeRange().last(), 30);
}

// Ctrl+B triggers the bold switch; it must show the selected text's style
// first, or its first press takes off the bold it never had.
TEST_F(CanvasSelection, TheBoldSwitchFollowsTheSelectedTextSoItsShortcutSetsBoldFirst)
{
    auto* plain = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    plain->setText(QStringLiteral("Sommer"));
    auto* bold = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    bold->setText(QStringLiteral("Meer"));
    bold->toggleTextBold(true);
    QAction* boldSwitch = KXActionRegistry::instance()->action(17);
    const auto isBold = [](KXAreaText* text) { return text->textFormat().font().bold(); };

    KXPhotoFunController::instance()->selectAreas({plain});
    controller->updateTextRelatedActions({plain});
    EXPECT_FALSE(boldSwitch->isChecked());
    boldSwitch->trigger();
    EXPECT_TRUE(isBold(plain));
    boldSwitch->trigger();
    EXPECT_FALSE(isBold(plain));

    KXPhotoFunController::instance()->selectAreas({bold});
    controller->updateTextRelatedActions({bold});
    EXPECT_TRUE(boldSwitch->isChecked());
    boldSwitch->trigger();
    EXPECT_FALSE(isBold(bold));
    KXPhotoFunController::instance()->selectAreas({});
}

// The alignment switches show the selected text's alignment, one on per
// direction, and a click on the one already on leaves it on.
TEST_F(CanvasSelection, TheAlignmentSwitchesShowTheSelectedTextsAlignment)
{
    auto* text = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    text->setText(QStringLiteral("Sommer"));
    KXActionRegistry* registry = KXActionRegistry::instance();
    const auto switchedOn = [registry] {
        QList<int> on;
        for (int type : {13, 14, 15, 16, 373, 374, 375})
            if (registry->action(type)->isChecked())
                on << type;
        return on;
    };
    KXPhotoFunController::instance()->selectAreas({text});
    controller->updateTextRelatedActions({text});

    registry->action(16)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 373}));
    registry->action(375)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 375}));
    EXPECT_EQ(text->textFormat().alignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    registry->action(16)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{16, 375}));
    registry->action(13)->trigger();
    EXPECT_EQ(switchedOn(), (QList<int>{13, 375}));
    KXPhotoFunController::instance()->selectAreas({});
}

// The value actions of the tool rows reach the text tools through the
// program's factory, each with its value in the tools' units.
struct ToolRowCase
{
    const char* name;
    std::function<void(KXActionRegistry*)> use;
    std::function<bool(KXAreaText*)> applied;
};

class ToolRowActions : public CanvasSelection, public ::testing::WithParamInterface<ToolRowCase>
{
};

TEST_P(ToolRowActions, HandTheirValueToTheSelectedText)
{
    auto* text = scene->pages().first()->addArea<KXAreaText>(KXAreaTypeText);
    text->setText(QStringLiteral("Sommer"));
    KXPhotoFunController::instance()->selectAreas({text});
    GetParam().use(KXActionRegistry::instance());
    EXPECT_TRUE(GetParam().applied(text));
    KXPhotoFunController::instance()->selectAreas({});
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolRowActions,
    ::testing::Values(
        ToolRowCase{"FontSize",
                    [](KXActionRegistry* r) { qobject_cast<KXFontSizeAction*>(r->action(162))->chooseFontSize(36); },
                    [](KXAreaText* t) { return t->textFormat().font().pointSize() == 36; }},
        ToolRowCase{"FontFamily",
                    [](KXActionRegistry* r) {
                        qobject_cast<KXFontFamilyAction*>(r->action(106))->chooseFontFamily(QStringLiteral("DejaVu Serif"));
                    },
                    [](KXAreaText* t) { return t->textFormat().font().family() == QStringLiteral("DejaVu Serif"); }},
        ToolRowCase{"TextColour",
                    [](KXActionRegistry* r) { qobject_cast<KXColorSelectionAction*>(r->action(107))->chooseColor(Qt::red); },
                    [](KXAreaText* t) { return t->textFormat().foreground() == QColor(Qt::red); }},
        ToolRowCase{"BoxColour",
                    [](KXActionRegistry* r) { qobject_cast<KXColorSelectionAction*>(r->action(132))->chooseColor(Qt::blue); },
                    [](KXAreaText* t) { return t->backgroundColor() == QColor(Qt::blue); }},
        ToolRowCase{"OutlineWidthInMillimetres",
                    [](KXActionRegistry* r) { qobject_cast<KXDistanceAction*>(r->action(514))->chooseDistance(0.5); },
                    [](KXAreaText* t) { return t->outlineConfig().width() == KXDistance(5); }},
        ToolRowCase{"InnerSpacingInMillimetres",
                    [](KXActionRegistry* r) { qobject_cast<KXDistanceAction*>(r->action(515))->chooseDistance(2); },
                    [](KXAreaText* t) { return t->vPadding() == 20 && t->hPadding() == 20; }},
        ToolRowCase{"LineHeight",
                    [](KXActionRegistry* r) { qobject_cast<KXScalarAction*>(r->action(522))->chooseValue(150); },
                    [](KXAreaText* t) { return t->textFormat().lineHeight() == 150; }}),
    [](const ::testing::TestParamInfo<ToolRowCase>& info) { return std::string(info.param.name); });

TEST_F(ActionStates, PhotoEditorActionNeedsASelectedPhotoAndNoAssistant)
{
    QAction* fotoEditor = KXActionRegistry::instance()->action(42);
    controller->handleLeftSideFotoSelectionChanged({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_TRUE(fotoEditor->isVisible());
    EXPECT_TRUE(fotoEditor->isEnabled());

    controller->handleLeftSideFotoSelectionChanged({});
    EXPECT_FALSE(fotoEditor->isEnabled());

    setAssistantRunning(true);
    controller->handleLeftSideFotoSelectionChanged({KXFoto(QStringLiteral("/fotos/a.jpg"))});
    EXPECT_FALSE(fotoEditor->isVisible());
    setAssistantRunning(false);
}

struct DeferredBackgroundCase {
    const char* name;
    bool backgroundPhoto;
    bool canAlign;
    std::set<int> enabled;
};

class DeferredTemplateWork : public CanvasSelection, public ::testing::WithParamInterface<DeferredBackgroundCase>
{
};

TEST_P(DeferredTemplateWork, FollowsTheBackgroundsOfTheShownPages)
{
    const DeferredBackgroundCase& testCase = GetParam();
    KXArticle article = articleOf(Shape::LeftRight, 1);
    article.setBackgroundAbilities(testCase.canAlign, true, false);
    KXArticleCatalogue::instance()->add(article);
    KXPage* page = scene->pages().first();
    if (testCase.backgroundPhoto)
        page->backgroundArea()->setFoto(KXFoto(QStringLiteral("/fotos/a.jpg")), 0);
    const std::set<int> all = {65, 315, 316, 317, 318, 319};
    resetActions(all);

    controller->handleTemplatesChangedNow();

    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeferredTemplateWork,
    ::testing::Values(DeferredBackgroundCase{"WhitePages", false, true, {}},
                      DeferredBackgroundCase{"BackgroundPhoto", true, true, {65, 315, 316, 317, 318, 319}},
                      DeferredBackgroundCase{"ArticleWithoutAlignment", true, false, {65, 318, 319}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CloudCase {
    const char* name;
    bool onlineProjects;
    bool isEditor;
    bool assistant;
    bool uploaded;
    QString externalId;
    std::set<int> visible;
    std::set<int> enabled;
};

class CloudProjectActions : public ActionStates, public ::testing::WithParamInterface<CloudCase>
{
protected:
    void TearDown() override
    {
        KXCloudServiceConfig::instance()->setServices(false, false);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(CloudProjectActions, OfferUploadOnlyForProductsNotYetUploaded)
{
    const CloudCase& testCase = GetParam();
    KXCloudServiceConfig::instance()->setServices(testCase.onlineProjects, true);
    setAssistantRunning(testCase.assistant);
    model->setExternalProjectId(testCase.externalId);
    if (testCase.uploaded)
        KXModelLoadController::onlineProjectManager()->scheduleForUpload(model.get());
    const std::set<int> all = {408, 409, 411, 413};
    resetActions(all);

    controller->updateOnlineProjectActions(testCase.isEditor);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudProjectActions,
    ::testing::Values(
        CloudCase{"NotAllowed", false, true, false, false, "p-1", {413}, {413}},
        CloudCase{"NewProductInEditor", true, true, false, false, "", {408, 409, 413}, {408, 409, 413}},
        CloudCase{"ProductWithCloudId", true, true, false, false, "p-1", {408, 409, 411, 413}, {408, 409, 411, 413}},
        CloudCase{"Uploaded", true, true, false, true, "p-1", {408, 409, 411, 413}, {409, 413}},
        CloudCase{"InAssistant", true, true, true, false, "p-1", {408, 409, 411, 413}, {413}},
        CloudCase{"OutsideEditor", true, false, false, false, "p-1", {409, 413}, {409, 413}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, CloudLoginActionSaysWhatItWillDo)
{
    KXPicVaultDatabase::instance()->setLoggedIn(true);
    EXPECT_EQ(KXActionRegistry::instance()->action(413)->text(), QStringLiteral("Bei BRIX picVaults abmelden"));
    KXPicVaultDatabase::instance()->setLoggedIn(false);
    EXPECT_EQ(KXActionRegistry::instance()->action(413)->text(), QStringLiteral("Bei BRIX picVaults anmelden"));
}

TEST_F(ActionStates, AssistantSortsThePhotosByDateAndTheUsersSortingReturnsAfterIt)
{
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    settings->setSortingOrder(1, true);
    QSignalSpy byName(KXActionRegistry::instance()->action(3004), &QAction::triggered);
    QSignalSpy byDate(KXActionRegistry::instance()->action(3005), &QAction::triggered);
    controller->updateSortingOptionsForAssistant();

    setAssistantRunning(true);
    controller->updateSortingOptionsForAssistant();
    EXPECT_EQ(settings->sortOption(), 4);
    EXPECT_FALSE(settings->isAscending(4));
    EXPECT_EQ(byDate.count(), 1);

    setAssistantRunning(false);
    controller->updateSortingOptionsForAssistant();
    EXPECT_EQ(settings->sortOption(), 1);
    EXPECT_EQ(byName.count(), 1);
    EXPECT_EQ(byDate.count(), 1);
}

struct SpotColourPopUpCase {
    const char* name;
    bool assistant;
    QString chosenColour;
    bool popUp;
};

class SpotColourPopUp : public ActionStates, public ::testing::WithParamInterface<SpotColourPopUpCase>
{
protected:
    void TearDown() override
    {
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};

TEST_P(SpotColourPopUp, AsksForAColourWhenSpotColourIsSwitchedOnWithoutOne)
{
    auto* action = qobject_cast<KXSpotColorAction*>(KXActionRegistry::instance()->action(335));
    ASSERT_NE(action, nullptr);
    model->setSpotColorFeatureAvailable(true);
    model->setSpotColor(KXSpotColor(GetParam().chosenColour));
    setAssistantRunning(GetParam().assistant);
    QSignalSpy popUps(action, &KXSpotColorAction::popUpRequested);

    controller->pleaseHandleSpotColorOnCurrentElementTriggered(true);
    controller->pleaseHandleSpotColorOnCurrentElementTriggered(false);

    EXPECT_EQ(popUps.count(), GetParam().popUp ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpotColourPopUp,
                         ::testing::Values(SpotColourPopUpCase{"NoColourYet", false, "", true},
                                           SpotColourPopUpCase{"ColourChosen", false, "gold", false},
                                           SpotColourPopUpCase{"InAssistant", true, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, SpotColourActionOffersTheProductsColours)
{
    auto* action = qobject_cast<KXSpotColorAction*>(KXActionRegistry::instance()->action(335));
    ASSERT_NE(action, nullptr);
    model->setSpotColorFeatureAvailable(true);
    controller->updateSpotColorActions();
    EXPECT_EQ(action->colours(), (QStringList{"gold", "silver", "white"}));

    model->setSpotColorFeatureAvailable(false);
    controller->updateSpotColorActions();
    EXPECT_TRUE(action->colours().isEmpty());
}

struct QualityCase {
    const char* name;
    QList<QSizeF> areaSizes; // photos of 1500 x 1000 (unreadable files)
    KXQualityScale quality;
};

class PhotoQuality : public ActionStates, public ::testing::WithParamInterface<QualityCase>
{
};

TEST_P(PhotoQuality, ReportsTheWorstPhotoOfTheSelection)
{
    KXAreaAbstractList selection;
    for (const QSizeF& size : GetParam().areaSizes) {
        KXAreaAbstract* area = photoArea(QStringLiteral("/fotos/fehlt.jpg"));
        area->setRect(QRectF(QPointF(0, 0), size));
        selection << area;
    }
    QSignalSpy quality(controller.get(), &KXActionStateController::qualityChanged);

    controller->updateContentRelatedActionsForAreaList(selection);

    ASSERT_EQ(quality.count(), 1);
    EXPECT_EQ(quality.first().first().value<KXQualityScale>(), GetParam().quality);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoQuality,
    ::testing::Values(QualityCase{"Nothing", {}, KXQualityScale::Unknown},
                      QualityCase{"SmallArea", {{1000, 800}}, KXQualityScale::Good},
                      QualityCase{"WideArea", {{2000, 1000}}, KXQualityScale::Fair},
                      QualityCase{"OneTooLarge", {{1000, 800}, {4000, 3000}}, KXQualityScale::Bad}),
    [](const auto& info) { return std::string(info.param.name); });

// The page type the product model keeps its spine on.
const int SPINE_PAGE_TYPE = 0x40;

struct AreaOperationCase {
    const char* name;
    qint64 articleClass;
    const char* selection; // 'p' a photo area with a photo, 'e' an empty one
    bool spine;
    std::set<int> visible;
    std::set<int> enabled;
};

class AreaOperations : public ActionStates, public ::testing::WithParamInterface<AreaOperationCase>
{
};

TEST_P(AreaOperations, RedEyesNeedAPhotoTheSpineLogoASpineAndTheFramelessLayoutAWallPicture)
{
    const AreaOperationCase& c = GetParam();
    useProduct(Shape::OnePage, c.articleClass, 1);
    if (c.spine)
        model->addScene()->addPage(SPINE_PAGE_TYPE);
    KXAreaAbstractList selection;
    for (const char kind : std::string(c.selection))
        selection << photoArea(kind == 'p' ? QStringLiteral("/fotos/a.jpg") : QString());
    const std::set<int> all{540, 541, 542, 543, 544};
    resetActions(all);

    controller->handleSelectedAreasChanged(selection);

    EXPECT_EQ(visibleOf(all), c.visible);
    EXPECT_EQ(enabledOf(all), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaOperations,
    ::testing::Values(AreaOperationCase{"PhotoSelected", 1, "p", false, {540, 543, 544}, {540, 543, 544}},
                      AreaOperationCase{"EmptyPhotoArea", 1, "ee", false, {540, 543, 544}, {543, 544}},
                      AreaOperationCase{"BookWithSpine", 1, "", true, {540, 542, 543, 544}, {542, 543, 544}},
                      AreaOperationCase{"Poster", 0x20000, "", false, {540, 541, 543, 544}, {541, 543, 544}}),
    [](const auto& info) { return std::string(info.param.name); });
