#pragma once

#include "KXAreaAbstractList.h"
#include "KXDetailsWidgetMaskableArea.h"
#include "KXGPXConfiguredTrackList.h"
#include "KXGPXTrack.h"
#include "KXGeoPositionRect.h"
#include "KXOsmMapStyle.h"

#include <QPointer>

class KXAreaAbstract;
class KXAreaOsm;
class KXDisclosureGroup;
class KXGpxTrackSelectionWidgetOsm;
class KXOsmBeeliningWidget;
class KXOsmMapStyleSelectionWidget;
class KXOsmSearchResult;
class KXOsmSearchWidget;
class QCheckBox;
class QComboBox;
class QSlider;
class QUndoCommand;

// Details page of the one selected tile map. It keeps no map data: it
// shows the map's values and turns each change the user makes into one
// undo step; showing values never changes the map.
class KXDetailsWidgetOsm : public KXDetailsWidgetMaskableArea
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetOsm(QWidget* parent);

    KXAreaOsm* currentMap() const;
    QComboBox* detailLevelBox() const { return myDetailLevelBox; }
    QSlider* croppingOpacitySlider() const { return myCroppingOpacitySlider; }
    KXDisclosureGroup* placeSearchGroup() const { return myPlaceSearchGroup; }
    KXDisclosureGroup* croppingGroup() const { return myCroppingGroup; }
    KXDisclosureGroup* mapStylingGroup() const { return myMapStylingGroup; }
    QCheckBox* scaleCheckBox() const { return myScaleCheckBox; }
    KXOsmSearchWidget* searchWidget() const { return mySearchWidget; }
    KXGpxTrackSelectionWidgetOsm* trackList() const { return myTrackList; }
    KXOsmMapStyleSelectionWidget* styleSelectionWidget() const { return myStyleSelectionWidget; }

signals:
    void currentTargetMapStyleUpdated(const KXOsmMapStyle& style) const;
    void beelineGenerated(const KXGPXTrack& track);

public slots:
    void editorSelectionChanged(const KXAreaAbstractList& theSelectedAreas);
    void detailLevelChanged(int index);
    void styleSelected(const KXOsmMapStyle& style);
    void paintAScaleChanged(bool on);
    void updateContent();
    void onSelectedGeoPositionChanged(const KXGeoPositionRect& rect);
    void onSelectedGeoTrackChanged(const KXOsmSearchResult& result);
    void userChangedCropOpacity(int value);
    void discloseCropping(const KXDisclosureType& type, bool disclosed);
    void triggerTrackAnimation(int number);

private:
    void addPlaceSearch();
    void addCropping();
    void addBeelining();
    void addMapStyling();
    void showCroppingIfMarked();
    void addLocationToCurrentMap(const KXGPXConfiguredTrackList& tracks);
    // Runs the command as one undo step on the current map's product.
    void execute(QUndoCommand* command);
    void logOSM(const QString& line) const;

    // Dropped when the map goes (undo of its creation, deletion).
    QPointer<KXAreaOsm> myCurrentMap;
    QComboBox* myDetailLevelBox = nullptr;
    QSlider* myCroppingOpacitySlider = nullptr;
    KXDisclosureGroup* myPlaceSearchGroup = nullptr;
    KXDisclosureGroup* myCroppingGroup = nullptr;
    KXDisclosureGroup* myMapStylingGroup = nullptr;
    QCheckBox* myScaleCheckBox = nullptr;
    KXOsmSearchWidget* mySearchWidget = nullptr;
    KXGpxTrackSelectionWidgetOsm* myTrackList = nullptr;
    KXOsmMapStyleSelectionWidget* myStyleSelectionWidget = nullptr;
};
