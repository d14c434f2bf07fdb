#pragma once

#include "KXAreaGeoMap.h"
#include "KXAreaMaskable.h"
#include "KXGPXTrackSelection.h"
#include "KXGeoPositionRect.h"
#include "KXOsmMapStyle.h"
#include "KXOsmZoom.h"
#include "KXOsmZoomF.h"

#include <QRectF>

class QTimer;

// A tile map of open map data (area type 0x4000): the section of the
// earth it is to show, the detail level and style of its tiles, whether a
// scale bar is drawn, and its GPS tracks. It can be cut to a mask like a
// photo. The area shows the section widened to the area's proportions
// (shownGeoPositionRect), so a resized map keeps all of its section.
class KXAreaOsm : public KXAreaMaskable, public KXAreaGeoMap
{
    Q_OBJECT

public:
    // The length of the stored name a map gets when its first pin comes
    // or when it replaces a legacy map.
    static constexpr int ID_LENGTH = 12;

    explicit KXAreaOsm(QObject* parent = nullptr);

    // The section as it was set (by a move of the map, a search, a fitting).
    KXGeoPositionRect geoPositionRect() const { return mySection; }
    void setGeoPositionRect(const KXGeoPositionRect& section);
    // The centre of the shown section.
    KXGeoPosition geoPosition() const { return mySection.center(); }
    // What the area shows: the section widened to the area's proportions;
    // the section itself while the area has no size.
    KXGeoPositionRect shownGeoPositionRect() const;
    // The shown section as a part of the world's unit square (KXOsmMercator).
    QRectF shownUnitRect() const;
    // The section the area would show for a rectangle, with its zoom
    // rounded down to a multiple of the step (KXOsmZoomF 0.1, 0.2, 0.5):
    // centred on the rectangle and holding all of it.
    KXGeoPositionRect sectionFor(const KXGeoPositionRect& rect, const KXOsmZoomF& step) const;

    // The detail level of the tiles: 3 low, 2 middle, 1 high, 0 ultra.
    KXOsmZoom zoomSelector() const { return myZoom; }
    void setZoomSelector(const KXOsmZoom& zoom);
    // The fractional zoom of the shown section at the size of the area.
    double rawZoom() const;
    // The whole zoom level of the tiles drawn, by the detail level.
    int stitchZoom() const;
    // How much the tiles of stitchZoom are scaled to fit rawZoom.
    double stitchScaling() const;
    KXOsmMapStyle styling() const { return myStyle; }
    void setStyling(const KXOsmMapStyle& style);
    bool paintScale() const { return myPaintScale; }
    void setPaintScale(bool paint);
    // The length of one kilometre at the map's centre, in page units; 0
    // for a map without section or size.
    double howLongIsAKilometer() const;

    KXGPXTrackSelection trackSelection() const override { return myTracks; }

    void setTrackSelection(const KXGPXTrackSelection& tracks);
    // Lets the track of the row flash for a moment on the canvas (not
    // part of the product); -1 when none does.
    void animateTrackNumber(int track);
    int animatedTrack() const { return myAnimatedTrack; }

    // Set without being recorded, for undo commands.
    void applyGeoPositionRect(const KXGeoPositionRect& section) { applyMember(&KXAreaOsm::mySection, section); }
    void applyZoomSelector(const KXOsmZoom& zoom) { applyMember(&KXAreaOsm::myZoom, zoom); }
    void applyStyling(const KXOsmMapStyle& style) { applyMember(&KXAreaOsm::myStyle, style); }
    void applyPaintScale(bool paint) { applyMember(&KXAreaOsm::myPaintScale, paint); }
    void applyTrackSelection(const KXGPXTrackSelection& tracks) { applyMember(&KXAreaOsm::myTracks, tracks); }

    bool hasContent() const override { return mySection.isValid(); }

    // The map pixel: the size of a tile pixel at rawZoom, in page units.
    static constexpr double mapPixel = 2.5;

protected:
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXGeoPositionRect mySection;
    KXOsmZoom myZoom = KXOsmZoom(2.0);
    KXOsmMapStyle myStyle;
    bool myPaintScale = false;
    KXGPXTrackSelection myTracks;
    int myAnimatedTrack = -1;
    QTimer* myAnimationEnd;
};
