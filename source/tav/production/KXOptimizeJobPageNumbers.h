#pragma once

#include "KXOptimizeJob.h"

#include "KXAreaAbstractList.h"

#include <QFileInfo>

#include <memory>

class KXItemPrintFun;
class KXPage;

// The PDF "page.pdf" that carries a page's texts and its page number, drawn
// in the GUI thread as vectors, above every photo, map and text of the
// double page. A page without texts whose numbers are hidden gets no PDF.
class KXOptimizeJobPageNumbers : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobPageNumbers(const KXAPMStatus& status, KXItemPrintFun* item, const KXAreaAbstractList& textAreas,
                             KXPage* page);

    // False when the PDF was due and could not be written.
    bool prepareInMainThread(KXErrorHistory* history) override;
    // Uses the PDF number only.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override { return 40; }

    KXItemPrintFun* item() const { return myItem; }
    KXPage* page() const { return myPage; }
    bool pageNumbersVisible() const;
    bool needPdf() const;
    int zLayer() const;
    // The job's own file in the preparation folder, reserved (created
    // empty) on first use, so that rendering and description name it alike.
    QFileInfo pdfFile() const;
    QStringList pdfToOrderTxt(int* pdfNumber) const;
    void pdf2XTCI(QDomElement& parent, int* orderPartId) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;

private:
    KXItemPrintFun* myItem;
    KXAreaAbstractList myTextAreas;
    KXPage* myPage;
    mutable std::unique_ptr<QFileInfo> myPdfFile;
};
