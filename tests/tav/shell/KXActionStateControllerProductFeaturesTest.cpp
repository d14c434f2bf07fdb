// The actions of what the product offers: its pages, maps, automatic layout,
// spot colour and online projects.

#include "KXActionStateControllerFixture.h"

#include "KXActionRegistry.h"
#include "KXActionStateController.h"
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaOsm.h"
#include "KXAreaType.h"
#include "KXAutoLayoutController.h"
#include "KXCloudServiceConfig.h"
#include "KXEditorSettings.h"
#include "KXGeoPosition.h"
#include "KXGPXTrack.h"
#include "KXGPXTrackSelection.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelCard.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPicVaultDatabase.h"
#include "KXServerAddress.h"
#include "KXScene.h"
#include "KXSpotColor.h"
#include "KXSpotColorAction.h"

#include <QAction>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
struct DuplicateTextCase {
    const char* name;
    Shape shape;
    qint64 articleClass;
    bool duplex;
    // Expected text of action 269 as UTF-8, and also its tooltip.
    const char* toNext;
    // Whether action 276 is visible, which among the cases is so just for the card.
    bool productProperties;
};

class DuplicateText : public ActionStates, public ::testing::WithParamInterface<DuplicateTextCase>
{
};
} // namespace

TEST_P(DuplicateText, NamesWhatIsDuplicated)
{
    const DuplicateTextCase& testCase = GetParam();
    // Shape, class and duplex are passed independently, so that the cases can show which of them
    // decides the wording.
    useProduct(testCase.shape, testCase.articleClass, 2, testCase.duplex);

    controller->updateDuplicateText(scene);

    QAction* toNext = KXActionRegistry::instance()->action(269);
    EXPECT_EQ(toNext->text(), QString::fromUtf8(testCase.toNext));
    EXPECT_EQ(toNext->toolTip(), toNext->text());
    EXPECT_EQ(KXActionRegistry::instance()->action(276)->isVisible(), testCase.productProperties);
}

// Card and DuplexBook share shape and duplex, and only the class differs: 8 gives "Karte", 1 gives
// "Doppelseite". The class thus goes before duplex printing. Simplex, without duplex, speaks of a
// single "Seite".
INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateText,
    ::testing::Values(DuplicateTextCase{"Card", Shape::LeftRight, 8, true, "Karte auf nächste leere duplizieren", true},
                      DuplicateTextCase{"DuplexBook", Shape::LeftRight, 1, true,
                                        "Doppelseite auf nächste leere duplizieren", false},
                      DuplicateTextCase{"Simplex", Shape::OnePage, 2, false, "Seite auf nächste leere duplizieren",
                                        false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct SpotColorCase {
    const char* name;
    bool allowedOnScene;
    bool assistant;
    bool enabled;
};

class SpotColorAction : public ActionStates, public ::testing::WithParamInterface<SpotColorCase>
{
protected:
    // Runs even when the test stops at a failed assertion. The view belongs to a shared controller
    // that outlives the test, so it has to let go of the fixture's scene before the base class
    // takes the fixture down.
    void TearDown() override
    {
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

TEST_P(SpotColorAction, IsOfferedWhereTheShownDoublePageAllowsSpotColour)
{
    scene->setSpotColorAllowed(GetParam().allowedOnScene);
    // The rule looks at the double page shown in the graphics view, so the scene has to be put
    // there, after its permission is set and before the update.
    KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(scene);
    setAssistantRunning(GetParam().assistant);
    resetActions({335});

    controller->updateSpotColorActions();

    EXPECT_EQ(KXActionRegistry::instance()->action(335)->isEnabled(), GetParam().enabled);
}

// Both conditions are needed: the scene must allow spot colour and the assistant must not be
// running. The second and third cases each break one of them.
INSTANTIATE_TEST_SUITE_P(Cases, SpotColorAction,
                         ::testing::Values(SpotColorCase{"Allowed", true, false, true},
                                           SpotColorCase{"NotAllowed", false, false, false},
                                           SpotColorCase{"InAssistant", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct BookPagesCase {
    const char* name;
    // Upper page limit of the model. The book in this test always has four pages, two in the
    // fixture's scene and two in the added one, so 4 means full and 10 leaves room.
    int maxPages;
    bool lastPageFilled;
    std::set<int> enabled;
    // The pages as a new book of the model has them: left (2) and right
    // (4) pages, instead of single pages (8). Both are normal pages.
    bool leftAndRightPages = false;
};

class BookPages : public ActionStates, public ::testing::WithParamInterface<BookPagesCase>
{
};
} // namespace

TEST_P(BookPages, AddingAndDuplicatingNeedRoomOrAnEmptyPlace)
{
    const bool sides = GetParam().leftAndRightPages;
    if (sides) {
        // Zero pages here, since the two pages are added by hand with their own types; with the
        // usual two the book would have more than four pages.
        useProduct(Shape::LeftRight, 1, 0);
        scene->addPage(2);
        scene->addPage(4);
        // The controller is told to watch the scene again once its pages are complete.
        controller->watch(scene);
    }
    KXScene* last = model->addScene();
    last->addPage(sides ? 2 : 8);
    // The photo area exists in every case. Only its content differs, so a page whose area has no
    // photo still counts as empty.
    KXAreaAbstract* area = last->addPage(sides ? 4 : 8)->addArea(KXAreaTypePhoto);
    if (GetParam().lastPageFilled)
        setShownContent(area, QStringLiteral("/fotos/last.jpg"));
    model->setPageBounds(2, GetParam().maxPages);
    const std::set<int> all = {220, 221, 222, 223, 237, 238, 269};
    resetActions(all);

    // Both rules run before the check because the observed ids are shared between them; the
    // expected set is their joint result.
    controller->configureAddAndDeletePagesActions();
    controller->configureDuplicatePageActions();

    EXPECT_EQ(enabledOf(all), GetParam().enabled);
}

// In the full book the four pages reach the limit of 4. If the last double page is filled, 222,
// 223, 238 and 269 drop out and 220, 221 and 237 remain. If it is empty it serves as the place to
// go to, and all seven stay enabled just as with room left. The last case repeats the full one
// with left and right pages and expects the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookPages,
    ::testing::Values(BookPagesCase{"RoomLeft", 10, true, {220, 221, 222, 223, 237, 238, 269}},
                      BookPagesCase{"FullAndLastPageUsed", 4, true, {220, 221, 237}},
                      BookPagesCase{"FullButNextDoublePageEmpty", 4, false, {220, 221, 222, 223, 237, 238, 269}},
                      BookPagesCase{"LeftAndRightPagesFullAndLastPageUsed", 4, true, {220, 221, 237}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Playing cards (class 0x200 on two storyboards) show the naming of the
// cards; whether it is enabled is not the duplication rule's to say.
TEST_F(ActionStates, TheCardNamingShowsForPlayingCardsAndKeepsItsEnabledState)
{
    QAction* naming = KXActionRegistry::instance()->action(313);
    // 0x40 is the counterexample: with that class the action has to be hidden.
    for (const qint64 articleClass : {0x200, 0x40}) {
        KXArticleCatalogue::instance()->add(articleOf(Shape::OnePage, articleClass));
        // Lives for one pass of the loop only, which is why the controller is given the fixture's
        // model and scene again before the pass ends.
        KXModelCard cards;
        cards.setArticleId(ARTICLE_ID);
        KXScene* sheet = cards.addScene();
        sheet->addPage(8);
        controller->setModel(&cards);
        controller->watch(sheet);
        for (const bool enabled : {false, true}) {
            // Starts from the opposite of the expected visibility, so the check can pass only if
            // the call really changes it: hidden for 0x200, shown for 0x40.
            naming->setVisible(articleClass != 0x200);
            // Both states are tried, so a rule that always enabled or always disabled the action
            // would fail in one of the two passes.
            naming->setEnabled(enabled);
            controller->configureDuplicatePageActions();
            EXPECT_EQ(naming->isVisible(), articleClass == 0x200) << articleClass;
            if (articleClass == 0x200)
                EXPECT_EQ(naming->isEnabled(), enabled);
        }
        controller->setModel(model.get());
        controller->watch(scene);
    }
    // The action comes from the shared registry, so it is left visible and enabled for the tests
    // that follow.
    naming->setVisible(true);
    naming->setEnabled(true);
}

namespace {
struct MapCase {
    const char* name;
    bool allowed;
    bool tileMapAndPhoto;
    // Only looked at when tileMapAndPhoto is set, since the track is laid on that map.
    bool track;
    std::set<int> visible;
    std::set<int> enabled;
};

class MapActions : public ActionStates, public ::testing::WithParamInterface<MapCase>
{
};
} // namespace

TEST_P(MapActions, FollowTheProductsMapsAndTheMapsOnTheDoublePage)
{
    model->setGeoMapsAllowed(GetParam().allowed);
    if (GetParam().tileMapAndPhoto) {
        // The map goes on the second page of the double page; the cast gives access to its track
        // selection.
        auto* map = qobject_cast<KXAreaOsm*>(scene->pages().at(1)->addArea(KXAreaTypeTileMap));
        // Called for its effect on the double page; the returned area is not needed.
        photoArea(QStringLiteral("/fotos/a.jpg"));
        if (GetParam().track) {
            const KXGPXTrack track(QStringLiteral("Rhein"), {KXGeoPosition(50.9, 6.9), KXGeoPosition(50.7, 7.1)});
            map->setTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{track}));
        }
    }
    const std::set<int> all = {521, 371, 362};
    resetActions(all);
    QSignalSpy available(controller.get(), &KXActionStateController::geoMapFunctionsAvailable);

    // No area is passed as selected, so what is enabled follows from the product and from the
    // areas lying on the double page.
    controller->configureMapActions({});

    EXPECT_EQ(visibleOf(all), GetParam().visible);
    EXPECT_EQ(enabledOf(all), GetParam().enabled);
    // Has to stop the test on failure: without a signal the next line would read from an empty
    // list. It also requires exactly one signal for each call.
    ASSERT_EQ(available.count(), 1);
    // The signal is sent when maps are not allowed too, then carrying false.
    EXPECT_EQ(available.first().first().toBool(), GetParam().allowed);
}

// Each case adds one condition. Allowed maps enable 521, a map with a photo adds 362, and a track
// on the map adds 371. NotAllowed has map, photo and track and still shows nothing, so the
// permission goes before all of them.
INSTANTIATE_TEST_SUITE_P(Cases, MapActions,
                         ::testing::Values(MapCase{"NotAllowed", false, true, true, {}, {}},
                                           MapCase{"AllowedWithoutMaps", true, false, false, {521, 371, 362}, {521}},
                                           MapCase{"AllowedWithMapAndPhoto", true, true, false, {521, 371, 362},
                                                   {521, 362}},
                                           MapCase{"AllowedWithMapTrackAndPhoto", true, true, true, {521, 371, 362},
                                                   {521, 371, 362}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct AutoLayoutCase {
    const char* name;
    qint64 articleClass;
    bool settingOn;
    bool assistant;
    std::set<int> visible;
    std::set<int> enabled;
    // Expected both for the check mark of action 102 and for the layout controller, which have to
    // agree.
    bool checkedAndActive;
};

class AutoLayout : public ActionStates, public ::testing::WithParamInterface<AutoLayoutCase>
{
protected:
    // The editor settings and the view are shared objects, so they are put back before the fixture
    // goes down, also after a failed assertion.
    void TearDown() override
    {
        KXEditorSettings::instance()->setAutoLayoutEnabled(false);
        KXPhotoFunController::instance()->graphicsPagesView()->setPageBundle(nullptr);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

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
    // Stops here if the sub-controller is not found by its name or has another type, since the
    // pointer is used right after.
    ASSERT_NE(layout, nullptr);
    // Starts inactive, so an active layout after the call can only come from the configuration
    // taking over the setting.
    layout->setActive(false);
    const std::set<int> all = {40, 102, 103, 509, 510, 511, 512};
    resetActions(all);

    controller->configureAutoLayoutActions();

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    EXPECT_EQ(KXActionRegistry::instance()->action(102)->isChecked(), testCase.checkedAndActive);
    EXPECT_EQ(layout->isActive(), testCase.checkedAndActive);
}

// Action 40 is visible in every case and enabled in none. 511 and 512 show for class 1 but not for
// class 8, and are the ones still enabled for the book in the assistant. For class 4 the setting
// is on, yet the action stays unchecked and the layout inactive.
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

TEST_F(ActionStates, SpotColourActionIsShownForProductsWithSpotColour)
{
    resetActions({335});
    // The fixture's product starts without the spot colour feature, so this first call has to hide
    // the action.
    controller->handleArticleChanged(model->article());
    EXPECT_FALSE(KXActionRegistry::instance()->action(335)->isVisible());
    EXPECT_FALSE(KXActionRegistry::instance()->action(335)->isEnabled());

    model->setSpotColorFeatureAvailable(true);
    // The same article is announced again so that the rule runs with the feature switched on. Only
    // visibility is checked now, because enabling also depends on the double page shown.
    controller->handleArticleChanged(model->article());
    EXPECT_TRUE(KXActionRegistry::instance()->action(335)->isVisible());
}

namespace {
// How the store's services are switched: off, on, or (unset) by whether a
// server address is set.
enum class CloudServices { Off, On, ServerAddressSet, NoServerAddress };

struct CloudCase {
    const char* name;
    CloudServices services;
    // Passed on to the update as its argument; the program mode itself is not changed here.
    bool isEditor;
    bool assistant;
    bool uploaded;
    QString externalId;
    std::set<int> visible;
    std::set<int> enabled;
    // Also decides the text expected for action 413. It has a default so that cases without a
    // login can leave it out.
    bool loggedIn = false;
};

class CloudProjectActions : public ActionStates, public ::testing::WithParamInterface<CloudCase>
{
protected:
    // Services, server address and login are held by shared objects. Clearing the address matters
    // to the case without one, which does not clear it itself.
    void TearDown() override
    {
        KXCloudServiceConfig::instance()->setServices(false, false);
        KXServerAddress::setBaseUrl(QUrl());
        KXPicVaultDatabase::instance()->setLoggedIn(false);
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

TEST_P(CloudProjectActions, OfferUploadOnlyForProductsNotYetUploaded)
{
    const CloudCase& testCase = GetParam();
    switch (testCase.services) {
    case CloudServices::Off:
    case CloudServices::On:
        // Only the first flag varies; the second is true both times. With the first one off, the
        // NotAllowed case still expects 413 to be there.
        KXCloudServiceConfig::instance()->setServices(testCase.services == CloudServices::On, true);
        break;
    case CloudServices::ServerAddressSet:
    case CloudServices::NoServerAddress:
        // Takes back an explicit choice, so that the server address decides; a setting left from
        // before would otherwise win over it.
        KXCloudServiceConfig::instance()->resetServices();
        if (testCase.services == CloudServices::ServerAddressSet)
            KXServerAddress::setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        break;
    }
    KXPicVaultDatabase::instance()->setLoggedIn(testCase.loggedIn);
    setAssistantRunning(testCase.assistant);
    model->setExternalProjectId(testCase.externalId);
    // Scheduling the product is enough for the rules to treat it as uploaded; no finished upload
    // is awaited.
    if (testCase.uploaded)
        KXModelLoadController::onlineProjectManager()->scheduleForUpload(model.get());
    const std::set<int> all = {408, 409, 410, 411, 413};
    resetActions(all);

    controller->updateOnlineProjectActions(testCase.isEditor);

    EXPECT_EQ(visibleOf(all), testCase.visible);
    EXPECT_EQ(enabledOf(all), testCase.enabled);
    // Checked in every case, also where the action is hidden, as its text has to follow the login
    // regardless of visibility.
    EXPECT_EQ(KXActionRegistry::instance()->action(413)->text(),
              testCase.loggedIn ? QStringLiteral("Bei BRIX picVaults abmelden")
                                : QStringLiteral("Bei BRIX picVaults anmelden"));
}

// For a product with an id in the editor all five actions are available. Once it is scheduled for
// upload they stay visible, but only 409 and 413 are enabled; in the assistant only 413 is.
// Outside the editor 408, 410 and 411 disappear altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudProjectActions,
    ::testing::Values(
        CloudCase{"NotAllowed", CloudServices::Off, true, false, false, "p-1", {413}, {413}},
        CloudCase{"NewProductInEditor", CloudServices::On, true, false, false, "", {408, 409, 413}, {408, 409, 413}},
        // A product the store holds already can be updated there (410).
        CloudCase{"ProductWithCloudId", CloudServices::On, true, false, false, "p-1", {408, 409, 410, 411, 413},
                  {408, 409, 410, 411, 413}},
        CloudCase{"Uploaded", CloudServices::On, true, false, true, "p-1", {408, 409, 410, 411, 413}, {409, 413},
                  true},
        CloudCase{"InAssistant", CloudServices::On, true, true, false, "p-1", {408, 409, 410, 411, 413}, {413}},
        CloudCase{"OutsideEditor", CloudServices::On, false, false, false, "p-1", {409, 413}, {409, 413}, true},
        CloudCase{"OnWithAServerAddress", CloudServices::ServerAddressSet, true, false, false, "", {408, 409, 413},
                  {408, 409, 413}, true},
        CloudCase{"OffWithoutAServerAddress", CloudServices::NoServerAddress, true, false, false, "p-1", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionStates, CloudLoginActionSaysWhatItWillDo)
{
    // No method of the controller is called in this test: the change of login alone has to renew
    // the text, in both directions.
    KXPicVaultDatabase::instance()->setLoggedIn(true);
    EXPECT_EQ(KXActionRegistry::instance()->action(413)->text(), QStringLiteral("Bei BRIX picVaults abmelden"));
    KXPicVaultDatabase::instance()->setLoggedIn(false);
    EXPECT_EQ(KXActionRegistry::instance()->action(413)->text(), QStringLiteral("Bei BRIX picVaults anmelden"));
}

namespace {
struct SpotColourPopUpCase {
    const char* name;
    bool assistant;
    QString chosenColour;
    bool popUp;
};

class SpotColourPopUp : public ActionStates, public ::testing::WithParamInterface<SpotColourPopUpCase>
{
protected:
    // Switches the assistant off even if the cast in the test fails and ends it early.
    void TearDown() override
    {
        setAssistantRunning(false);
        ActionStates::TearDown();
    }
};
} // namespace

TEST_P(SpotColourPopUp, AsksForAColourWhenSpotColourIsSwitchedOnWithoutOne)
{
    auto* action = qobject_cast<KXSpotColorAction*>(KXActionRegistry::instance()->action(335));
    ASSERT_NE(action, nullptr);
    model->setSpotColorFeatureAvailable(true);
    model->setSpotColor(KXSpotColor(GetParam().chosenColour));
    // Product, colour and assistant are all in place before the spy and the calls, since the
    // pop-up is decided at the moment of switching on.
    setAssistantRunning(GetParam().assistant);
    QSignalSpy popUps(action, &KXSpotColorAction::popUpRequested);

    controller->pleaseHandleSpotColorOnCurrentElementTriggered(true);
    // Switching off must never ask for a colour. The count covers both calls, so where a pop-up is
    // expected it is 1 and not 2.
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
    // The comparison covers the order of the colours as well as their names.
    EXPECT_EQ(action->colours(), (QStringList{"gold", "silver", "white"}));

    model->setSpotColorFeatureAvailable(false);
    // The feature flag alone is not relied upon to renew the list; the update is called after each
    // change of it, and has to empty the list again too.
    controller->updateSpotColorActions();
    EXPECT_TRUE(action->colours().isEmpty());
}

namespace {
// The state of the second page; the first one always takes a background.
enum class RightPage { Takes, Locked, RefusesBackgrounds };

struct LocrBackgroundCase {
    const char* name;
    bool legacyMapSelected;
    RightPage right;
    std::set<int> enabled;
};

class LocrMapBackgroundActions : public ActionStates, public ::testing::WithParamInterface<LocrBackgroundCase>
{
};
} // namespace

// A double page of two pages of the book's own page types; the new-map
// commands need pages that take a background, the moving ones a selected
// legacy map as well.
TEST_P(LocrMapBackgroundActions, FollowThePagesThatTakeABackgroundAndTheSelectedMap)
{
    const LocrBackgroundCase& c = GetParam();
    model->setGeoMapsAllowed(true);
    KXScene* book = model->addScene();
    // Type 2 is a left page and type 4 a right one, so last() below is the right page.
    book->addPage(2);
    book->addPage(4);
    if (c.right == RightPage::Locked)
        book->pages().last()->setLocked(true);
    if (c.right == RightPage::RefusesBackgrounds)
        book->pages().last()->setCanAcceptBackgroundImage(false);
    // Comes after the right page is locked or made to refuse, so that the controller meets the
    // pages in their final state.
    controller->watch(book);
    KXAreaAbstractList selected;
    // The map lies on the left page in every case that has one, independent of the state of the
    // right page.
    if (c.legacyMapSelected)
        selected << book->pages().first()->addArea(KXAreaTypeLegacyMap);
    const std::set<int> all = {207, 208, 209, 210, 211, 212};
    resetActions(all);

    controller->configureMapActions(selected);

    // Neither the pages nor the selection may hide an action here; they only decide which ones are
    // enabled.
    EXPECT_EQ(visibleOf(all), all);
    EXPECT_EQ(enabledOf(all), c.enabled);
}

// 207 and 210 get by with the left page, whereas 208, 209, 211 and 212 need the right one too.
// With a map selected and the right page locked, {207, 210} is left of all six. A right page that
// refuses backgrounds acts like a locked one: without a map, 207 remains of 207, 208 and 209.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocrMapBackgroundActions,
    ::testing::Values(LocrBackgroundCase{"NothingSelected", false, RightPage::Takes, {207, 208, 209}},
                      LocrBackgroundCase{"LegacyMapSelected", true, RightPage::Takes, {207, 208, 209, 210, 211, 212}},
                      LocrBackgroundCase{"RightPageLocked", true, RightPage::Locked, {207, 210}},
                      LocrBackgroundCase{"RightPageRefusesBackgrounds", false, RightPage::RefusesBackgrounds, {207}}),
    [](const auto& info) { return std::string(info.param.name); });
