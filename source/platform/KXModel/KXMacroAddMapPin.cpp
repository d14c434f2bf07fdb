/*
 * Makes a clipart area on the map's page and ties it to the map by area ID and position. The
 * position is settled before the page is touched, so a pin that cannot be placed leaves no area
 * behind.
 */
#include "KXMacroAddMapPin.h"

#include "KXAreaClipart.h"
#include "KXAreaLocrMapAbstract.h"
#include "KXAreaOsm.h"
#include "KXFotoAccess.h"
#include "KXMapPinFollowing.h"
#include "KXPage.h"

KXMacroAddMapPin::KXMacroAddMapPin(KXAreaAbstract* map, const KXFoto& foto,
                                   const KXMapPinDecorationConfiguration& config, const KXGeoPosition& position)
    : KXMacroModel(map ? map->model() : nullptr), myMap(map), myFoto(foto), myConfig(config), myPosition(position)
{
}

KXGeoPosition KXMacroAddMapPin::pinPosition(const KXAreaAbstract* map, const KXFoto& foto,
                                            const KXGeoPosition& position)
{
    if (foto.isValid()) {
        const KXGeoPosition own = KXFotoAccess::geoPosition(foto, 4, true);
        if (own.isValid())
            return own;
    }
    if (position.isValid())
        return position;
    return KXMapPinFollowing::fallbackPosition(map);
}

bool KXMacroAddMapPin::doCoreAction()
{
    KXPage* page = myMap ? myMap->page() : nullptr;
    if (!page || !myConfig.isValid())
        return false;
    const KXGeoPosition position = pinPosition(myMap, myFoto, myPosition);
    if (!position.isValid())
        return false;
    // The association refers to the map by its ID. An ID already there is kept, since earlier pins
    // may be linked through it.
    if (myMap->areaID().isEmpty())
        myMap->createAreaID(KXAreaOsm::ID_LENGTH);
    auto* pin = page->addArea<KXAreaClipart>(KXAreaTypeClipart);
    if (!pin)
        return false;
    pin->setConfiguredClipart(myConfig.decoration());
    if (myFoto.isValid())
        pin->setFoto(myFoto);
    const KXAreaAssociation association(myMap->areaID(), position, myConfig.anchor());
    pin->setAssociation(association);
    // Gives the pin its size first, so that followerRect() receives an area of the right size to
    // place.
    pin->setRect(QRectF(QPointF(), myConfig.pinSize()));
    pin->setRect(KXMapPinFollowing::followerRect(myMap, pin, association));
    myPin = pin;
    return true;
}
