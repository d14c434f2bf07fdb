#pragma once

#include "KXAreaMaskable.h"
#include "KXGPXTrackSelection.h"
#include "KXGeoPositionRect.h"
#include "KXOsmMapStyle.h"
#include "KXOsmZoom.h"

// A tile map of open map data (area type 0x4000): the section of the
// earth it shows, its zoom, its tile style and its GPS tracks. It can be
// cut to a mask like a photo.
class KXAreaOsm : public KXAreaMaskable
{
    Q_OBJECT

public:
    explicit KXAreaOsm(QObject* parent = nullptr) : KXAreaMaskable(KXAreaTypeTileMap, parent) {}

    KXGeoPositionRect geoPositionRect() const { return mySection; }
    void setGeoPositionRect(const KXGeoPositionRect& section);
    // The centre of the shown section.
    KXGeoPosition geoPosition() const { return mySection.center(); }
    KXOsmZoom zoomSelector() const { return myZoom; }
    void setZoomSelector(const KXOsmZoom& zoom);
    KXOsmMapStyle styling() const { return myStyle; }
    void setStyling(const KXOsmMapStyle& style);
    KXGPXTrackSelection trackSelection() const { return myTracks; }
    void setTrackSelection(const KXGPXTrackSelection& tracks);
    bool hasContent() const override { return mySection.isValid(); }

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXGeoPositionRect mySection;
    KXOsmZoom myZoom;
    KXOsmMapStyle myStyle;
    KXGPXTrackSelection myTracks;
};
