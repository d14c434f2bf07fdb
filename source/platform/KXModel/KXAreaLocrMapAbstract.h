#pragma once

#include "KXAreaGeoMap.h"
#include "KXAreaMaskable.h"
#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"

#include <QRectF>

// A legacy map of the outside map service, on a page or as its background:
// the map's configuration and its GPS tracks, cut to a mask's shape like a
// photo.
class KXAreaLocrMapAbstract : public KXAreaMaskable, public KXAreaGeoMap
{
    Q_OBJECT

public:
    KXLocrMapConfig mapConfig() const { return myConfig; }
    void setMapConfig(const KXLocrMapConfig& config);
    KXGPXTrackSelection trackSelection() const override { return myTracks; }
    // The service's preview picture of the map, shown on the page.
    KXFoto foto() const override { return myPreview; }
    void applyPreview(const KXFoto& preview) { myPreview = preview; }

    void setTrackSelection(const KXGPXTrackSelection& tracks);
    // Set without being recorded, for undo commands.
    void applyMapConfig(const KXLocrMapConfig& config) { applyMember(&KXAreaLocrMapAbstract::myConfig, config); }
    void applyTrackSelection(const KXGPXTrackSelection& tracks)
    {
        applyMember(&KXAreaLocrMapAbstract::myTracks, tracks);
    }
    // Whether a point of a track lies outside the map's section.
    bool trackLeavesMap() const;
    // The section as a part of the world's unit square (KXOsmMercator),
    // stretched over the area.
    QRectF unitRect() const;
    bool hasContent() const override { return !myConfig.isDefault(); }
    void clearContent() override { setMapConfig(KXLocrMapConfig()); }

protected:
    explicit KXAreaLocrMapAbstract(int areaType, QObject* parent = nullptr);
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXLocrMapConfig myConfig;
    KXGPXTrackSelection myTracks;
    KXFoto myPreview;
};
