#pragma once

#include "KXLocrMapConfig.h"
#include "KXOptimizeJobFotoContainer.h"

// The job of a legacy map, on a page or as background. The map itself is
// fetched from the map service as print map "LMap.cev"; a white picture
// shaped by the area's corners gives the alpha file, the shadow is made,
// and the service's preview picture goes along as "LPreviewMap.<ext>"
// ("metafile" part). The image entries name the print map.
class KXOptimizeJobLocrMapAbstractArea : public KXOptimizeJobFotoContainer
{
    Q_OBJECT

public:
    KXOptimizeJobLocrMapAbstractArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                                     const KXProductionRenderingRule& rule, const KXLocrMapConfig& config);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override;
    QFileInfo fileInPreparationDir() const override { return myMapFile.fileInfo(); }

    QFileInfo previewInPreparationDir() const { return myPreviewFile.fileInfo(); }
    KXLocrMapConfig mapConfig() const { return myConfig; }
    // The suffix of the preview picture's type; "png" when it has none.
    static QString determineFileExtension(const KXAreaAbstract* area);
    // Opaque white cut to the area's mask, at the area's size in page units.
    QImage cutOutImage(bool maskFlag) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;

private:
    KXOptimizeFile myMapFile;
    KXOptimizeFile myPreviewFile;
    KXLocrMapConfig myConfig;
};
