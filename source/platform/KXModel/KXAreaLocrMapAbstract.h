#pragma once

#include "KXAreaAbstract.h"
#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"

// A legacy map of the outside map service, on a page or as its background:
// the map's configuration and its GPS tracks.
class KXAreaLocrMapAbstract : public KXAreaAbstract
{
    Q_OBJECT

public:
    KXLocrMapConfig mapConfig() const { return myConfig; }
    void setMapConfig(const KXLocrMapConfig& config);
    KXGPXTrackSelection trackSelection() const { return myTracks; }
    void setTrackSelection(const KXGPXTrackSelection& tracks);
    bool hasContent() const override { return !myConfig.isDefault(); }
    void clearContent() override { setMapConfig(KXLocrMapConfig()); }

protected:
    using KXAreaAbstract::KXAreaAbstract;
    void writeContent(QDomElement& area, const KXAreaFileContext& context) const override;
    void readContent(const QDomElement& area, const KXAreaFileContext& context) override;

private:
    KXLocrMapConfig myConfig;
    KXGPXTrackSelection myTracks;
};
