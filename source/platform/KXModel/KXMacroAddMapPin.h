#pragma once

#include "KXFoto.h"
#include "KXGeoPosition.h"
#include "KXMacroModel.h"
#include "KXMapPinDecorationConfiguration.h"

#include <QPointer>

class KXAreaAbstract;
class KXAreaClipart;

// Puts a pin on a map: a clipart area that follows the map and marks a
// place on earth: the photo's own place, else the given position when it
// is valid, else the map's fallback position. A pin for a photo carries
// the photo. One undo step.
class KXMacroAddMapPin : public KXMacroModel
{
public:
    KXMacroAddMapPin(KXAreaAbstract* map, const KXFoto& foto, const KXMapPinDecorationConfiguration& config,
                     const KXGeoPosition& position);
    // The pin made by the last run; none before.
    KXAreaClipart* createdArea() const { return myPin; }
    // The place the pin marks, chosen as described above.
    static KXGeoPosition pinPosition(const KXAreaAbstract* map, const KXFoto& foto, const KXGeoPosition& position);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXAreaAbstract> myMap;
    KXFoto myFoto;
    KXMapPinDecorationConfiguration myConfig;
    KXGeoPosition myPosition;
    QPointer<KXAreaClipart> myPin;
};
