/*
 * Checks how maps on an album page behave as the model changes: undoable commands, pins that
 * follow their map, saving and reading, and the conversion of a legacy map to a tile map. The
 * tests use the model, page and map of the shared fixture, change them through commands or macros,
 * and compare the result with the undo history. Table-driven tests keep functions in their cases
 * where a change needs the map, which exists only once a test runs. Changes made with plain
 * setters must stand between beginMacro() and endMacro() where a test wants to undo them as one
 * step.
 */
#include "KXMapFixture.h"

#include "KXDecorationRegistry.h"
#include "KXFotoAccess.h"
#include "KXLocrToOsmConverter.h"
#include "KXMacroResetMapPinPosition.h"
#include "KXMacroSetLocrMapConfig.h"
#include "KXMacroUpdateMapPinsZPosition.h"
#include "KXPhotoFunPosition.h"
#include "KXUndoCommandAreaSetLocrMapTrack.h"
#include "KXUndoCommandAreaSetOsmAreaTrack.h"
#include "KXUndoCommandAreaSetOsmCroppingOpacity.h"
#include "KXUndoCommandOsmGoto.h"
#include "KXUndoCommandSetOsmPaintScale.h"
#include "KXUndoCommandSetOsmStyle.h"
#include "KXUndoCommandSetOsmZoomDetail.h"

#include <QDomDocument>
#include <QLineF>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {
const KXGeoPosition cathedral(50.9413, 6.9583);
const KXGeoPosition harbour(50.93, 6.97);

KXGPXConfiguredTrackList aTrack()
{
    return KXGPXConfiguredTrackList(KXGPXConfiguredTrack(KXGPXTrack(QStringLiteral("Rhein"), {cathedral, harbour})));
}

// The whole state a tile map keeps, to compare before and after.
QString stateOf(const KXAreaOsm* map)
{
    QDomDocument document;
    QDomElement element = map->toElement(document, KXAreaFileContext());
    // Without the id the text holds only what the map contains, so a map and its copy read back
    // from a save can compare equal even if their ids differ.
    element.removeAttribute(QStringLiteral("areaid"));
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return text;
}
}

struct MapCommandCase
{
    const char* name;
    // Makes the command for the map handed in. The cases are built before any fixture exists, so
    // they cannot hold a map or a finished command.
    std::function<QUndoCommand*(KXAreaOsm*)> command;
};

class MapCommands : public MapFixture, public ::testing::WithParamInterface<MapCommandCase>
{
};

TEST_P(MapCommands, ChangeTheMapInOneStepAndUndoRestoresIt)
{
    const QString before = stateOf(map);
    KXMacroListOfCommands list(model.get());
    list.add(GetParam().command(map));
    list.execute();

    const QString after = stateOf(map);
    // Guards the checks below: a command that changed nothing would also pass the comparisons
    // after undo and redo.
    EXPECT_NE(after, before);
    EXPECT_EQ(undo()->steps(), 1);
    undo()->undo();
    EXPECT_EQ(stateOf(map), before);
    undo()->redo();
    EXPECT_EQ(stateOf(map), after);
}

// Each value here must differ from what the fixture's map starts with, else the test fails at its
// first check that the state changed.
INSTANTIATE_TEST_SUITE_P(
    EachCommand, MapCommands,
    ::testing::Values(
        MapCommandCase{"Goto",
                       [](KXAreaOsm* m) {
                           return new KXUndoCommandOsmGoto(
                               m, KXGeoPositionRect(KXGeoPosition(48.2, 11.4), KXGeoPosition(48.0, 11.7)), KXOsmZoomF(0.1));
                       }},
        MapCommandCase{"ZoomDetail", [](KXAreaOsm* m) { return new KXUndoCommandSetOsmZoomDetail(m, KXOsmZoomF(0.0)); }},
        MapCommandCase{"Style",
                       [](KXAreaOsm* m) {
                           return new KXUndoCommandSetOsmStyle(m, KXOsmMapStyle(QStringLiteral("topo")));
                       }},
        MapCommandCase{"PaintScale", [](KXAreaOsm* m) { return new KXUndoCommandSetOsmPaintScale(m, true); }},
        MapCommandCase{"CroppingOpacity",
                       [](KXAreaOsm* m) { return new KXUndoCommandAreaSetOsmCroppingOpacity(m, 200); }},
        MapCommandCase{"Tracks", [](KXAreaOsm* m) { return new KXUndoCommandAreaSetOsmAreaTrack(m, aTrack()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFixture, GotoShowsTheWholeRectangleWithTheZoomRoundedDownToTheStep)
{
    const KXGeoPositionRect munich(KXGeoPosition(48.2, 11.4), KXGeoPosition(48.0, 11.7));
    KXMacroListOfCommands list(model.get());
    list.add(new KXUndoCommandOsmGoto(map, munich, KXOsmZoomF(0.5)));
    list.execute();

    // Both corners visible means the whole rectangle fits. Rounding the zoom up instead of down
    // would enlarge the map and could push the corners out of view.
    EXPECT_TRUE(map->isGeoPositionVisible(munich.northWest()));
    EXPECT_TRUE(map->isGeoPositionVisible(munich.southEast()));
    EXPECT_FALSE(map->isGeoPositionVisible(cathedral));
    const double zoom = map->rawZoom();
    // With a step of 0.5, twice the zoom must be a whole number: 10.5 gives 21 and passes, while
    // 10.3 gives 20.6, which is 0.4 away from 21 and fails.
    EXPECT_NEAR(zoom * 2.0, std::round(zoom * 2.0), 1e-6);
}

TEST_F(MapFixture, GotoAnInvalidRectangleLeavesTheMapWhereItIs)
{
    const KXGeoPositionRect before = map->geoPositionRect();
    KXMacroListOfCommands list(model.get());
    // A default-constructed rectangle is the invalid one. The command is still executed, but the
    // section must stay as it was.
    list.add(new KXUndoCommandOsmGoto(map, KXGeoPositionRect(), KXOsmZoomF(0.1)));
    list.execute();
    EXPECT_EQ(map->geoPositionRect(), before);
}

TEST_F(MapFixture, LegacyTracksAndSectionChangeInOneStepEach)
{
    auto* legacy = page->addArea<KXAreaLocrMap>(KXAreaTypeLegacyMap);
    legacy->setRect(QRectF(1500, 200, 1000, 1000));
    const KXGPXTrackSelection tracks(aTrack());
    KXMacroListOfCommands list(model.get());
    list.add(new KXUndoCommandAreaSetLocrMapTrack(legacy, tracks));
    list.execute();
    const KXLocrMapConfig config(cologne(), QSizeF(100, 100), QStringLiteral("q=1"));
    // Runs on its own, outside the list above, so the history gets a second step. The two undos
    // below then take back the section first and the tracks after it.
    KXMacroSetLocrMapConfig(legacy, config).execute();

    EXPECT_EQ(legacy->trackSelection(), tracks);
    EXPECT_EQ(legacy->mapConfig(), config);
    EXPECT_EQ(undo()->steps(), 2);
    undo()->undo();
    undo()->undo();
    EXPECT_EQ(legacy->trackSelection(), KXGPXTrackSelection());
    EXPECT_TRUE(legacy->mapConfig().isDefault());
}

// Where a new pin goes: the photo's own place, else the suggested
// position, else the centre of the map.
struct PinPlaceCase
{
    const char* name;
    bool geotagged;
    bool suggested;
    // An invalid position stands for the centre of the map, which is known only when the test has
    // its map; the test then asks the map for it.
    KXGeoPosition expected;
};

class PinPlaces : public MapFixture, public ::testing::WithParamInterface<PinPlaceCase>
{
};

TEST_P(PinPlaces, ArePhotoThenSuggestionThenMapCentre)
{
    // The case name gives each case its own photo, so the position set for the geotagged one
    // cannot turn up on the photo of another case.
    const KXFoto foto(QStringLiteral("/fotos/%1.jpg").arg(GetParam().name));
    if (GetParam().geotagged)
        KXFotoAccess::setGeoPosition(foto, cathedral);
    // The geotagged case passes the harbour as suggestion although its photo lies at the
    // cathedral; only so does it show that the photo's place wins.
    KXAreaClipart* pin = addPin(map, GetParam().suggested ? harbour : KXGeoPosition(), foto);

    ASSERT_NE(pin, nullptr);
    const KXGeoPosition expected = GetParam().expected.isValid() ? GetParam().expected : map->fallbackGeoPosition();
    EXPECT_EQ(pin->association().linkedGeoPosition(), expected);
    EXPECT_EQ(pin->foto(), foto);
    EXPECT_EQ(pin->leadingArea(), map);
    // The link is held from both ends: the pin knows its leading map, and the map lists the pin as
    // its only follower.
    EXPECT_EQ(map->followingAreas(), KXAreaAbstractList{pin});
    expectNear(pin->rect().center(), map->pagePointOf(expected));
    EXPECT_EQ(undo()->steps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, PinPlaces,
                         ::testing::Values(PinPlaceCase{"geotagged", true, true, cathedral},
                                           PinPlaceCase{"suggested", false, true, harbour},
                                           PinPlaceCase{"fallback", false, false, KXGeoPosition()}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new pin is 8 mm (80 page units) wide on the page, whatever it carries,
// and as high as its clipart's proportions make it.
struct PinSizeCase
{
    const char* name;
    double heightToWidth; // 0: the bundled pin
    // The width stays 80 and the height is 80 times the proportion: 1.5 gives 120. The bundled pin
    // comes out square, 80 by 80.
    QSizeF expected;
};

class PinSizes : public MapFixture, public ::testing::WithParamInterface<PinSizeCase>
{
};

TEST_P(PinSizes, AreEightMillimetresWide)
{
    KXDecorationClipart* clipart = KXMapPinDecorationConfiguration::defaultPin();
    if (GetParam().heightToWidth > 0) {
        const KXDesignElementID id(QStringLiteral("pin-size-%1").arg(GetParam().name));
        KXDecorationRegistry* registry = KXDecorationRegistry::instance();
        // The registry is shared by the whole process and can outlive a test, so the clipart may
        // already be there when the test is repeated in one run.
        if (!registry->clipart(id))
            registry->add(new KXDecorationClipart(id, GetParam().heightToWidth));
        clipart = registry->clipart(id);
    }
    // Kept as a named object because the created area is asked for after execute().
    KXMacroAddMapPin macro(map, KXFoto(QStringLiteral("/fotos/pinsize.jpg")),
                           KXMapPinDecorationConfiguration(model.get(), clipart), cathedral);
    ASSERT_TRUE(macro.execute());
    EXPECT_EQ(macro.createdArea()->rect().size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Each, PinSizes,
                         ::testing::Values(PinSizeCase{"photoPin", 0.0, QSizeF(80, 80)},
                                           PinSizeCase{"tallClipart", 1.5, QSizeF(80, 120)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes of the map that must carry its pins along.
struct MapChangeCase
{
    const char* name;
    std::function<void(KXAreaOsm*)> change;
};

class PinsFollow : public MapFixture, public ::testing::WithParamInterface<MapChangeCase>
{
};

TEST_P(PinsFollow, TheirMapAndBackOnUndo)
{
    KXAreaClipart* pin = addPin(map, cathedral);
    ASSERT_NE(pin, nullptr);
    const QPointF before = pin->rect().center();

    KXMacroListOfCommands list(model.get());
    // Gathers the map's change and the resulting moves of its pins into one step, so that the
    // single undo() below takes back both.
    list.beginMacro();
    GetParam().change(map);
    list.endMacro();

    // Makes sure the case moves the pin at all. Shifting the map by (300, 150), for example,
    // should carry it about 335 units, far more than the 1.0 asked for.
    EXPECT_GT(QLineF(pin->rect().center(), before).length(), 1.0);
    expectNear(pin->rect().center(), map->pagePointOf(cathedral));
    undo()->undo();
    expectNear(pin->rect().center(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EachChange, PinsFollow,
    ::testing::Values(
        MapChangeCase{"SectionMoves",
                      [](KXAreaOsm* m) {
                          // The new section still contains the cathedral (50.9413, 6.9583), so the
                          // pin keeps a place within the map.
                          m->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(51.1, 6.7), KXGeoPosition(50.9, 7.0)));
                      }},
        MapChangeCase{"MapMoves", [](KXAreaOsm* m) { m->setRect(m->rect().translated(300, 150)); }},
        MapChangeCase{"MapResized", [](KXAreaOsm* m) { m->setRect(QRectF(m->rect().topLeft(), QSizeF(1800, 700))); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFixture, AMovedPinGoesBackToItsPlaceOnReset)
{
    KXAreaClipart* pin = addPin(map, cathedral);
    ASSERT_NE(pin, nullptr);
    const QRectF placed = pin->rect();
    pin->applyGeometry(placed.translated(90, -40), 0);

    EXPECT_TRUE(KXMacroResetMapPinPosition(pin).execute());
    EXPECT_EQ(pin->rect(), placed);
    // A map is not a pin, so the macro has nothing to reset and reports false.
    EXPECT_FALSE(KXMacroResetMapPinPosition(map).execute());
}

TEST_F(MapFixture, MapStateAndPinsSurviveSavingAndFollowAfterReading)
{
    // These settings differ from one another in kind, so the state compared after reading covers
    // zoom, style, scale, tracks and cropping together.
    map->setZoomSelector(KXOsmZoom(0.0));
    map->setStyling(KXOsmMapStyle(QStringLiteral("topo"), 512));
    map->setPaintScale(true);
    map->setTrackSelection(KXGPXTrackSelection(aTrack(), 140));
    const KXFoto foto(QStringLiteral("/fotos/dom.jpg"));
    KXAreaClipart* pin = addPin(map, cathedral, foto);
    ASSERT_NE(pin, nullptr);

    // Owns everything read: the page, map and pin pointers below are valid only as long as this
    // model lives.
    const std::unique_ptr<KXModel> read = reloaded();
    KXPage* readPage = read->scenes().first()->pages().first();
    auto* readMap = readPage->areas().filter<KXAreaOsm>().value(0);
    auto* readPin = readPage->areas().filter<KXAreaClipart>().value(0);
    ASSERT_TRUE(readMap && readPin);
    EXPECT_EQ(stateOf(readMap), stateOf(map));
    EXPECT_EQ(readPin->leadingArea(), readMap);
    EXPECT_EQ(readPin->association(), pin->association());
    EXPECT_EQ(readPin->foto(), foto);

    // Equal associations show only that the link was stored. Moving the section of the read map
    // shows that the link also works again.
    readMap->setGeoPositionRect(KXGeoPositionRect(KXGeoPosition(51.1, 6.7), KXGeoPosition(50.9, 7.0)));
    expectNear(readPin->rect().center(), readMap->pagePointOf(cathedral));
}

TEST_F(MapFixture, APinReadInANewRunShowsTheBundledPin)
{
    KXAreaClipart* pin = addPin(map, cathedral, KXFoto(QStringLiteral("/fotos/dom.jpg")));
    ASSERT_NE(pin, nullptr);
    // Copied before the registry is deleted, so that the checks after reading do not depend on the
    // old clipart object.
    const KXDesignElementID pinClipart = pin->configuredClipart().designElementID();
    // A new run knows only the bundled cliparts until a pin is made.
    KXDecorationRegistry::deleteInstance();

    const std::unique_ptr<KXModel> read = reloaded();
    auto* readPin = read->scenes().first()->pages().first()->areas().filter<KXAreaClipart>().value(0);
    ASSERT_NE(readPin, nullptr);
    EXPECT_EQ(readPin->configuredClipart().designElementID(), pinClipart);
    // No pin is made after the registry was deleted, so reading the project itself must have led
    // to the bundled pin being registered again.
    EXPECT_NE(KXDecorationRegistry::instance()->clipart(pinClipart), nullptr);
}

TEST_F(MapFixture, AProjectWrittenWithoutAssociationsAndDetailLevelLoads)
{
    // An ordinary clipart without a map. It must not be counted as a pin when the project is read.
    auto* clipart = page->addArea<KXAreaClipart>(KXAreaTypeClipart);
    clipart->setRect(QRectF(10, 10, 50, 50));
    QDomDocument document = KXModelSaver::toDocument(*model);
    // Earlier files: the tile map's zoom as "zoom", no followers, no pinned photos.
    QDomNodeList sections = document.elementsByTagName(QStringLiteral("osm"));
    for (int i = 0; i < sections.size(); ++i) {
        QDomElement osm = sections.at(i).toElement();
        osm.removeAttribute(QStringLiteral("detail"));
        osm.setAttribute(QStringLiteral("zoom"), 12);
    }

    const std::unique_ptr<KXModel> read(KXModelLoadController::createModel(document.documentElement()));
    ASSERT_TRUE(read);
    KXPage* readPage = read->scenes().first()->pages().first();
    auto* readMap = readPage->areas().filter<KXAreaOsm>().value(0);
    ASSERT_NE(readMap, nullptr);
    EXPECT_EQ(readMap->geoPositionRect(), map->geoPositionRect());
    // The selector is expected to be 2.0, not the 12 written above: the old number is not taken
    // over as it stands.
    EXPECT_EQ(readMap->zoomSelector(), KXOsmZoom(2.0));
    EXPECT_TRUE(readMap->followingAreas().isEmpty());
    EXPECT_EQ(readPage->areas().filterPins(true).size(), 0);
}

TEST_F(MapFixture, ConvertingALegacyMapKeepsPlaceSectionTracksAndPinsInOneStep)
{
    auto* legacy = page->addArea<KXAreaLocrMap>(KXAreaTypeLegacyMap);
    legacy->setRect(QRectF(1500, 300, 1000, 800));
    legacy->setMapConfig(KXLocrMapConfig(cologne(), QSizeF(100, 80), QStringLiteral("q=1")));
    legacy->setTrackSelection(KXGPXTrackSelection(aTrack(), 90));
    // Puts the legacy map at the bottom of the stack, below the tile map, so that the index check
    // below tells whether the converted map takes over its place.
    page->moveAreaToIndex(legacy, 0);
    KXAreaClipart* pin = addPin(legacy, cathedral);
    ASSERT_NE(pin, nullptr);
    const QPointF pinBefore = pin->rect().center();
    // Adding the pin has already made a step, so the conversion is counted from here and not from
    // zero.
    const int stepsBefore = undo()->steps();

    // The list also holds a tile map, which is no obstacle: the area returned is the one that
    // replaces the legacy map.
    KXAreaAbstract* converted = KXLocrToOsmConverter::convert(KXAreaAbstractList{legacy, map});

    auto* tiles = qobject_cast<KXAreaOsm*>(converted);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(undo()->steps(), stepsBefore + 1);
    EXPECT_EQ(tiles->rect(), QRectF(1500, 300, 1000, 800));
    EXPECT_EQ(page->indexOfArea(tiles), 0);
    EXPECT_EQ(tiles->geoPositionRect(), cologne());
    EXPECT_EQ(tiles->trackSelection(), KXGPXTrackSelection(aTrack(), 90));
    EXPECT_EQ(pin->leadingArea(), tiles);
    // The legacy map is off the page but not destroyed. Undo puts the same object back, which is
    // why the pointer may still be used below.
    EXPECT_EQ(legacy->page(), nullptr);
    expectNear(pin->rect().center(), tiles->pagePointOf(cathedral));

    undo()->undo();
    EXPECT_EQ(legacy->page(), page);
    EXPECT_EQ(pin->leadingArea(), legacy);
    expectNear(pin->rect().center(), pinBefore);
}

TEST_F(MapFixture, ConvertingAListWithoutLegacyMapsDoesNothing)
{
    EXPECT_EQ(KXLocrToOsmConverter::convert(KXAreaAbstractList{map}), nullptr);
    EXPECT_EQ(undo()->steps(), 0);
}

TEST_F(MapFixture, DeletingAMapTakesItsPinsAlongAndUndoBringsBothBack)
{
    KXAreaClipart* pin = addPin(map, cathedral);
    ASSERT_NE(pin, nullptr);
    KXMacroListOfCommands list(model.get());
    list.beginMacro();
    page->removeArea(map);
    list.endMacro();

    // Only the map was removed by name; the pin left the page because it follows it. Both objects
    // live on for the undo.
    EXPECT_EQ(pin->page(), nullptr);
    EXPECT_EQ(map->page(), nullptr);
    undo()->undo();
    EXPECT_EQ(pin->page(), page);
    EXPECT_EQ(pin->leadingArea(), map);
}

TEST_F(MapFixture, MapsBroughtToTheTopKeepTheirPinsAboveThem)
{
    KXAreaClipart* pin = addPin(map, cathedral);
    ASSERT_NE(pin, nullptr);
    // Lies above the map and its pin. Without it both would already be on top and the macro would
    // have nothing to prove.
    page->addArea(KXAreaTypePhoto);

    KXMacroUpdateMapPinsZPosition(page).execute();

    // The last index is the topmost: with three areas the photo sinks to 0, the map comes to 1 and
    // its pin to 2.
    EXPECT_EQ(page->indexOfArea(map), page->areas().size() - 2);
    EXPECT_EQ(page->indexOfArea(pin), page->areas().size() - 1);
}

TEST_F(MapFixture, APinAtItsPlaceMarksExactlyItsPositionAndAMovedOneWhereItLies)
{
    KXAreaClipart* pin = addPin(map, cathedral);
    ASSERT_NE(pin, nullptr);
    const KXRelativePinAnchorPoint center = KXRelativePinAnchorPoint::center();
    // An unmoved pin must give back the very position it was linked to, so this compares for
    // equality, with no tolerance for a conversion to page points and back.
    EXPECT_EQ(map->geoPositionAt(KXPhotoFunPosition(page, pin->rect(), 0), center), cathedral);

    pin->applyGeometry(pin->rect().translated(200, 0), 0);
    const KXGeoPosition moved = map->geoPositionAt(KXPhotoFunPosition(page, pin->rect(), 0), center);
    // The pin moved only to the right, so the latitude stays, within rounding, while the longitude
    // must grow eastwards by more than 0.01 degrees.
    EXPECT_NEAR(moved.latitude(), cathedral.latitude(), 1e-6);
    EXPECT_GT(moved.longitude(), cathedral.longitude() + 0.01);
}
