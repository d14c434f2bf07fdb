#include "KXOptimizeJobFotos.h"

#include "KXItemFoto.h"
#include "KXLoadExifController.h"
#include "KXOCRBill.h"
#include "KXOCRBillPosition.h"
#include "KXOrderItemList.h"
#include "KXOrderItem.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXOrderableItem.h"

KXOptimizeJobFotos::KXOptimizeJobFotos(const KXAPMStatus& status, const KXArticleId& articleId)
    : KXOptimizeJob(status), myArticleId(articleId)
{
}

// The photo files are written with the production of photo prints; until
// then the prints are declared with their photos where they are.
bool KXOptimizeJobFotos::prepareHeavyStuff(KXErrorHistory*)
{
    return true;
}

QStringList KXOptimizeJobFotos::toOrderTxt(int*, int*, int*) const
{
    QStringList lines;
    for (KXOrderItem* position : myPositions) {
        lines << position->article().toOrderTxt();
        if (const auto* print = qobject_cast<const KXItemFoto*>(position->orderedItem())) {
            const QString taken = KXLoadExifController::pictureTaken(print->foto()).toString(QStringLiteral("dd.MM.yy"));
            // Photo records keep no red-eye correction of the user's own, so
            // the lab is asked for it as the editor settings say.
            const bool askRedEye = true;
            lines << KXOrderTxtPartBuilder::fotoOrderPart(position, print->visibleDescription(), taken, askRedEye,
                                                          preparedFile(position));
        }
        lines << QString();
    }
    return lines;
}

void KXOptimizeJobFotos::buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition&) const
{
    declarePositions(element, orderPartId, myPositions);
}

void KXOptimizeJobFotos::buildXTCI(QDomElement& element, int* counter, const KXOCRBill& bill) const
{
    declarePositions(element, counter, KXOrderItemList(myPositions).filter(bill.shippingGroupId()));
}

void KXOptimizeJobFotos::declarePositions(QDomElement& element, int* counter,
                                          const QList<KXOrderItem*>& positions) const
{
    for (KXOrderItem* position : positions) {
        QDomElement orderPosition = KXOrderableItem::buildOrderPositionElement(element);
        bool optimize = position->useABK();
        KXOrderableItem::fillXTCIOrderPosition(orderPosition, int(position->amount()), position->article(), *counter,
                                               -1, KXOCRBillPosition(), &optimize);
        ++*counter;
    }
}
