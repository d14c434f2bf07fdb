#include "KXMapPointsOfInterestController.h"

void KXMapPointsOfInterestController::setSuggestedPinPosition(const KXGeoPosition& position)
{
    mySuggestedPinPosition = position;
}

void KXMapPointsOfInterestController::addPins2LocrMapByScene() {}
void KXMapPointsOfInterestController::addMapWithPinForFoto() {}
void KXMapPointsOfInterestController::addPinForFoto() {}
void KXMapPointsOfInterestController::addPinsForFotos() {}
void KXMapPointsOfInterestController::resetPinPosition() {}
void KXMapPointsOfInterestController::convertFotoToMapWithPin() {}
void KXMapPointsOfInterestController::addClipartPinFromLastDropPosition() {}
void KXMapPointsOfInterestController::fitMapPositionToPointsOfInterest() {}
void KXMapPointsOfInterestController::setTracks(const KXGPXTrackSelection&, KXAreaLocrMapAbstract*) {}
void KXMapPointsOfInterestController::setOsmTracks(const KXGPXTrackSelection&, KXAreaOsm*) {}
void KXMapPointsOfInterestController::setOsmTracksQuietly(const KXGPXConfiguredTrackList&, KXAreaOsm*, bool) {}
