#pragma once

#include "KXOptimizeFile.h"
#include "KXOptimizeJobArea.h"

// The job of a text area: the area's graphics item writes the text into
// "text.pdf" as vector text, in the GUI thread (the default hand-off).
// A text's drop shadow is cast by its letters and becomes an image entry
// at the text's base level; the text lies one level above it.
class KXOptimizeJobTextArea : public KXOptimizeJobArea
{
    Q_OBJECT

public:
    KXOptimizeJobTextArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                          const KXProductionRenderingRule& rule);

    bool prepareInMainThread(KXErrorHistory* history) override;
    // The image counter numbers the shadow, the PDF counter the text;
    // both advance once per production page, whatever it shows.
    QStringList toOrderTxt(int* imageCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    // A text costs the same whatever its size.
    int calculatePreparationCosts() const override { return 40; }
    int zLevelAdding() const override { return 3000; }
    virtual bool useRedEyeCorrection() const { return false; }

    QFileInfo fileInPreparationDir() const { return myFile.fileInfo(); }
    int dekoFrameZLevelOffset() const { return 1; }
    void buildXTCIFilePart(QDomElement& parent, int* orderPartId, KXPage* page) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList toOrderTxt(int imageNumber, int pdfNumber, KXPage* page) const;

private:
    // The production pages, with a warning when there are none.
    bool printsShadowOn(KXPage* page) const;

    KXOptimizeFile myFile;
};
