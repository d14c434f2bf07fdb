#pragma once

#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

// The job of the border of an area's decoration: the area's graphics item
// draws it as vector graphics into "border.pdf", in the GUI thread (the
// default hand-off). One "pdf" part per production page of the area, four
// levels above the area's base so that it lies over the photo and its
// shadow. A border casts no shadow of its own.
class KXOptimizeJobBorder : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    KXOptimizeJobBorder(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                        const KXProductionRenderingRule& rule);

    bool prepareInMainThread(KXErrorHistory* history) override;
    // Only the PDF counter is used: every production page takes a number,
    // also one the area is not rendered on.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override;
    int zLevelAdding() const override { return backgroundContentDependentZLevelAdding(); }
    virtual bool useRedEyeCorrection() const { return false; }

    QFileInfo fileInPreparationDir() const { return myFile.fileInfo(); }
    void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int unused, int pdfNumber, KXPage* page) const;

private:
    // The production pages, with a warning when there are none.

    KXOptimizeFile myFile;
};
