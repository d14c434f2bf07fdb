#pragma once

#include "KXDetailsWidgetMaskableArea.h"

class KXGpxTrackSelectionWidget;

// Details page of a selected legacy map: the offer to convert it into a
// tile map, its GPS tracks, pins, the editor start, masked frame and mask.
class KXDetailsWidgetMaps : public KXDetailsWidgetMaskableArea
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetMaps(QWidget* parent);

    KXGpxTrackSelectionWidget* trackList() const { return myTrackList; }

public slots:
    void convertCurrentMapToOsm();

private:
    void addConversion();
    void addTracks();

    KXGpxTrackSelectionWidget* myTrackList = nullptr;
};
