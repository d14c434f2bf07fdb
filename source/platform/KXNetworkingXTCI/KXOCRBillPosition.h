#pragma once

#include "KXMoney.h"
#include "KXOCRBillPositionPartList.h"
#include "KXOrderStatistic.h"

#include <QSharedPointer>

// A position of a bill that the order server calculated: the statistic it
// prices and how many of it are still free to be declared. Copies share
// one position, so declaring through any copy reduces the server bill's
// free quantity (positions are handed around by const reference).
class KXOCRBillPosition
{
public:
    KXOCRBillPosition();
    KXOCRBillPosition(const KXOrderStatistic& statistic, int quantity);

    bool isValid() const { return myData->valid; }
    KXOrderStatistic statistic() const { return myData->statistic; }
    int quantity() const { return myData->quantity; }
    int freeQuantity() const { return myData->freeQuantity; }
    // The photos the position prices: all prints of its article.
    int totalNumberOfFotos() const { return myData->quantity; }
    void reduceFreeQuantity(int quantity) const;
    // The position number of the request that the server priced, and its sum.
    int requestPosition() const { return myData->requestPosition; }
    void setRequestPosition(int position) { myData->requestPosition = position; }
    KXMoney sum() const { return myData->sum; }
    void setSum(const KXMoney& sum) { myData->sum = sum; }
    // The add-on articles the server priced with the position's product.
    KXOCRBillPositionPartList orderParts() const { return myData->parts; }
    void setOrderParts(const KXOCRBillPositionPartList& parts) { myData->parts = parts; }
    // The part of the article; an invalid part when the position has none.
    KXOCRBillPositionPart orderPartByArticleId(int articleId) const { return myData->parts.byArticleId(articleId); }
    // A copy of its own, with the whole quantity free again.
    KXOCRBillPosition detachedCopy() const;

private:
    struct Data
    {
        KXOrderStatistic statistic;
        int quantity = 0;
        int freeQuantity = 0;
        bool valid = false;
        int requestPosition = -1;
        KXMoney sum;
        KXOCRBillPositionPartList parts;
    };
    QSharedPointer<Data> myData;
};
