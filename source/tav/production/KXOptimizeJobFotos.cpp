#include "KXOptimizeJobFotos.h"

#include "KXItemFoto.h"
#include "KXLoadExifController.h"
#include "KXOCRBillPosition.h"
#include "KXOrderItem.h"
#include "KXOrderTxtPartBuilder.h"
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
