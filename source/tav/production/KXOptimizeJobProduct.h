#pragma once

#include "KXAPMStatus.h"
#include "KXOptimizeJob.h"

#include <QDomElement>

class KXItemPrintFun;
class KXOCRBillPosition;

// The production job of a designed project in the cart. It keeps the item
// and the order status; the production data of pages, photos and the
// project file are prepared by its sub-jobs, which the production
// framework adds. Until then the job has no sub-jobs and writes only the
// frame of its XTCI parts.
class KXOptimizeJobProduct : public KXOptimizeJob
{
public:
    KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item);

    KXItemPrintFun* item() const { return myItem; }
    KXAPMStatus status() const { return myStatus; }
    void addSubJob(const KXOptimizeJobPtr& job) { mySubJobs << job; }
    QList<KXOptimizeJobPtr> subJobs() const { return mySubJobs; }

    // The project's order.txt lines: its form, the page count of a photo
    // book, the lines of its sub-jobs, its supplements and its positioning.
    // The project keeps its own three counters (image files, PDF entries,
    // supplements), each starting at 1.
    QStringList toOrderTxt(int* partCounter, int* imageCounter, int* textCounter) const override;
    bool prepare(KXErrorHistory* history) override;
    int preparationCosts() const override;
    int expectedEmitCountWorkingOnImage() const override;

    // Writes the child "parts" of the project under the order position.
    void buildXTCI(QDomElement& orderPosition, int* counter, const KXOCRBillPosition& billPosition) const;
    // The same for the order calculation; an empty "parts" is removed again.
    void buildXTCIForOrderCalculation(QDomElement& orderPosition, int* counter) const;

private:
    KXAPMStatus myStatus;
    KXItemPrintFun* myItem;
    QList<KXOptimizeJobPtr> mySubJobs;
};
