/*
 * Implements a bill position as a handle on shared data: both constructors allocate a fresh block,
 * while copying the handle shares it. Setters and reduceFreeQuantity therefore show in every copy,
 * and detachedCopy gives independent numbers.
 */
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

// Can be const because the pointer stays the same and only the shared block changes. Nothing stops
// at zero: 2 reduced by 3 leaves -1, which positionByStatistic treats as not free.
void KXOCRBillPosition::reduceFreeQuantity(int quantity) const
{
    myData->freeQuantity -= quantity;
}

KXOCRBillPosition KXOCRBillPosition::detachedCopy() const
{
    if (!isValid())
        return KXOCRBillPosition();
    KXOCRBillPosition copy;
    *copy.myData = *myData;
    copy.myData->freeQuantity = myData->quantity;
    return copy;
}

int KXOCRBillPosition::articleId() const
{
    const auto entries = myData->statistic.entries();
    return entries.isEmpty() ? 0 : entries.first().first.articleId();
}

KXMoney KXOCRBillPosition::subTotalPrice() const
{
    // A price of 10.00 with a part of quantity 2 at 1.50 gives 13.00.
    KXMoney total = myData->price;
    for (const KXOCRBillPositionPart& part : myData->parts)
        total = total + part.price() * part.quantity();
    return total;
}

void KXOCRBillPosition::setDiscount(int model, int level, int maxNumberOfFotos)
{
    myData->discountModel = model;
    myData->discountLevel = level;
    myData->maxNumberOfFotos = maxNumberOfFotos;
}

bool KXOCRBillPosition::operator<(const KXOCRBillPosition& other) const
{
    // Positions without a request number hold -1 and so sort before those numbered from 0.
    if (orderPositionId() != other.orderPositionId())
        return orderPositionId() < other.orderPositionId();
    return articleId() < other.articleId();
}
