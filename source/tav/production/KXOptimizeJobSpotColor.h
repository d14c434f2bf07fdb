#pragma once

#include "KXOptimizeJob.h"

#include "KXAreaAbstractList.h"

#include <QFileInfo>

#include <memory>

class KXItemPrintFun;
class KXPage;

// The spot-colour content of one page as a PDF of its own,
// "spotColor.pdf", drawn in the GUI thread. The product job numbers the
// pages with spot colour 1, 2, 3 in page order; order.txt numbers the
// job's lines with that number.
class KXOptimizeJobSpotColor : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobSpotColor(const KXAPMStatus& status, KXItemPrintFun* item, const KXAreaAbstractList& areas,
                           KXPage* page, int number);

    // False when the PDF could not be written.
    bool prepareInMainThread(KXErrorHistory* history) override;
    // Raises the image number by one.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    int calculatePreparationCosts() const override { return 40; }

    KXItemPrintFun* item() const { return myItem; }
    KXPage* page() const { return myPage; }
    int number() const { return myNumber; }
    // The job's own file, reserved (created empty) on first use.
    QFileInfo imageFile() const;

    // Spot-colour content lies above everything else of the page.
    static const int SPOT_COLOR_LAYER = 100000;

private:
    QString colourName() const;
    KXArticleVariants variants() const;

    KXItemPrintFun* myItem;
    KXAreaAbstractList myAreas;
    KXPage* myPage;
    mutable std::unique_ptr<QFileInfo> myImageFile;
    int myNumber;
};
