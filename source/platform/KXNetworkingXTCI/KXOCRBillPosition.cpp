#include "KXOCRBillPosition.h"

KXOCRBillPosition::KXOCRBillPosition() : myData(QSharedPointer<Data>::create()) {}

KXOCRBillPosition::KXOCRBillPosition(const KXOrderStatistic& statistic, int quantity)
    : myData(QSharedPointer<Data>::create())
{
    myData->statistic = statistic;
    myData->quantity = quantity;
    myData->freeQuantity = quantity;
    myData->valid = true;
}

void KXOCRBillPosition::reduceFreeQuantity(int quantity) const
{
    myData->freeQuantity -= quantity;
}

KXOCRBillPosition KXOCRBillPosition::detachedCopy() const
{
    if (!isValid())
        return KXOCRBillPosition();
    KXOCRBillPosition copy(myData->statistic, myData->quantity);
    copy.setRequestPosition(myData->requestPosition);
    copy.setSum(myData->sum);
    copy.setOrderParts(myData->parts);
    return copy;
}
