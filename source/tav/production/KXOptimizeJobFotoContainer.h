#pragma once

#include "KXDesignElementID.h"
#include "KXOptimizeJobBitmapArea.h"

class KXAreaFotoContainer;

// The job of an area that shows one of the user's photos. In the worker
// thread it has the area cut the photo out as the area shows it, checks
// that the photo is healthy, saves it with the photo's metadata (upright),
// adds the corner mask when the corners are cut, saves the alpha channel
// and prepares the shadow. The image file holds the photo without cut
// corners: they reach the order through the alpha file only.
class KXOptimizeJobFotoContainer : public KXOptimizeJobBitmapArea
{
    Q_OBJECT

public:
    KXOptimizeJobFotoContainer(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaFotoContainer* area,
                               const KXProductionRenderingRule& rule);

    bool prepareHeavyStuff(KXErrorHistory* history) override;
    // The entries of the image, and the user's photo file as "metafile"
    // when the prepared file looks broken.
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int expectedEmitCountWorkingOnImage() const override { return 1; }
    // The photo's mask, as design element of jig type 16.
    bool prepareDesignProperties() override;
    int calculatePreparationCosts() const override;
    bool useRedEyeCorrection() const override;
    QString titleText() const override;

    // Null, with an error of type 512, when the area cannot cut it out.
    QImage cutOutImage(KXErrorHistory* history, bool flag) const;
    // The image with the corners' alpha, enlarged by a whole factor first
    // when it has fewer pixels than the area's width.
    QImage createCornerMask(const QImage& image) const;
    bool bitmapDataOK(const KXFoto& photo, KXErrorHistory* history);
    bool saveFotoItself(const QImage& image, KXErrorHistory* history);
    // A tiny prepared file that reads as no picture while the user's file
    // is large.
    bool isSuspicious() const;
    KXDesignElementID alphaDesignElementID() const;

protected:
    // For areas that show a photo without being photo containers (the
    // preview of a legacy map).
    KXOptimizeJobFotoContainer(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                               const KXProductionRenderingRule& rule);
};
