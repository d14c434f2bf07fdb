#include "KXOptimizeJobFotos.h"

#include "KXOCRBillPosition.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"

KXOptimizeJobFotos::KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticle& article,
                                       const QList<KXOrderItem*>& positions)
    : myStatus(status), myArticle(article), myPositions(positions)
{
}

QStringList KXOptimizeJobFotos::toOrderTxt(int*, int*, int*) const
{
    QStringList lines;
    for (KXOrderItem* position : myPositions) {
        lines << position->article().toOrderTxt();
        lines << QString();
    }
    return lines;
}

void KXOptimizeJobFotos::buildImageStuffXTCI(QDomElement& element, int* counter) const
{
    for (KXOrderItem* position : myPositions) {
        QDomElement orderPosition = KXOrderableItem::buildOrderPositionElement(element);
        bool optimize = position->useABK();
        KXOrderableItem::fillXTCIOrderPosition(orderPosition, int(position->amount()), position->article(), *counter,
                                               -1, KXOCRBillPosition(), &optimize);
        ++*counter;
    }
}
