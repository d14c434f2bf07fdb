#pragma once

#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

class KXAreaSVG;

// The job of a design area: its SVG graphics item draws it as vector
// graphics into "svg.pdf", in the GUI thread (the default hand-off). It
// casts no shadow. A page the design is not rendered on gets no entry and
// uses up no PDF number.
class KXOptimizeJobSVGArea : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    KXOptimizeJobSVGArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaSVG* area,
                         const KXProductionRenderingRule& rule);

    bool prepareInMainThread(KXErrorHistory* history) override;
    // Only the PDF counter is used.
    QStringList toOrderTxt(int* imageCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override;
    int zLevelAdding() const override { return backgroundContentDependentZLevelAdding(); }

    QFileInfo fileInPreparationDir() const { return myFile.fileInfo(); }
    void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int pdfNumber, KXPage* page) const;

private:
    // The production pages, with a warning when there are none.

    KXOptimizeFile myFile;
};
