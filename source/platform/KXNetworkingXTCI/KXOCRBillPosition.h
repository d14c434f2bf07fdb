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

    // The priced article (the statistic's first) and the request position
    // the cart sent for it.
    int articleId() const;
    int orderPositionId() const { return myData->requestPosition; }
    // The product's unit price; with its parts' prices the unit sub-total.
    KXMoney price() const { return myData->price; }
    void setPrice(const KXMoney& price) { myData->price = price; }
    KXMoney subTotalPrice() const;
    KXMoney totalPrice() const { return myData->sum; }
    // The regular price; without one (no offer) it has no price.
    KXMoney nonOfferPrice(const KXAPMPriceKey&) const { return myData->nonOfferPrice; }
    void setNonOfferPrice(const KXMoney& price) { myData->nonOfferPrice = price; }
    // Discount model (512 photo pack, 1024 photo base package), its level
    // and the photos the base price covers.
    int discountModel() const { return myData->discountModel; }
    int discountLevel() const { return myData->discountLevel; }
    int maxNumberOfFotos() const { return myData->maxNumberOfFotos; }
    void setDiscount(int model, int level, int maxNumberOfFotos);
    bool isFotopack() const { return (myData->discountModel & 512) != 0; }
    bool isFotoBasePackage() const { return (myData->discountModel & 1024) != 0; }
    // By request position, then article: an order of its own for positions
    // the cart does not know.
    bool operator<(const KXOCRBillPosition& other) const;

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
        KXMoney price;
        KXMoney nonOfferPrice;
        int discountModel = 0;
        int discountLevel = 0;
        int maxNumberOfFotos = 0;
    };
    QSharedPointer<Data> myData;
};
