#pragma once

#include "KXDesignElementID.h"
#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

class KXAreaWithClipart;
class KXDecorationClipart;

// The job of a clipart: a clipart area of its own, or the frame clipart of
// a maskable area (a mask frame). The area's graphics item draws it as
// vector graphics into "clipart.pdf", in the GUI thread (the default
// hand-off). A clipart area's drop shadow becomes an image entry below it;
// a mask frame casts none, as its area's shadow is that area's own. Both
// lie at the clipart's base level; a frame three levels higher, above its
// area's image.
class KXOptimizeJobClipartArea : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    KXOptimizeJobClipartArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaWithClipart* area,
                             const KXProductionRenderingRule& rule);

    bool prepareInMainThread(KXErrorHistory* history) override;
    // The image counter numbers the shadow, the PDF counter the clipart;
    // both advance once per production page, whatever it shows.
    QStringList toOrderTxt(int* imageCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    bool prepareDesignProperties() override;
    int calculatePreparationCosts() const override;
    int zLevelAdding() const override { return 3000; }
    virtual bool useRedEyeCorrection() const { return false; }

    QFileInfo fileInPreparationDir() const { return myFile.fileInfo(); }
    KXAreaWithClipart* areaWithClipart() const;
    KXDecorationClipart* decorationClipart() const;
    // None (id 0) without a clipart decoration.
    KXDesignElementID designElementID() const;
    int dekoFrameZLevelOffset() const;
    void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int imageNumber, int pdfNumber, KXPage* page) const;

private:
    // The production pages, with a warning when there are none.
    bool isMaskFrame() const;

    KXOptimizeFile myFile;
};
