#pragma once

#include "KXFoto.h"
#include "KXGeoPosition.h"
#include "KXGeoPositionRect.h"
#include "KXLocrMapConfig.h"
#include "KXSingleton.h"

#include <QObject>

class KXAreaAbstract;
class KXAreaLocrMapAbstract;
class KXAreaOsm;
class KXDecorationClipart;
class KXGPXConfiguredTrackList;
class KXGPXTrackSelection;
class KXGeoMap;
class KXMapPinDecorationConfiguration;
class KXPhotoFunPosition;

// Puts pins for photos and cliparts on map areas, sets the GPS tracks of a
// map and fits a map's section to its pins and tracks. Every change runs
// as an undoable command of the product; the only state kept here is the
// pin position suggested by the last drop on a tile map.
class KXMapPointsOfInterestController : public QObject, public KXSingleton<KXMapPointsOfInterestController>
{
    Q_OBJECT
    friend class KXSingleton<KXMapPointsOfInterestController>;

public:
    // Serves exactly the next pin operation.
    void setSuggestedPinPosition(const KXGeoPosition& position);
    KXGeoPosition suggestedPinPosition() const { return mySuggestedPinPosition; }

    // flag: a tile map grows its section to hold the new pin.
    void createClipartPinAtGeoPosition(KXDecorationClipart* clipart, KXAreaAbstract* map,
                                       const KXGeoPosition& position, bool flag);
    // True when a pin may be put at the position; asks what to do with the
    // pins already lying there.
    bool resolvePinCollision(KXAreaAbstract* map, const KXGeoPosition& position);
    void handleTrackLeavingMap(KXAreaLocrMapAbstract* map, const KXGPXTrackSelection& selection);
    void handleTrackLeavingOsmMap(KXAreaOsm* map);
    // The common pin step: asks how to fit the section when photos lie
    // outside it, then pins the photos as one undo step; returns the number
    // of pins put.
    int addPins(KXAreaAbstract* map, const KXFotoList& photos, const KXMapPinDecorationConfiguration& config) const;

    KXAreaAbstract* detectTargetArea() const;
    KXAreaAbstract* currentFotoArea() const;
    KXFotoList selectedFotosOnScene() const;
    KXFotoList droppedFotoList() const;
    KXMapPinDecorationConfiguration pinDecorationConfiguration() const;
    KXFotoList fotosInFollowers(KXAreaAbstract* map) const;
    KXFotoList removeAllreadyFollowing(KXAreaAbstract* map, const KXFotoList& photos) const;
    KXFotoList filterOnlyVisible(KXAreaAbstract* map, const KXFotoList& photos) const;
    KXGeoPositionRect pinAndTrackRect(KXAreaAbstract* map, const KXFotoList& photos) const;
    KXLocrMapConfig resizedMapConfig(KXAreaAbstract* map, const KXFotoList& photos, int choice) const;
    void osmGoto(KXAreaAbstract* map, const KXGeoPositionRect& rect) const;
    KXAreaAbstract* createMapArea(const KXGPXTrackSelection& tracks, const KXFoto& photo,
                                  const KXPhotoFunPosition& position) const;
    KXPhotoFunPosition positionOfNewMapArea() const;
    void warnNotTakenFotos(const KXFotoList& all, const KXFotoList& taken) const;

public slots:
    void addPins2LocrMapByScene();
    void addMapWithPinForFoto();
    void addPinForFoto();
    void addPinsForFotos();
    void resetPinPosition();
    void convertFotoToMapWithPin();
    void addClipartPinFromLastDropPosition();
    void fitMapPositionToPointsOfInterest();
    void setTracks(const KXGPXTrackSelection& selection, KXAreaLocrMapAbstract* map);
    void setOsmTracks(const KXGPXTrackSelection& selection, KXAreaOsm* map);
    void setOsmTracksQuietly(const KXGPXConfiguredTrackList& tracks, KXAreaOsm* map, bool follow);

private:
    // Wires the actions that report where a photo's pin went: 1180 at the
    // photo's own position, 1181 at the map's stand-in for a photo without one.
    KXMapPointsOfInterestController();
    void onPinAtPhotosPosition();
    void onPinWithoutPhotosPosition();

    mutable KXGeoPosition mySuggestedPinPosition;
};
