/*
 * Runs KXMapPointsOfInterestController on a model shown in the editor and checks the pins,
 * sections and tracks it puts on tile maps and legacy maps. A test adds photo areas, selects them
 * or notes a drop, installs an answerer for the questions and then calls the controller. The
 * outcome is read from the areas following the map, from its section and from the number of undo
 * steps. Editor, controller, actions and prompts are shared by the process, so SetUp starts with
 * fresh prompts and a new model, and TearDown takes the model and the last drop away.
 */
#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaAssociation.h"
#include "KXAreaCreationController.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXArticleCatalogue.h"
#include "KXDecorationClipart.h"
#include "KXDragAndDropController.h"
#include "KXExifPhotos.h"
#include "KXFotoAccess.h"
#include "KXGPXTrack.h"
#include "KXGPXTrackSelection.h"
#include "KXMapPointsOfInterestController.h"
#include "KXMenuFactory.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// "50/1 30/1 0/1" for 50.5 degrees.
QByteArray degrees(double value)
{
    // Minutes are written in hundredths: 50.94 gives 50 whole degrees and 0.94 * 6000 = 5640, thus
    // "50/1 5640/100 0/1". The seconds stay 0, so a place is exact to a hundredth of a minute.
    const int whole = int(value);
    const int minutes = qRound((value - whole) * 60 * 100);
    return QByteArray::number(whole) + "/1 " + QByteArray::number(minutes) + "/100 0/1";
}

// The references are fixed to N and E, so the place must have a northern latitude and an eastern
// longitude.
QString writeGeotaggedJpeg(const QString& path, const KXGeoPosition& where)
{
    const QString written = KXExifPhotos::writeJpeg(path, QSize(60, 40));
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLatitudeRef", "N");
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLatitude", degrees(where.latitude()).constData());
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLongitudeRef", "E");
    KXExifPhotos::writeExif(written, "Exif.GPSInfo.GPSLongitude", degrees(where.longitude()).constData());
    return written;
}

// Answers the section question with the code and records what it asked.
void answerFitting(int code)
{
    // Takes the code by value, since the answerer is called long after this function has returned.
    KXRequest::setAnswerer([code](const KXPrompt& prompt) {
        // The codes count from 0 and the answers from 1, so code 2 is sent as 3. Other prompts are
        // cancelled.
        if (prompt.objectName == QLatin1String("mapFittingSituation"))
            return KXPromptAnswer::chose(code + 1);
        return KXPromptAnswer::cancelled();
    });
}

}

// One double page: a tile map on the left page showing the Rhineland, the
// right page with photo areas of geotagged photos.
class MapPins : public ::testing::Test
{
protected:
    static const int ARTICLE = 9801;

    // googletest calls this once for each suite derived from the fixture, so the article is added
    // again for every one of them.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Buch"), KXArticleClass(1), 1));
    }

    void SetUp() override
    {
        KXPromptScript::reset();
        product = new KXModel();
        product->setArticleId(ARTICLE);
        scene = product->addScene();
        left = scene->addPage(2);
        right = scene->addPage(2);
        left->setSize({1000, 1000});
        right->setSize({1000, 1000});
        map = qobject_cast<KXAreaOsm*>(left->addArea(KXAreaTypeTileMap));
        map->setRect(QRectF(100, 100, 800, 800));
        // The tests read the section back from the map before they act and compare with that, not
        // with SECTION.
        map->setGeoPositionRect(SECTION);
        // Comes last, so the editor gets the product with its pages and map in place.
        editor->setModel(product);
    }

    void TearDown() override
    {
        // Forgets the drop first, while the areas it may name still exist.
        editor->dragAndDropController()->resetLastDrop();
        editor->setModel(nullptr);
        // Objects given to deleteLater() are normally deleted by the event loop, which does not
        // run between tests; this deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }

    // A photo area (on the right page unless told) showing a photo taken there.
    KXAreaAbstract* photoArea(const QString& name, const KXGeoPosition& where, KXPage* page = nullptr)
    {
        KXPage* on = page ? page : right;
        // The name must be unique within a test, as a second photo of the same name would go to
        // the same file.
        const KXFoto photo(writeGeotaggedJpeg(folder.filePath(name), where));
        KXAreaAbstract* area = on->addArea(KXAreaTypePhoto);
        // The new area is already counted, so on the empty right page the first photo starts at
        // 100 + 250 * 1 = 350 and the second at 600. With a height of 200 they do not overlap.
        area->setRect(QRectF(100, 100 + 250 * on->areas().size(), 300, 200));
        qobject_cast<KXAreaFotoAbstract*>(area)->setFoto(photo);
        return area;
    }

    // A photo area whose photo was taken nowhere known.
    KXAreaAbstract* placelessPhotoArea(KXPage* page)
    {
        // Writes the picture without any GPS tags, unlike photoArea.
        KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
        area->setRect(QRectF(100, 100, 300, 200));
        qobject_cast<KXAreaFotoAbstract*>(area)->setFoto(
            KXFoto(KXExifPhotos::writeJpeg(folder.filePath("ohne-ort.jpg"), QSize(60, 40))));
        return area;
    }

    // Another double page of two empty pages, shown in the editor.
    KXScene* showNewDoublePage()
    {
        KXScene* other = product->addScene();
        for (int i = 0; i < 2; ++i)
            other->addPage(2)->setSize({1000, 1000});
        // Once the editor shows this double page, the fixture's own tile map is no longer on the
        // current one.
        editor->pageNavigationController()->gotoScene(other);
        return other;
    }

    // A legacy map over most of the page; without a section it knows no place.
    KXAreaLocrMapAbstract* legacyMap(KXPage* page, const KXGeoPositionRect& section, int type = KXAreaTypeLegacyMap)
    {
        auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(page->addArea(type));
        legacy->setRect(QRectF(100, 100, 800, 800));
        // An invalid section is the way to ask for a map without a place: the configuration is
        // then left as the new area has it.
        if (section.isValid())
            legacy->setMapConfig(KXLocrMapConfig(section, QSizeF(), QStringLiteral("section")));
        return legacy;
    }

    // Counts on the fixture's tile map only; pins on another map do not show up here.
    KXAreaAbstractList pins() const { return map->followingAreas().filterPins(true); }
    // Tests use differences of this number, so that steps left by the setting up do not matter.
    int undoSteps() const { return product->undoController()->steps(); }
    void undoAll(int steps)
    {
        for (int i = 0; i < steps; ++i)
            product->undoController()->undo();
    }

    // The Lower Rhine and the Netherlands, down to Bonn.
    const KXGeoPositionRect SECTION{KXGeoPosition(53.5, 4.0), KXGeoPosition(50.6, 7.2)};
    // Cologne and Bonn lie within SECTION, which runs from 50.6 to 53.5 north and 4.0 to 7.2 east.
    // Munich lies outside, too far south and too far east, and the fitting cases rest on that.
    const KXGeoPosition COLOGNE{50.94, 6.96};
    const KXGeoPosition BONN{50.73, 7.10};
    const KXGeoPosition MUNICH{48.14, 11.58};

    // Lives as long as the fixture, so the photo files are still there during TearDown and go when
    // the test object is destroyed.
    QTemporaryDir folder;
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXMapPointsOfInterestController* pinning = KXMapPointsOfInterestController::instance();
    // Made anew by SetUp and not to be used once TearDown has taken it out of the editor.
    KXModel* product = nullptr;
    KXScene* scene = nullptr;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
    KXAreaOsm* map = nullptr;
};

// ---------------------------------------------------------------- the section question

enum class Section { Kept, Grown, Fitted };

// The answer's code for answerFitting, the pins expected on the map afterwards, and what must have
// become of its section.
struct FittingCase {
    int choice;
    int pins;
    Section section;
};

class MapPinsFitting : public MapPins, public ::testing::WithParamInterface<FittingCase>
{
};

// Selects two photos inside the section and one outside, so the controller has to ask; undoing
// must then bring back the state before, whatever the answer was.
TEST_P(MapPinsFitting, PhotosOutsideTheSectionArePinnedAsTheAnswerSays)
{
    const FittingCase expected = GetParam();
    editor->selectAreas({photoArea("koeln.jpg", COLOGNE), photoArea("bonn.jpg", BONN),
                         photoArea("muenchen.jpg", MUNICH)});
    answerFitting(expected.choice);
    const KXGeoPositionRect old = map->geoPositionRect();
    // Read after the photo areas were added, so only the pinning itself is counted.
    const int before = undoSteps();

    pinning->addPinsForFotos();

    EXPECT_EQ(pins().size(), expected.pins);
    const KXGeoPositionRect shown = map->geoPositionRect();
    switch (expected.section) {
    case Section::Kept:
        EXPECT_EQ(shown, old);
        break;
    case Section::Grown:
        // Holding the two opposite corners means holding the whole old rectangle.
        EXPECT_TRUE(shown.contains(old.northWest()) && shown.contains(old.southEast()));
        EXPECT_TRUE(shown.contains(COLOGNE) && shown.contains(BONN) && shown.contains(MUNICH));
        break;
    case Section::Fitted:
        EXPECT_TRUE(shown.contains(COLOGNE) && shown.contains(BONN) && shown.contains(MUNICH));
        // Fitted to the pins only: the North Sea coast is left out.
        EXPECT_FALSE(shown.contains(old.northWest()));
        break;
    }
    // Undoes as many steps as the pinning took; after a cancelled question that may be none, and
    // the loop then does nothing.
    const int steps = undoSteps() - before;
    undoAll(steps);
    EXPECT_TRUE(pins().isEmpty());
    EXPECT_EQ(map->geoPositionRect(), old);
}

// Code 0 pins only Cologne and Bonn and keeps the section, codes 1 and 2 pin all three on a
// changed section, and code 3 pins nothing.
INSTANTIATE_TEST_SUITE_P(Choices, MapPinsFitting,
                         ::testing::Values(FittingCase{0, 2, Section::Kept}, FittingCase{1, 3, Section::Grown},
                                           FittingCase{2, 3, Section::Fitted}, FittingCase{3, 0, Section::Kept}));

// ---------------------------------------------------------------- photos already pinned

TEST_F(MapPins, APhotoPinnedBeforeGetsNoSecondPinAndTheWarningCountsIt)
{
    KXAreaAbstract* cologne = photoArea("koeln.jpg", COLOGNE);
    editor->selectAreas({cologne});
    pinning->addPinsForFotos();
    ASSERT_EQ(pins().size(), 1);
    // Drops the prompts of the first pinning, so that only the second one can give the warning
    // counted below.
    KXPromptScript::reset();

    // One of the two photos has its pin already: 1 + 1 makes two pins, and the warning speaks of
    // one photo.
    editor->selectAreas({cologne, photoArea("bonn.jpg", BONN)});
    pinning->addPinsForFotos();

    EXPECT_EQ(pins().size(), 2);
    const QList<KXPrompt> warnings = KXPromptScript::promptsNamed(QStringLiteral("DlgSomeFotosWereNotAdded"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().text.startsWith(QStringLiteral("Ein Foto wurde nicht hinzugefügt")));
}

// ---------------------------------------------------------------- clipart pins on pins

TEST_F(MapPins, AClipartOnTwoPinsOffersToReplaceBothInOneUndoStep)
{
    KXDecorationClipart pin(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, true);
    // The second pin goes to the same place as the first and raises the collision question;
    // keeping both gives the two pins this test starts from.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        return KXPromptScript::choose(prompt, QStringLiteral("Beide Markierungen behalten"));
    });
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    ASSERT_EQ(pins().size(), 2);
    KXPromptScript::reset();
    const int before = undoSteps();
    QStringList offered;
    // Collects the labels by reference while the prompt is answered, so their order is tested too.
    KXRequest::setAnswerer([&offered](const KXPrompt& prompt) {
        for (const KXPromptChoice& choice : prompt.choices)
            offered << choice.label;
        return KXPromptScript::choose(prompt, QStringLiteral("Die 2 vorhandenen Markierungen entfernen"));
    });

    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Die 2 vorhandenen Markierungen entfernen"),
                                    QStringLiteral("Beide Markierungen behalten")}));
    // Both old pins go and the new one comes, 2 - 2 + 1 = 1.
    EXPECT_EQ(pins().size(), 1);
    EXPECT_EQ(undoSteps(), before + 1);
    // One step has to take back the removals and the new pin together.
    product->undoController()->undo();
    EXPECT_EQ(pins().size(), 2);
}

TEST_F(MapPins, CancellingTheCollisionOrAnInvalidPlaceAddsNoPin)
{
    KXDecorationClipart pin(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, true);
    // The first pin meets no other, so it needs no answer; the answerer is installed only
    // afterwards.
    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    ASSERT_EQ(pins().size(), 1);
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    pinning->createClipartPinAtGeoPosition(&pin, map, BONN, false);
    // A default KXGeoPosition is invalid, and such a place has to be refused without leaving a
    // pin.
    pinning->createClipartPinAtGeoPosition(&pin, map, KXGeoPosition(), false);

    EXPECT_EQ(pins().size(), 1);
}

// ---------------------------------------------------------------- new maps

struct NewMapCase {
    const char* name;
    // The type given to the first page; the second page is of type 2 in both cases.
    int firstPageType;
    bool onFirstPage;
};

class MapPinsNewMap : public MapPins, public ::testing::WithParamInterface<NewMapCase>
{
};

TEST_P(MapPinsNewMap, WithoutAnEmptyPhotoAreaTheMapCoversAPageInsideAMarginOf200)
{
    KXScene* other = product->addScene();
    KXPage* first = other->addPage(GetParam().firstPageType);
    KXPage* last = other->addPage(2);
    first->setSize({1000, 1000});
    last->setSize({1000, 1000});
    KXAreaAbstract* area = last->addArea(KXAreaTypePhoto);
    area->setRect(QRectF(0, 0, 300, 200));
    // With its photo set, the area no longer counts as an empty one that the map could take over.
    qobject_cast<KXAreaFotoAbstract*>(area)->setFoto(KXFoto(writeGeotaggedJpeg(folder.filePath("b.jpg"), BONN)));
    editor->pageNavigationController()->gotoScene(other);
    ASSERT_EQ(editor->currentScene(), other);

    const KXPhotoFunPosition position = pinning->positionOfNewMapArea();

    EXPECT_EQ(position.page(), GetParam().onFirstPage ? first : last);
    // A margin of 200 on either side of a page of 1000 leaves 1000 - 2 * 200 = 600.
    EXPECT_EQ(position.rect(), QRectF(200, 200, 600, 600));
}

// With a first page of type 16 the map goes to the second page, even though that one holds the
// photo.
INSTANTIATE_TEST_SUITE_P(Pages, MapPinsNewMap,
                         ::testing::Values(NewMapCase{"FirstPage", 2, true}, NewMapCase{"FirstPageOfType16", 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapPins, ANewMapForAPhotoShowsItsPlaceWithItsPinInOneUndoStep)
{
    KXAreaAbstract* bonn = photoArea("bonn.jpg", BONN);
    editor->selectAreas({bonn});
    const int before = undoSteps();

    pinning->addMapWithPinForFoto();

    const QList<KXAreaOsm*> maps = scene->areas().filter<KXAreaOsm>();
    ASSERT_EQ(maps.size(), 2);
    // Takes whichever map is not the fixture's, so the order of the areas in the list does not
    // matter.
    KXAreaOsm* created = maps.first() == map ? maps.last() : maps.first();
    EXPECT_TRUE(created->geoPositionRect().contains(BONN));
    ASSERT_EQ(created->followingAreas().filterPins(true).size(), 1);
    // The pin is matched to the photo area by the photo both show.
    EXPECT_EQ(created->followingAreas().filterPins(true).first()->foto(), bonn->foto());
    // Map, section and pin together have to be a single step.
    EXPECT_EQ(undoSteps(), before + 1);
}

struct RegionCase {
    const char* name;
    bool geotagged;
};

class MapPinsRegion : public MapPins, public ::testing::WithParamInterface<RegionCase>
{
};

TEST_P(MapPinsRegion, ANewTileMapShowsWhereTheDoublePagesPhotosWereTaken)
{
    // The photos are only put on the page and not selected, so the region must come from the areas
    // of the double page.
    if (GetParam().geotagged) {
        photoArea("koeln.jpg", COLOGNE);
        photoArea("bonn.jpg", BONN);
    }

    auto* created = qobject_cast<KXAreaOsm*>(editor->areaCreationController()->newOsmArea());

    ASSERT_NE(created, nullptr);
    const KXGeoPositionRect shown = created->geoPositionRect();
    if (GetParam().geotagged) {
        EXPECT_TRUE(shown.contains(COLOGNE) && shown.contains(BONN));
        // The two cities are 0.21 degrees of latitude apart; the limit of 5 only tells a regional
        // section from a continental one.
        EXPECT_LT(shown.latitudeSpan(), 5.0);
    } else {
        // Without any place the section has to cover the centre of the European Union and be wide,
        // over 10 degrees high.
        EXPECT_TRUE(shown.contains(KXGeoPositionRect::europeanUnion().center()));
        EXPECT_GT(shown.latitudeSpan(), 10.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Photos, MapPinsRegion,
                         ::testing::Values(RegionCase{"Geotagged", true}, RegionCase{"NoneGeotagged", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- suggested place

TEST_F(MapPins, ADropOnATileMapSuggestsThePlaceOfTheNextPinOnly)
{
    KXAreaAbstract* area = right->addArea(KXAreaTypePhoto);
    area->setRect(QRectF(100, 100, 300, 200));
    qobject_cast<KXAreaFotoAbstract*>(area)->setFoto(
        KXFoto(KXExifPhotos::writeJpeg(folder.filePath("ohne-ort.jpg"), QSize(60, 40))));
    editor->selectAreas({area});
    const KXPhotoFunPosition dropped(left, QPointF(300, 400));
    // Worked out before the pinning, with the centre anchor, while the map still has the section
    // the drop was made on.
    const KXGeoPosition expected = map->geoPositionAt(dropped, KXRelativePinAnchorPoint::center());

    // Building the menu is enough to note the drop's place; it is never shown. It stays alive
    // during the pinning, because the place must not outlive it.
    std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createMenuForDragDrop(nullptr, map, dropped));
    pinning->addPinsForFotos();

    const QList<KXAreaAssociation> followers = map->findFollowerInformation();
    ASSERT_EQ(followers.size(), 1);
    EXPECT_EQ(followers.first().linkedGeoPosition(), expected);
    // The place is used up by the first pin, so a later photo without a place cannot land there.
    EXPECT_FALSE(pinning->suggestedPinPosition().isValid());
}

TEST_F(MapPins, ADropMenuClosedWithoutPinningLeavesNoPlaceForALaterPin)
{
    const KXPhotoFunPosition dropped(left, QPointF(300, 400));
    std::unique_ptr<QMenu> menu(KXMenuFactory::instance()->createMenuForDragDrop(nullptr, map, dropped));
    // Destroys the menu with nothing chosen, and the noted place has to go with it.
    menu.reset();
    editor->selectAreas({placelessPhotoArea(right)});

    pinning->addPinsForFotos();

    const QList<KXAreaAssociation> followers = map->findFollowerInformation();
    ASSERT_EQ(followers.size(), 1);
    // With no place noted and none in the photo, the pin falls back to the map's own place.
    EXPECT_EQ(followers.first().linkedGeoPosition(), map->fallbackGeoPosition());
}

// ---------------------------------------------------------------- the target map

struct TargetCase {
    const char* name;
    // The areas of the shown double page in page order: T tile map, L legacy
    // map, B legacy map as page background, P photo.
    const char* areas;
    // An index into the string above, as is the target.
    int dropped; // the last drop's target, -1 none
    int target;  // -1 none
};

class MapPinsTarget : public MapPins, public ::testing::WithParamInterface<TargetCase>
{
};

// The name gives the order of preference that detectTargetArea must keep.
TEST_P(MapPinsTarget, DroppedTileMapThenPagesTileMapThenDroppedLegacyMapThenPagesLegacyMap)
{
    const TargetCase given = GetParam();
    // A new double page, so that the fixture's tile map cannot be found as a candidate.
    KXPage* page = showNewDoublePage()->pages().first();
    KXAreaAbstractList areas;
    // Wrapping the text in a QByteArray makes the loop stop before the terminating zero.
    for (const char kind : QByteArray(given.areas)) {
        const int type = kind == 'T'   ? KXAreaTypeTileMap
                         : kind == 'L' ? KXAreaTypeLegacyMap
                         : kind == 'B' ? KXAreaTypeLegacyMapBackground
                                       : KXAreaTypePhoto;
        // Areas are appended in the order of the string, so its indexes fit this list.
        areas << page->addArea(type);
    }
    if (given.dropped >= 0)
        editor->dragAndDropController()->registerLastDrop(areas.at(given.dropped), KXFotoList(),
                                                          KXPhotoFunPosition(page, QPointF(500, 500)));

    EXPECT_EQ(pinning->detectTargetArea(), given.target >= 0 ? areas.at(given.target) : nullptr);
}

// In "LLT" the legacy map 1 was dropped on, yet the page's tile map 2 wins. In "PL" the drop hit
// photo 0, which is no map, so the page's legacy map 1 is taken.
INSTANTIATE_TEST_SUITE_P(
    Candidates, MapPinsTarget,
    ::testing::Values(TargetCase{"DroppedTileMap", "TT", 1, 1}, TargetCase{"FirstTileMapOfThePage", "LTT", -1, 1},
                      TargetCase{"TileMapOfThePageBeforeDroppedLegacyMap", "LLT", 1, 2},
                      TargetCase{"DroppedLegacyMap", "PLL", 2, 2}, TargetCase{"FirstLegacyMapOfThePage", "PLL", -1, 1},
                      TargetCase{"LegacyMapAsBackground", "PB", -1, 1}, TargetCase{"DroppedOnAPhoto", "PL", 0, 1},
                      // The tile map of the other double page is not a candidate.
                      TargetCase{"NoMap", "P", 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- one photo, one pin

struct ShownCase {
    const char* name;
    enum Photo { None, Cologne, Munich, Placeless, PlacelessBesideALegacyMapWithoutSection } photo;
    // Matters only when the photo lies outside the section, as Munich does.
    int choice;
    bool dropped; // the photo was dropped on the tile map at Bonn
    int pins;
    int shown; // the action triggered afterwards, 0 none
    // Whether a prompt tells the user that the photo has no place of its own.
    bool explained;
};

class MapPinsShown : public MapPins, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(MapPinsShown, PinningOnePhotoTriggers1180ForAPhotoWithItsOwnPlaceElse1181)
{
    const ShownCase given = GetParam();
    switch (given.photo) {
    case ShownCase::Cologne:
        editor->selectAreas({photoArea("koeln.jpg", COLOGNE)});
        break;
    case ShownCase::Munich:
        editor->selectAreas({photoArea("muenchen.jpg", MUNICH)});
        break;
    case ShownCase::Placeless:
        editor->selectAreas({placelessPhotoArea(right)});
        break;
    // Moves to another double page, whose only map has no section; the fixture's tile map is then
    // out of reach and must get no pin.
    case ShownCase::PlacelessBesideALegacyMapWithoutSection: {
        const QList<KXPage*> pages = showNewDoublePage()->pages();
        legacyMap(pages.first(), KXGeoPositionRect());
        editor->selectAreas({placelessPhotoArea(pages.last())});
        break;
    }
    case ShownCase::None:
        break;
    }
    // Sets the suggested place directly, in place of a drop and its menu.
    if (given.dropped)
        pinning->setSuggestedPinPosition(BONN);
    answerFitting(given.choice);
    // The spies are made just before the call, so earlier triggers of these shared actions are not
    // counted.
    QSignalSpy ownPlace(KXActionRegistry::instance()->action(1180), &QAction::triggered);
    QSignalSpy noPlace(KXActionRegistry::instance()->action(1181), &QAction::triggered);
    // Clears what was recorded up to here, so that the prompts counted below come from
    // addPinForFoto alone.
    KXRequest::clearRecording();

    pinning->addPinForFoto();

    EXPECT_EQ(pins().size(), given.pins);
    EXPECT_EQ(ownPlace.count(), given.shown == 1180 ? 1 : 0);
    EXPECT_EQ(noPlace.count(), given.shown == 1181 ? 1 : 0);
    // Only a pin put at the map's stand-in for a photo without a place is explained.
    int explained = 0;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        explained += prompt.text.contains(QStringLiteral("keine Ortsangabe")) ? 1 : 0;
    EXPECT_EQ(explained, given.explained ? 1 : 0);
    // Only here is there a single pin whose place does not come from the photo, so its place is
    // compared: the drop's when there was one, else the map's fallback.
    if (given.photo == ShownCase::Placeless && given.pins == 1) {
        EXPECT_EQ(map->findFollowerInformation().first().linkedGeoPosition(),
                  given.dropped ? BONN : map->fallbackGeoPosition());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Photos, MapPinsShown,
    ::testing::Values(ShownCase{"OwnPlace", ShownCase::Cologne, 0, false, 1, 1180, false},
                      // Triggered whether or not a pin was made.
                      ShownCase{"OwnPlaceOutsideCancelled", ShownCase::Munich, 3, false, 0, 1180, false},
                      ShownCase{"NoPlaceAtTheMapsFallback", ShownCase::Placeless, 0, false, 1, 1181, true},
                      // The pin stands where the photo was dropped, not amid the map.
                      ShownCase{"NoPlaceAtTheDropsPlace", ShownCase::Placeless, 0, true, 1, 1181, false},
                      // A legacy map without a section knows no place: no pin, nothing to explain.
                      ShownCase{"NoPlaceOnAMapThatKnowsNoPlace", ShownCase::PlacelessBesideALegacyMapWithoutSection,
                                0, false, 0, 1181, false},
                      ShownCase{"NoPhoto", ShownCase::None, 0, false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- clipart dropped on a map

struct ClipartDropCase {
    const char* name;
    enum Target { TileMap, LegacyMap, LegacyMapAsBackground, LegacyMapWithoutSection, LegacyMapBesideATileMap } target;
    // Only an anchored clipart can become a pin; without an anchor the drop is not taken.
    bool anchored;
    // Also the number of undo steps expected, since a pin takes one step and a refused drop none.
    int pins;
};

class MapPinsClipartDrop : public MapPins, public ::testing::WithParamInterface<ClipartDropCase>
{
};

TEST_P(MapPinsClipartDrop, AnAnchoredClipartChosenAsPinMarksTheDropsPlaceInOneUndoStep)
{
    const ClipartDropCase given = GetParam();
    const QList<KXPage*> pages = showNewDoublePage()->pages();
    // Stays null unless the case puts a tile map on the first page.
    KXAreaOsm* tiles = nullptr;
    if (given.target == ClipartDropCase::TileMap || given.target == ClipartDropCase::LegacyMapBesideATileMap) {
        tiles = qobject_cast<KXAreaOsm*>(pages.first()->addArea(KXAreaTypeTileMap));
        tiles->setRect(QRectF(100, 100, 800, 800));
        tiles->setGeoPositionRect(SECTION);
    }
    // The target is the tile map only in the TileMap case; the others put a legacy map on the last
    // page and drop on that one.
    KXAreaAbstract* target = tiles;
    if (given.target != ClipartDropCase::TileMap)
        target = legacyMap(pages.last(),
                           given.target == ClipartDropCase::LegacyMapWithoutSection
                               ? KXGeoPositionRect()
                               : KXGeoPositionRect(KXGeoPosition(50.6, 7.9), KXGeoPosition(49.8, 8.9)),
                           given.target == ClipartDropCase::LegacyMapAsBackground ? KXAreaTypeLegacyMapBackground
                                                                                  : KXAreaTypeLegacyMap);
    const KXPhotoFunPosition dropped(target->page(), QPointF(300, 400));
    // Uses the top left anchor, not the centre as for photos. The dynamic_cast reaches the map
    // interface from the area pointer.
    const KXGeoPosition place =
        dynamic_cast<const KXGeoMap*>(target)->geoPositionAt(dropped, KXRelativePinAnchorPoint::topLeft());
    KXDecorationClipart clipart(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, given.anchored);
    // Chooses the pin entry in the dialog and cancels prompts of other kinds, so a further
    // question would not be agreed to.
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        return prompt.kind == KXPrompt::Dialog ? KXPromptAnswer::entered(QStringLiteral("Als Stecknadel auf die Karte"))
                                               : KXPromptAnswer::cancelled();
    });
    const int before = undoSteps();

    const bool taken = editor->dragAndDropController()->dropClipartOnMap(dropped, {&clipart});

    // The drop counts as taken for an anchored clipart even where no pin follows, as on the legacy
    // map without a section.
    EXPECT_EQ(taken, given.anchored);
    const QList<KXAreaAssociation> followers = target->findFollowerInformation();
    ASSERT_EQ(followers.size(), given.pins);
    EXPECT_EQ(undoSteps() - before, given.pins);
    // Where a tile map stands beside the target, it must not have drawn the pin to itself.
    if (tiles && tiles != target) {
        EXPECT_TRUE(tiles->findFollowerInformation().isEmpty());
    }
    // Nothing was added, so there is no follower to look at and no step to undo.
    if (given.pins == 0)
        return;
    EXPECT_EQ(followers.first().linkedGeoPosition(), place);
    product->undoController()->undo();
    EXPECT_TRUE(target->findFollowerInformation().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapPinsClipartDrop,
    ::testing::Values(ClipartDropCase{"OnATileMap", ClipartDropCase::TileMap, true, 1},
                      ClipartDropCase{"OnALegacyMap", ClipartDropCase::LegacyMap, true, 1},
                      ClipartDropCase{"OnALegacyMapAsBackground", ClipartDropCase::LegacyMapAsBackground, true, 1},
                      // The pin belongs to the map it was dropped on.
                      ClipartDropCase{"OnALegacyMapBesideATileMap", ClipartDropCase::LegacyMapBesideATileMap, true, 1},
                      // No place under the drop: nothing is added.
                      ClipartDropCase{"OnALegacyMapWithoutSection", ClipartDropCase::LegacyMapWithoutSection, true, 0},
                      ClipartDropCase{"WithoutAnchor", ClipartDropCase::TileMap, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- legacy maps

// The shown double page holds a legacy map of the Rhine-Main region on its
// left page and takes photos on its right page.
class LegacyMapPins : public MapPins
{
protected:
    void SetUp() override
    {
        // First the base fixture, since it makes the product and gives it to the editor; the new
        // double page then becomes the shown one.
        MapPins::SetUp();
        const QList<KXPage*> pages = showNewDoublePage()->pages();
        legacy = legacyMap(pages.first(), LEGACY_SECTION);
        photos = pages.last();
    }

    // The counterpart of pins(), which looks at the tile map of the other double page.
    KXAreaAbstractList legacyPins() const { return legacy->followingAreas().filterPins(true); }

    // From the Taunus to the Odenwald.
    const KXGeoPositionRect LEGACY_SECTION{KXGeoPosition(50.6, 7.9), KXGeoPosition(49.8, 8.9)};
    // These three lie within LEGACY_SECTION, from 49.8 to 50.6 north and 7.9 to 8.9 east. Cologne,
    // at 50.94 and 6.96, and Munich lie outside.
    const KXGeoPosition FRANKFURT{50.11, 8.68};
    const KXGeoPosition WIESBADEN{50.08, 8.24};
    const KXGeoPosition DARMSTADT{49.87, 8.65};
    KXAreaLocrMapAbstract* legacy = nullptr;
    KXPage* photos = nullptr;
};

namespace {

// Judges the new section by the old one: unchanged, grown around it, or fitted to the places so
// that a part of the old one is lost. For a kept section the places are not looked at, since some
// may well lie outside.
void expectSection(Section section, const KXGeoPositionRect& old, const KXGeoPositionRect& now,
                   const QList<KXGeoPosition>& places)
{
    // Two opposite corners are enough for a rectangle.
    const bool holdsOld = now.contains(old.northWest()) && now.contains(old.southEast());
    bool holdsPlaces = true;
    for (const KXGeoPosition& place : places)
        holdsPlaces = holdsPlaces && now.contains(place);
    switch (section) {
    case Section::Kept:
        EXPECT_EQ(now, old);
        break;
    case Section::Grown:
        EXPECT_TRUE(holdsOld && holdsPlaces);
        break;
    case Section::Fitted:
        EXPECT_TRUE(holdsPlaces);
        EXPECT_FALSE(holdsOld);
        break;
    }
}

}

class LegacyMapPinsFitting : public LegacyMapPins, public ::testing::WithParamInterface<FittingCase>
{
};

TEST_P(LegacyMapPinsFitting, PhotosOutsideTheSectionArePinnedWithTheNewSectionInOneUndoStep)
{
    const FittingCase expected = GetParam();
    editor->selectAreas({photoArea("frankfurt.jpg", FRANKFURT, photos), photoArea("wiesbaden.jpg", WIESBADEN, photos),
                         photoArea("muenchen.jpg", MUNICH, photos)});
    answerFitting(expected.choice);
    // Keeps the whole configuration, not just its bounds, so that the comparison after the undo
    // covers all of it.
    const KXLocrMapConfig old = legacy->mapConfig();
    const int before = undoSteps();

    pinning->addPinsForFotos();

    EXPECT_EQ(legacyPins().size(), expected.pins);
    expectSection(expected.section, old.boundingBox(), legacy->mapConfig().boundingBox(),
                  {FRANKFURT, WIESBADEN, MUNICH});
    // Pins and a new section share one step, and a cancelled question leaves none. It is an ASSERT
    // because the undoing below relies on this number.
    ASSERT_EQ(undoSteps() - before, expected.pins > 0 ? 1 : 0);
    undoAll(undoSteps() - before);
    EXPECT_TRUE(legacyPins().isEmpty());
    EXPECT_EQ(legacy->mapConfig(), old);
}

INSTANTIATE_TEST_SUITE_P(Choices, LegacyMapPinsFitting,
                         ::testing::Values(FittingCase{0, 2, Section::Kept}, FittingCase{1, 3, Section::Grown},
                                           FittingCase{2, 3, Section::Fitted}, FittingCase{3, 0, Section::Kept}));

struct TrackCase {
    const char* name;
    // Whether the track runs from Frankfurt out to Cologne or stays inside with Wiesbaden.
    bool leaving;
    int choice;
    Section section;
};

class LegacyMapTracks : public LegacyMapPins, public ::testing::WithParamInterface<TrackCase>
{
};

TEST_P(LegacyMapTracks, ATrackLeavingTheSectionAsksHowToFitItOnceTheTrackIsSet)
{
    const TrackCase given = GetParam();
    const QList<KXGeoPosition> points{FRANKFURT, given.leaving ? COLOGNE : WIESBADEN};
    const KXGPXTrackSelection selection(QList<KXGPXTrack>{KXGPXTrack(QStringLiteral("Rhein"), points)});
    answerFitting(given.choice);
    const KXLocrMapConfig old = legacy->mapConfig();
    const int before = undoSteps();

    pinning->setTracks(selection, legacy);

    // The track is set whatever the answer, even when the question is cancelled, because it is
    // asked only afterwards.
    EXPECT_EQ(legacy->trackSelection(), selection);
    const QList<KXPrompt> asked = KXPromptScript::promptsNamed(QStringLiteral("mapFittingSituation"));
    // A track inside the section must not raise the question at all.
    ASSERT_EQ(asked.size(), given.leaving ? 1 : 0);
    if (given.leaving) {
        EXPECT_EQ(asked.first().text, QStringLiteral("Eine Markierung liegt nicht vollständig im Kartenausschnitt."));
    }
    expectSection(given.section, old.boundingBox(), legacy->mapConfig().boundingBox(), points);
    // The tracks are one undo step; a new section is the next.
    const bool refitted = given.section != Section::Kept;
    // For example, the answer to grow gives 2 steps, track and section, while a cancelled question
    // leaves just the track's 1.
    ASSERT_EQ(undoSteps() - before, refitted ? 2 : 1);
    if (refitted) {
        // The first undo takes back the section alone; the track must still be there.
        product->undoController()->undo();
        EXPECT_EQ(legacy->mapConfig(), old);
        EXPECT_EQ(legacy->trackSelection(), selection);
    }
    product->undoController()->undo();
    EXPECT_FALSE(legacy->trackSelection().containsAnyMarking());
    EXPECT_EQ(legacy->mapConfig(), old);
}

// The first case carries code 2 but expects the old section: had the question been asked, the
// section would have been fitted.
INSTANTIATE_TEST_SUITE_P(
    Answers, LegacyMapTracks,
    ::testing::Values(TrackCase{"InsideAsksNothing", false, 2, Section::Kept},
                      TrackCase{"LeavingKept", true, 0, Section::Kept},
                      TrackCase{"LeavingGrown", true, 1, Section::Grown},
                      TrackCase{"LeavingFitted", true, 2, Section::Fitted},
                      TrackCase{"LeavingCancelled", true, 3, Section::Kept}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegacyMapPins, FittingTheActiveLegacyMapTakesAllItsPinsAndTracksAndKeepsItWithNothingToFit)
{
    // The fitting takes no map as an argument and works on the selected one.
    editor->selectAreas({legacy});
    const KXLocrMapConfig old = legacy->mapConfig();
    pinning->fitMapPositionToPointsOfInterest();
    // With neither pins nor tracks there is nothing to fit to, so the section stays as it is.
    EXPECT_EQ(legacy->mapConfig(), old);

    KXDecorationClipart clipart(KXDesignElementID(QStringLiteral("pin-rot")), 1.5, true);
    // Darmstadt is not on the track and lies south of its two points, so the fitted section shows
    // whether the pin was counted as well.
    pinning->createClipartPinAtGeoPosition(&clipart, legacy, DARMSTADT, false);
    const KXGPXTrack main(QStringLiteral("Main"), {FRANKFURT, WIESBADEN});
    pinning->setTracks(KXGPXTrackSelection(QList<KXGPXTrack>{main}), legacy);
    ASSERT_EQ(legacyPins().size(), 1);
    pinning->fitMapPositionToPointsOfInterest();

    const KXGeoPositionRect fitted = legacy->mapConfig().boundingBox();
    EXPECT_TRUE(fitted.contains(FRANKFURT) && fitted.contains(WIESBADEN) && fitted.contains(DARMSTADT));
    // The places span 50.11 - 49.87 = 0.24 degrees of latitude and 8.68 - 8.24 = 0.44 of
    // longitude, against 0.8 and 1.0 in the old section, so a fitted one is smaller in both
    // directions.
    EXPECT_LT(fitted.latitudeSpan(), old.boundingBox().latitudeSpan());
    EXPECT_LT(fitted.longitudeSpan(), old.boundingBox().longitudeSpan());
}
