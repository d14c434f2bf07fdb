/*
 * Puts pins for photos and cliparts on map areas, creates maps for single photos and moves map
 * sections so that pins and tracks fit. The bulk entry points choose the map with
 * detectTargetArea(), leave out photos already pinned there and pass the rest to addPins(), which
 * may first ask about the section. Tile maps are moved by osmGoto(), legacy maps by giving them a
 * new KXLocrMapConfig. Changes run as commands or macros, bracketed where several belong to one
 * user step. mySuggestedPinPosition carries the place of a drop from one call to the next and is
 * cleared in addPins().
 */
#include "KXMapPointsOfInterestController.h"

#include "KXActionRegistry.h"
#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXAreaAssociation.h"
#include "KXAreaClipart.h"
#include "KXAreaCreationController.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXDragAndDropController.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXFotoAccess.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXGPXTrackElement.h"
#include "KXGPXTrackSelection.h"
#include "KXGeoMap.h"
#include "KXLogger.h"
#include "KXMacroAddMapPin.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroResetMapPinPosition.h"
#include "KXMacroSetLocrMapConfig.h"
#include "KXMapFittingSituation.h"
#include "KXMapPinDecorationConfiguration.h"
#include "KXOsmZoomF.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPosition.h"
#include "KXRelativePinAnchorPoint.h"
#include "KXRequestModel.h"
#include "KXScene.h"
#include "KXUndoCommandAreaSetLocrMapTrack.h"
#include "KXUndoCommandAreaSetOsmAreaTrack.h"
#include "KXUndoCommandOsmGoto.h"
#include "KXUndoCommandPageRemoveArea.h"

#include <QAction>

namespace {

// Photos, their double-page backgrounds and the photo areas of videos.
const int PINNABLE_AREAS = KXAreaTypePhoto | KXAreaTypePhotoBackground | KXAreaTypeQRCode;
const int LEGACY_MAPS = KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground;
// A new map keeps this distance to the page's edges.
const qreal NEW_MAP_MARGIN = 200;
// The first number is an answer, compared with what the user chose; the next two select which
// question KXMapFittingSituation asks. They are not one series.
const int FITTING_CANCEL = 3;
const int FITTING_PHOTOS_OUTSIDE = 1;
const int FITTING_TRACK_LEAVES = 2;
// The actions that tell where the pin of a photo went.
const int PIN_AT_PHOTOS_POSITION = 1180;
const int PIN_WITHOUT_PHOTOS_POSITION = 1181;

KXPhotoFunController* editor()
{
    return KXPhotoFunController::instance();
}

KXPhotoFunPosition positionOf(const KXAreaAbstract* area)
{
    return KXPhotoFunPosition(area->page(), area->rect(), area->angle());
}

// An invalid photo gives a default position, so callers test the position and need not test the
// photo first.
KXGeoPosition ownGeoPosition(const KXFoto& photo)
{
    return photo.isValid() ? KXFotoAccess::geoPosition(photo, 4, true) : KXGeoPosition();
}

// A pin's place, read back from its position on the page, carries the
// rounding of the map projection: closer than about a centimetre is the
// same place.
bool samePlace(const KXGeoPosition& first, const KXGeoPosition& second)
{
    // In degrees. A degree of latitude is about 111 km, so 1e-7 is roughly 1.1 cm: latitudes
    // 52.00000000 and 52.00000005 match, 52.00000000 and 52.00000020 do not.
    const double tolerance = 1e-7;
    return first.isValid() == second.isValid() && qAbs(first.latitude() - second.latitude()) < tolerance
        && qAbs(first.longitude() - second.longitude()) < tolerance;
}

// Enlarging (1) or fitting (2) the section; any other answer leaves it.
bool fitsSection(int choice)
{
    return choice == 1 || choice == 2;
}

}

// The position holds for all photos of the next addPins() that gets as far as building pins, and
// is cleared there. addPinForFoto() also reads it to decide whether its message fits.
void KXMapPointsOfInterestController::setSuggestedPinPosition(const KXGeoPosition& position)
{
    mySuggestedPinPosition = position;
}

// ------------------------------------------------------------ finding things

KXAreaAbstract* KXMapPointsOfInterestController::detectTargetArea() const
{
    // Order of preference: the tile map dropped on, the scene's first tile map, the legacy map
    // dropped on, the scene's first legacy map. A tile map on the scene thus wins even when the
    // drop hit a legacy map. Callers have to expect null when there is no map.
    KXDragAndDropController* drops = editor()->dragAndDropController();
    KXAreaAbstract* dropped = drops ? drops->lastTargetArea() : nullptr;
    if (dropped && dropped->isOfType(KXAreaTypeTileMap))
        return dropped;
    const KXScene* scene = editor()->currentScene();
    const KXAreaAbstractList areas = scene ? scene->areas() : KXAreaAbstractList();
    if (KXAreaAbstract* tiles = areas.filter(KXAreaTypeTileMap).value(0))
        return tiles;
    if (dropped && dropped->isOfType(LEGACY_MAPS))
        return dropped;
    return areas.filter(LEGACY_MAPS).value(0);
}

// A selected photo with a position of its own goes before the active area. The active photo area
// is returned even if it has no position or no photo in it, so callers check the photo themselves.
KXAreaAbstract* KXMapPointsOfInterestController::currentFotoArea() const
{
    for (KXAreaAbstract* area : editor()->selectedAreas().filter(KXAreaTypePhoto)) {
        if (area->foto().isValid() && KXFotoAccess::isGeoTagged(area->foto(), 4))
            return area;
    }
    KXAreaAbstract* active = editor()->activeArea();
    return active && active->isOfType(KXAreaTypePhoto) ? active : nullptr;
}

KXFotoList KXMapPointsOfInterestController::selectedFotosOnScene() const
{
    return editor()->selectedAreas().fotos();
}

KXFotoList KXMapPointsOfInterestController::droppedFotoList() const
{
    KXDragAndDropController* drops = editor()->dragAndDropController();
    return drops ? drops->lastFotoList() : KXFotoList();
}

KXMapPinDecorationConfiguration KXMapPointsOfInterestController::pinDecorationConfiguration() const
{
    return KXMapPinDecorationConfiguration(editor()->model());
}

// Collects the whole family of each follower's photo, not just that photo.
// removeAllreadyFollowing() therefore also leaves out a photo when a relative of it already has a
// pin on the map.
KXFotoList KXMapPointsOfInterestController::fotosInFollowers(KXAreaAbstract* map) const
{
    KXFotoList result;
    if (!map)
        return result;
    KXFotoParentChildRelationshipRegistry* relations = KXFotoParentChildRelationshipRegistry::instance();
    for (const KXAreaAbstract* follower : map->followingAreas()) {
        if (follower && follower->foto().isValid())
            result << relations->family(follower->foto(), KXFotoRelationshipRoot, editor()->currentSafeContainer());
    }
    return result;
}

// Keeps the order of the given photos. With a null map nothing counts as pinned and the list comes
// back unchanged.
KXFotoList KXMapPointsOfInterestController::removeAllreadyFollowing(KXAreaAbstract* map, const KXFotoList& photos) const
{
    const KXFotoList pinned = fotosInFollowers(map);
    KXFotoList result;
    for (const KXFoto& photo : photos) {
        if (!pinned.contains(photo))
            result << photo;
    }
    return result;
}

KXFotoList KXMapPointsOfInterestController::filterOnlyVisible(KXAreaAbstract* map, const KXFotoList& photos) const
{
    // A null map or one that is no KXGeoMap gives a null pointer here and so an empty result:
    // nothing counts as visible on it.
    const KXGeoMap* geo = dynamic_cast<const KXGeoMap*>(map);
    KXFotoList result;
    if (!geo)
        return result;
    for (const KXFoto& photo : photos) {
        // A photo without a position is judged by the map's fallback position, the place where the
        // map puts such photos.
        KXGeoPosition position = ownGeoPosition(photo);
        if (!position.isValid())
            position = geo->fallbackGeoPosition();
        if (geo->isGeoPositionVisible(position))
            result << photo;
    }
    return result;
}

// ---------------------------------------------------------------- sections

KXGeoPositionRect KXMapPointsOfInterestController::pinAndTrackRect(KXAreaAbstract* map, const KXFotoList& photos) const
{
    // Joins three sources: the positions of the given photos, the places of the pins already on
    // the map, and its tracks. Photos without a position add nothing. The map may be null, and
    // callers must check the result, since there may be nothing to enclose.
    QList<KXGeoPosition> positions;
    for (const KXFoto& photo : photos) {
        const KXGeoPosition position = ownGeoPosition(photo);
        if (position.isValid())
            positions << position;
    }
    if (map) {
        // Pins already on the map count too; a section fitted to the new photos alone could push
        // them out of view.
        for (const auto& follower : map->findFollowerInformation())
            positions << follower.linkedGeoPosition();
    }
    // Pins and tracks are padded separately, by 20 and 10, before the two boxes are joined, so the
    // outer edge depends on which of them reaches further.
    const KXGeoPositionRect pins = KXGeoPositionRect::boundingBox(positions).withPadding(20.0);
    const KXGeoMap* geo = dynamic_cast<const KXGeoMap*>(map);
    const KXGeoPositionRect tracks =
        geo ? KXGPXTrackElement::boundingBox(geo->trackSelection()).withPadding(10.0) : KXGeoPositionRect();
    return pins.enlargedTo(tracks);
}

// Only computes; the caller applies the result with KXMacroSetLocrMapConfig. Anything but a legacy
// map gives a default configuration, and without a usable box the present one comes back
// unchanged. Choice 1 has its lowest bit set and expands the old section, choice 2 has not and
// replaces it.
KXLocrMapConfig KXMapPointsOfInterestController::resizedMapConfig(KXAreaAbstract* map, const KXFotoList& photos,
                                                                  int choice) const
{
    auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(map);
    if (!legacy)
        return KXLocrMapConfig();
    KXLocrMapConfig config = legacy->mapConfig();
    const KXGeoPositionRect rect = pinAndTrackRect(map, photos);
    if (!rect.isValid() || rect.isDefault())
        return config;
    // Odd choices keep the old section inside the new one.
    if (choice & 1)
        config.expandTo(rect, 0.0);
    else
        config.setBoundingBox(rect);
    return config;
}

// Does nothing for an area that is no tile map or for an invalid box, so callers may pass both
// unchecked. The move is executed at once, not queued with other commands.
void KXMapPointsOfInterestController::osmGoto(KXAreaAbstract* map, const KXGeoPositionRect& rect) const
{
    auto* tiles = qobject_cast<KXAreaOsm*>(map);
    if (!tiles || !rect.isValid())
        return;
    KXMacroListOfCommands commands(tiles->model());
    commands.add(new KXUndoCommandOsmGoto(tiles, rect, KXOsmZoomF(0.1), nullptr));
    commands.execute();
}

// --------------------------------------------------------------- new maps

KXAreaAbstract* KXMapPointsOfInterestController::createMapArea(const KXGPXTrackSelection& tracks, const KXFoto& photo,
                                                               const KXPhotoFunPosition& position) const
{
    // Building the map and moving it are separate steps. Callers that want one undo step open a
    // macro around this call, as addMapWithPinForFoto() does. If no valid box results, osmGoto()
    // leaves the map with the section it was built with.
    KXGeoPositionRect rect = KXGPXTrackElement::boundingBox(tracks);
    const KXGeoPosition own = ownGeoPosition(photo);
    if (own.isValid())
        rect = rect.enlargedTo(own);
    KXAreaAbstract* map = editor()->areaCreationController()->buildOsmMap(position, nullptr);
    if (map)
        osmGoto(map, rect);
    return map;
}

KXPhotoFunPosition KXMapPointsOfInterestController::positionOfNewMapArea() const
{
    const KXScene* scene = editor()->currentScene();
    const QList<KXPage*> pages = scene ? scene->pages() : QList<KXPage*>();
    if (pages.isEmpty())
        return KXPhotoFunPosition();
    // The first empty photo area in page order gives the new map its place, size and angle. Only
    // the exact type KXAreaTypePhoto counts, so an empty photo background is passed over.
    for (KXPage* page : pages) {
        for (KXAreaAbstract* area : page->areas()) {
            if (area->areaType() == KXAreaTypePhoto && !area->hasContent())
                return positionOf(area);
        }
    }
    // A first page of type 16 takes no map.
    KXPage* page = pages.first()->pageType() == 16 ? pages.last() : pages.first();
    // A page of 2000 by 1500 gives a rectangle at (200, 200) that is 1600 wide and 1100 high.
    const QRectF whole(QPointF(0, 0), page->size());
    return KXPhotoFunPosition(page, whole.adjusted(NEW_MAP_MARGIN, NEW_MAP_MARGIN, -NEW_MAP_MARGIN, -NEW_MAP_MARGIN), 0);
}

// ------------------------------------------------------------------- pins

int KXMapPointsOfInterestController::addPins(KXAreaAbstract* map, const KXFotoList& photos,
                                             const KXMapPinDecorationConfiguration& config) const
{
    // Returns how many more pins the map has afterwards, 0 without a map or after a cancelled
    // question. The user is asked only when some photos lie outside the section. With five photos
    // of which three are visible, answers 1 and 2 pin all five after changing the section, while
    // any other answer except cancel pins the three.
    if (!map)
        return 0;
    KXMacroListOfCommands commands(map->model());
    const KXFotoList visible = filterOnlyVisible(map, photos);
    KXFotoList pinned = visible;
    if (visible != photos) {
        const int choice = KXMapFittingSituation(FITTING_PHOTOS_OUTSIDE).askTheUser().code();
        if (choice == FITTING_CANCEL)
            return 0;
        if (fitsSection(choice)) {
            pinned = photos;
            if (qobject_cast<KXAreaLocrMapAbstract*>(map)) {
                // Queued ahead of the pins in the same command list: the section is changed first,
                // and both belong to one step.
                const KXLocrMapConfig resized = resizedMapConfig(map, photos, choice);
                if (!resized.isDefault())
                    commands.adopt(new KXMacroSetLocrMapConfig(qobject_cast<KXAreaLocrMapAbstract*>(map), resized));
            } else if (auto* tiles = qobject_cast<KXAreaOsm*>(map)) {
                KXGeoPositionRect rect = pinAndTrackRect(map, photos);
                // Answer 1 takes in the section now shown, so nothing visible drops out. Answer 2
                // goes to the pins and tracks alone.
                if (choice & 1)
                    rect = rect.enlargedTo(tiles->geoPositionRect());
                // Its own undo step, so that the pins land on the moved map.
                osmGoto(map, rect);
            }
        }
    }
    for (const KXFoto& photo : pinned)
        commands.adopt(new KXMacroAddMapPin(map, photo, config, mySuggestedPinPosition));
    // The suggestion is used up here; left in place, it would also move the pins of a later call
    // that has nothing to do with this drop.
    mySuggestedPinPosition = KXGeoPosition();
    // Pins are counted on the map before and after, because a queued pin may not come into being.
    // addPinForFoto() relies on this count for its message.
    const int before = map->followingAreas().filterPins(true).size();
    commands.execute();
    return map->followingAreas().filterPins(true).size() - before;
}

// Works on the selected photos and falls back to the last dropped ones only when nothing is
// selected. All checks come before the first change, so a missing map or an invalid decoration
// leaves the model as it was.
void KXMapPointsOfInterestController::addPinsForFotos()
{
    KXFotoList photos = selectedFotosOnScene();
    if (photos.isEmpty())
        photos = droppedFotoList();
    const KXFotoList located = photos.filterGeoReferenced();
    KXFotoList candidates = located;
    // Without any position the first photo still gets a pin at the map's
    // fallback position (or the suggested one).
    if (located.isEmpty() && !photos.isEmpty())
        candidates << photos.first();
    KXAreaAbstract* map = detectTargetArea();
    const KXMapPinDecorationConfiguration config = pinDecorationConfiguration();
    if (!map || !config.isValid() || candidates.isEmpty())
        return;
    const KXFotoList remaining = removeAllreadyFollowing(map, candidates);
    if (!remaining.isEmpty())
        addPins(map, remaining, config);
    // Compares with the located photos only. With five located photos of which two were already
    // pinned, three remain and the warning speaks of two. When just the first photo without a
    // position was taken, located is empty and no warning appears.
    warnNotTakenFotos(located, remaining);
}

void KXMapPointsOfInterestController::addPins2LocrMapByScene()
{
    KXAreaAbstract* map = detectTargetArea();
    const KXMapPinDecorationConfiguration config = pinDecorationConfiguration();
    const KXScene* scene = editor()->currentScene();
    if (!map || !config.isValid() || !scene)
        return;
    // filterPins(false) leaves out areas that are pins themselves; otherwise the photos shown in
    // pins would be collected as photos of the scene. Unlike in addPinsForFotos(), photos without
    // a position stay in the list.
    const KXFotoList photos = scene->areas().filter(PINNABLE_AREAS, 2, true).filterPins(false).fotos();
    const KXFotoList remaining = removeAllreadyFollowing(map, photos);
    // An empty list may be passed: visible and given photos are then equal, so no question is
    // asked and no pin is added.
    addPins(map, remaining, config);
    warnNotTakenFotos(photos, remaining);
}

// The two handlers only write a log entry. The actions are emitted from addPinForFoto(), depending
// on whether the photo has a position of its own.
KXMapPointsOfInterestController::KXMapPointsOfInterestController()
{
    setObjectName(QStringLiteral("KXMapPointsOfInterestController"));
    KXActionRegistry* actions = KXActionRegistry::instance();
    connect(actions->action(PIN_AT_PHOTOS_POSITION), &QAction::triggered, this,
            &KXMapPointsOfInterestController::onPinAtPhotosPosition);
    connect(actions->action(PIN_WITHOUT_PHOTOS_POSITION), &QAction::triggered, this,
            &KXMapPointsOfInterestController::onPinWithoutPhotosPosition);
}

void KXMapPointsOfInterestController::onPinAtPhotosPosition()
{
    KXLogger::instance()->logOSM(QStringLiteral("ACTION:addPinForFoto VALUE:photoPosition"));
}

void KXMapPointsOfInterestController::onPinWithoutPhotosPosition()
{
    KXLogger::instance()->logOSM(QStringLiteral("ACTION:addPinForFoto VALUE:fallbackPosition"));
}

// Pins one photo: that of currentFotoArea() or, without such an area, the first one dropped.
// Photos already pinned are not filtered out here, unlike in the bulk methods.
void KXMapPointsOfInterestController::addPinForFoto()
{
    const KXAreaAbstract* area = currentFotoArea();
    const KXFoto photo = area ? area->foto() : droppedFotoList().value(0);
    KXAreaAbstract* map = detectTargetArea();
    const KXGeoMap* geo = dynamic_cast<const KXGeoMap*>(map);
    if (!geo || !photo.isValid())
        return;
    const KXGeoPosition own = ownGeoPosition(photo);
    // Serves only as a check that there is some place for the pin. It is not handed on: addPins()
    // passes the photo, the map and any suggested position to the pin macro.
    const KXGeoPosition position = own.isValid() ? own : geo->fallbackGeoPosition();
    const KXMapPinDecorationConfiguration config = pinDecorationConfiguration();
    // Has to be read before addPins(), which clears the suggestion. Read afterwards, a pin put at
    // the place of a drop would look like one at the fallback position.
    const bool atTheDrop = mySuggestedPinPosition.isValid();
    int put = 0;
    if (position.isValid() && config.isValid())
        put = addPins(map, KXFotoList{photo}, config);
    QAction* shown =
        KXActionRegistry::instance()->action(own.isValid() ? PIN_AT_PHOTOS_POSITION : PIN_WITHOUT_PHOTOS_POSITION);
    // The signal is emitted directly instead of calling trigger(), which would toggle a checkable
    // action.
    if (shown)
        emit shown->triggered(shown->isChecked());
    // A photo without a place of its own is pinned where the map puts such
    // photos, which the user would not guess from the photo. The message
    // speaks of that pin: where none was put (a map that knows no place, a
    // pin that cannot be drawn, a cancelled question) or the pin went to
    // the place of the drop, it would describe a pin that is not there.
    if (put > 0 && !own.isValid() && !atTheDrop)
        KXRequestModel::instance()->informPinWithoutPhotosPosition();
}

void KXMapPointsOfInterestController::addMapWithPinForFoto()
{
    KXAreaAbstract* area = currentFotoArea();
    if (!area || !area->model())
        return;
    const KXFoto photo = area->foto();
    KXMacro bracket(area->model());
    // Building the map, moving it and adding the pin become one step. There must be no return
    // between here and endMacro(), or the macro would stay open. With an invalid decoration the
    // new map remains without a pin.
    bracket.beginMacro();
    KXAreaAbstract* map = createMapArea(KXGPXTrackSelection(), photo, positionOfNewMapArea());
    const KXMapPinDecorationConfiguration config = pinDecorationConfiguration();
    if (map && config.isValid())
        KXMacroAddMapPin(map, photo, config, KXGeoPosition()).execute();
    bracket.endMacro();
}

void KXMapPointsOfInterestController::convertFotoToMapWithPin()
{
    KXAreaAbstract* area = currentFotoArea();
    if (!area || !area->model())
        return;
    // Copied before the area is removed, since the pin on the new map still needs the photo.
    const KXFoto photo = area->foto();
    KXMacro bracket(area->model());
    bracket.beginMacro();
    // The map is built over the photo area while that still exists, because positionOf() reads
    // page, rectangle and angle from it. The photo area is removed only once there is a map and a
    // valid decoration; otherwise the photo stays on the page.
    KXAreaAbstract* map = createMapArea(KXGPXTrackSelection(), photo, positionOf(area));
    const KXMapPinDecorationConfiguration config = pinDecorationConfiguration();
    if (map && config.isValid()) {
        KXMacroListOfCommands commands(area->model());
        commands.add(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{area}));
        commands.adopt(new KXMacroAddMapPin(map, photo, config, KXGeoPosition()));
        commands.execute();
    }
    bracket.endMacro();
}

void KXMapPointsOfInterestController::resetPinPosition()
{
    const KXAreaAbstractList selected = editor()->selectedAreas();
    if (!selected.isEmpty())
        KXMacroResetMapPinPosition(selected.first()).execute();
}

// ---------------------------------------------------------- clipart pins

void KXMapPointsOfInterestController::addClipartPinFromLastDropPosition()
{
    KXDragAndDropController* drops = editor()->dragAndDropController();
    // The place under the drop point is that of the map the clipart was
    // dropped on, even when a tile map shares the double page.
    KXAreaAbstract* droppedOn = drops ? drops->lastTargetArea() : nullptr;
    KXAreaAbstract* map = dynamic_cast<const KXGeoMap*>(droppedOn) ? droppedOn : detectTargetArea();
    const KXGeoMap* geo = dynamic_cast<const KXGeoMap*>(map);
    if (!drops || !geo)
        return;
    const KXGeoPosition dropped =
        geo->geoPositionAt(drops->lastDropPosition(), KXRelativePinAnchorPoint::topLeft());
    // The last argument keeps a tile map's section as it is. If no valid place results,
    // createClipartPinAtGeoPosition() returns without a change.
    createClipartPinAtGeoPosition(drops->lastClipart(), map, geo->adjustClipartDropPosition(dropped), false);
}

// With flag set, a tile map is first grown to show the position. Removing colliding pins, growing
// the map and adding the new pin share one macro. If the collision question is cancelled, the
// macro is closed without any change in it.
void KXMapPointsOfInterestController::createClipartPinAtGeoPosition(KXDecorationClipart* clipart, KXAreaAbstract* map,
                                                                    const KXGeoPosition& position, bool flag)
{
    if (!clipart || !map || !map->model() || !position.isValid())
        return;
    KXMacro bracket(map->model());
    bracket.beginMacro();
    if (resolvePinCollision(map, position)) {
        if (auto* tiles = qobject_cast<KXAreaOsm*>(map); tiles && flag) {
            const KXGeoPositionRect shown = tiles->geoPositionRect();
            const KXGeoPositionRect grown = shown.enlargedTo(position);
            // A position already inside the section leaves the box as it is, and the map is not
            // moved needlessly.
            if (grown != shown)
                osmGoto(map, grown);
        }
        KXMacroListOfCommands commands(map->model());
        commands.adopt(new KXMacroAddMapPin(map, KXFoto(), KXMapPinDecorationConfiguration(map->model(), clipart),
                                            position));
        commands.execute();
    }
    bracket.endMacro();
}

// Returns false only if the user cancels. True means that the new pin may be placed: nothing
// collides, the old pins were removed, or the user wants to keep them as well.
bool KXMapPointsOfInterestController::resolvePinCollision(KXAreaAbstract* map, const KXGeoPosition& position)
{
    const KXGeoMap* geo = dynamic_cast<const KXGeoMap*>(map);
    if (!geo)
        return true;
    const KXAreaAbstractList pins = map->followingAreas().filterPins(true);
    KXAreaAbstractList colliding;
    for (const KXAreaAssociation& follower : map->findFollowerInformation()) {
        KXAreaAbstract* pin = follower.follower();
        // The place is worked out from where the pin's anchor sits on the page now, not from its
        // linked position. The follower list is matched against pins because other areas may
        // follow a map too.
        if (pin && pins.contains(pin) && samePlace(geo->geoPositionAt(positionOf(pin), follower.anchor()), position))
            colliding << pin;
    }
    if (colliding.isEmpty())
        return true;
    KXExclusiveChoiceDialog dialog(tr("Markierung"), tr("Auf dieser Position liegt bereits eine Markierung"),
                                   tr("Was möchten Sie tun?"), 2, QString(), QPixmap(), nullptr);
    if (colliding.size() == 1)
        dialog.addChoice(tr("Vorhandene Markierung entfernen"),
                         tr("Die neue Markierung ersetzt die vorhandene Markierung."), 1);
    else
        dialog.addChoice(tr("Die %1 vorhandenen Markierungen entfernen").arg(colliding.size()),
                         tr("Die neue Markierung ersetzt die vorhandenen Markierungen."), 1);
    dialog.addChoice(tr("Beide Markierungen behalten"), tr("Beide Markierungen liegen auf derselben Position."), 2);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    if (result.isCanceled())
        return false;
    if (result.value() == 1) {
        // Removes the pins at once. The caller has to hold a macro open, as
        // createClipartPinAtGeoPosition() does, if removal and new pin are to be undone together.
        KXMacroListOfCommands commands(map->model());
        commands.add(new KXUndoCommandPageRemoveArea(colliding));
        commands.execute();
    }
    return true;
}

void KXMapPointsOfInterestController::warnNotTakenFotos(const KXFotoList& all, const KXFotoList& taken) const
{
    if (all.size() > taken.size())
        KXRequestModel::instance()->warnSomeFotosWereNotAdded(all.size() - taken.size());
}

// ------------------------------------------------------------ map section

void KXMapPointsOfInterestController::fitMapPositionToPointsOfInterest()
{
    // No photos are passed, so the box covers just the existing pins and the tracks. Choice 2
    // makes a legacy map take that box without keeping its old section, which matches the plain
    // move of a tile map.
    KXLogger::instance()->logOSM(QStringLiteral("ACTION:fitMapToTrackOrPOS"));
    KXAreaAbstract* active = editor()->activeArea();
    if (qobject_cast<KXAreaOsm*>(active))
        osmGoto(active, pinAndTrackRect(active, KXFotoList()));
    else if (auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(active))
        KXMacroSetLocrMapConfig(legacy, resizedMapConfig(legacy, KXFotoList(), 2)).execute();
}

// ----------------------------------------------------------------- tracks

void KXMapPointsOfInterestController::setTracks(const KXGPXTrackSelection& selection, KXAreaLocrMapAbstract* map)
{
    if (!map)
        return;
    KXMacroListOfCommands commands(map->model());
    // The track is set before any question, because handleTrackLeavingMap() asks the map itself
    // whether its track leaves it. Cancelling that question keeps the new track and leaves the
    // section alone.
    commands.add(new KXUndoCommandAreaSetLocrMapTrack(map, selection, nullptr));
    commands.execute();
    handleTrackLeavingMap(map, selection);
}

// The question comes up only if the track leaves the map and the selection contains a marking.
// Answer 1 enlarges the section around track and pins, answer 2 fits it to them.
void KXMapPointsOfInterestController::handleTrackLeavingMap(KXAreaLocrMapAbstract* map,
                                                            const KXGPXTrackSelection& selection)
{
    if (!map || !map->trackLeavesMap() || !selection.containsAnyMarking())
        return;
    const int choice = KXMapFittingSituation(FITTING_TRACK_LEAVES).askTheUser().code();
    if (fitsSection(choice))
        KXMacroSetLocrMapConfig(map, resizedMapConfig(map, KXFotoList(), choice)).execute();
}

void KXMapPointsOfInterestController::setOsmTracks(const KXGPXTrackSelection& selection, KXAreaOsm* map)
{
    setOsmTracksQuietly(selection.tracks(), map, true);
}

// With follow false the tracks change and the section stays. With follow true the map may grow as
// well, and the macro makes both one undo step.
void KXMapPointsOfInterestController::setOsmTracksQuietly(const KXGPXConfiguredTrackList& tracks, KXAreaOsm* map,
                                                          bool follow)
{
    if (!map || !map->model())
        return;
    KXMacro bracket(map->model());
    bracket.beginMacro();
    KXMacroListOfCommands commands(map->model());
    commands.add(new KXUndoCommandAreaSetOsmAreaTrack(map, tracks, nullptr));
    // Must run before handleTrackLeavingOsmMap(), which reads the tracks back from the map to
    // compute the box.
    commands.execute();
    if (follow)
        handleTrackLeavingOsmMap(map);
    bracket.endMacro();
}

void KXMapPointsOfInterestController::handleTrackLeavingOsmMap(KXAreaOsm* map)
{
    // pinAndTrackRect() accepts a null map, so the check may follow it. The box includes the map's
    // pins, so the section grows to them as well as to the tracks.
    KXGeoPositionRect rect = pinAndTrackRect(map, KXFotoList());
    if (!map || !rect.isValid())
        return;
    // Tile maps only ever grow to their tracks: nothing to ask.
    osmGoto(map, rect.enlargedTo(map->geoPositionRect()));
}
