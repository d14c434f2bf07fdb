#pragma once

#include "KXOptimizeJobCompositum.h"

#include <QDomElement>

class KXItemPrintFun;
class KXOCRBillPosition;

// The production job of a designed project in the cart: a composite whose
// sub-jobs prepare the production data of pages, photos and the project
// file. Its own part makes the trip to the GUI thread that composites make.
class KXOptimizeJobProduct : public KXOptimizeJobCompositum
{
    Q_OBJECT

public:
    KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item);

    KXAPMStatus status() const { return apmStatus(); }

    // The project's order.txt lines: its form, the page count of a photo
    // book, its cover colour, the lines of its sub-jobs, its supplements
    // and its positioning.
    // The project keeps its own three counters (image files, PDF entries,
    // supplements), each starting at 1.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    // Writes the child "parts" of the project under the order position:
    // the sub-jobs' parts, then the item's supplements; a cover made in a
    // fixed colour names it on the order position.
    void buildXTCI(QDomElement& orderPosition, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    // The same for the order calculation (the parts that are priced, the
    // supplements); an empty "parts" is removed again.
    void buildXTCIForOrderCalculation(QDomElement& orderPosition, int* orderPartId) const override;
};
