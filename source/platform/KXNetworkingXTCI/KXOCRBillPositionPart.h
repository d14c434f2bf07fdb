#pragma once

#include "KXAPMPriceKey.h"
#include "KXMoney.h"

#include <QDomElement>

// A part of a calculated bill position: an add-on article ordered with the
// position's product, with the quantity and unit price the order server
// calculated for it. A default-constructed part prices nothing.
//
// Its price information in an order request is written as the attributes
// "price" (unit price) and "total_price" (for the quantity declared).
class KXOCRBillPositionPart
{
public:
    KXOCRBillPositionPart() = default;
    KXOCRBillPositionPart(int articleId, int quantity, const KXMoney& price)
        : myArticleId(articleId), myQuantity(quantity), myPrice(price)
    {
    }

    bool isValid() const { return myArticleId > 0; }
    int articleId() const { return myArticleId; }
    int quantity() const { return myQuantity; }
    // The unit price.
    KXMoney price() const { return myPrice; }
    void setQuantity(int quantity) { myQuantity = quantity; }
    // The price without offers; the catalogue knows one price per article,
    // whatever the key.
    KXMoney nonOfferPrice(const KXAPMPriceKey& key) const;
    // Writes the article ("artid"), the unit price and the total for the
    // quantity into the element; an invalid part writes nothing.
    void buildPriceInformation(QDomElement& element, int quantity) const;

private:
    int myArticleId = 0;
    int myQuantity = 0;
    KXMoney myPrice;
};
