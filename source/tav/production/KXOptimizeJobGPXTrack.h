#pragma once

#include "KXOptimizeJobBitmapArea.h"

class KXAreaLocrMapAbstract;

// The GPS tracks of a legacy map, drawn into a transparent picture
// "GPXPath.jpg" (with its alpha file) that lies just above the map. The
// map itself is the legacy map's job; tracks have no shadow.
class KXOptimizeJobGPXTrack : public KXOptimizeJobBitmapArea
{
    Q_OBJECT

public:
    KXOptimizeJobGPXTrack(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaLocrMapAbstract* area,
                          const KXProductionRenderingRule& rule);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    int expectedEmitCountWorkingOnImage() const override { return 1; }
    int calculatePreparationCosts() const override;
    // Two levels above the map: 3000 on a page, 1000 as background.
    int zLevelAdding() const override;
    bool useRedEyeCorrection() const override { return false; }

    KXAreaLocrMapAbstract* mapArea() const;
    // The tracks at print resolution in the area's shape; null (and the
    // job broken) when the selection marks nothing.
    QImage cutOutImage();
    bool saveGPXPathItself(const QImage& image, KXErrorHistory* history);
};
