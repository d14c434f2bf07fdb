#pragma once

#include "KXOptimizeJobCompositum.h"

#include <QRect>
#include <QSize>

class KXAreaAbstract;
class KXConfiguredTemplate;
class KXItemPrintFun;
class KXOCRBillPosition;
class KXPage;

// The production job of one printable page of a project: a composite of a
// content job per template the page shows and the job of its background.
// It prepares nothing itself; it adds the page to the order description:
// its production size as a "pagesize" part and as the order.txt page-size
// lines.
class KXOptimizeJobPage : public KXOptimizeJobCompositum
{
    Q_OBJECT

public:
    // The page belongs to the item's product, which outlives the job.
    KXOptimizeJobPage(const KXAPMStatus& status, KXItemPrintFun* item, KXPage* page);

    KXPage* page() const { return myPage; }

    // The content jobs of the templates shown, then the background job.
    virtual void collectSubJobs();
    void createJobForTemplate(const KXConfiguredTemplate& tmpl, KXAreaAbstract* area);

    // In page units: a cover of a photo book is made as its whole double
    // page; a page joined to a flap grows by the flap's width.
    QSize productionPageSize() const;
    QRect productionPageRect() const { return QRect(QPoint(0, 0), productionPageSize()); }

    bool prepareHeavyStuff(KXErrorHistory*) override { return true; }
    int calculatePreparationCosts() const override { return 0; }
    // The sub-jobs' parts, then the page's "pagesize" part.
    void buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    // The sub-jobs' parts only: the page itself costs nothing.
    void buildXTCIForOrderCalculation(QDomElement& parent, int* orderPartId) const override;
    // The sub-jobs' lines, then the page size; the page numbers nothing itself.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;

    void buildXTCIPageSizePart(QDomElement& parent, int* orderPartId) const;
    void buildXTCICommon(QDomElement& parent, int* orderPartId) const;
    QStringList buildOrderTXTPageSizePart() const;

private:
    KXPage* myPage;
};
