#pragma once

#include "KXArticle.h"
#include "KXDiscountLimit.h"
#include "KXMoney.h"

#include <QList>
#include <QMap>

// The price of one level of a product under a discount model, and the last
// photo count the level covers.
struct KXAPMPriceValue
{
    KXMoney price;
    int upperLimit = 0;
};

// One article of a locally calculated bill. A photo-print position is one
// order of all prints of its format: quantity 1, numberOfFotos the prints;
// any other position counts its pieces as quantity. The price levels of
// the product travel with the position (the catalogue knows one price per
// article); a position without levels prices every photo at its unit price.
class KXAPMBillPosition
{
public:
    KXAPMBillPosition() = default;
    KXAPMBillPosition(const KXArticle& product, int quantity, int numberOfFotos, const KXMoney& unitPrice)
        : myProduct(product), myQuantity(quantity), myNumberOfFotos(numberOfFotos), myUnitPrice(unitPrice),
          myTotalPrice(unitPrice * quantity)
    {
    }
    virtual ~KXAPMBillPosition() = default;
    KXAPMBillPosition(const KXAPMBillPosition&) = default;
    KXAPMBillPosition& operator=(const KXAPMBillPosition&) = default;

    bool isValid() const { return myProduct.isValid(); }
    KXArticle product() const { return myProduct; }
    int discountModel() const { return myLimit.discountModel(); }
    int quantity() const { return myQuantity; }
    int numberOfFotos() const { return myNumberOfFotos; }
    KXMoney unitPrice() const { return myUnitPrice; }
    KXMoney totalPrice() const { return myTotalPrice; }
    void setTotalPrice(const KXMoney& total) { myTotalPrice = total; }
    // Without an offer the regular price has no price.
    KXMoney nonOfferUnitPrice() const { return myNonOfferUnitPrice; }
    void setNonOfferUnitPrice(const KXMoney& price) { myNonOfferUnitPrice = price; }
    KXDiscountLimit discountLimit() const { return myLimit; }
    void setDiscountLimit(const KXDiscountLimit& limit) { myLimit = limit; }
    // The product's price at a level of the position's discount model.
    KXAPMPriceValue priceValue(int level) const { return myLevels.value(level); }
    void setPriceValue(int level, const KXAPMPriceValue& value) { myLevels.insert(level, value); }

private:
    KXArticle myProduct;
    int myQuantity = 0;
    int myNumberOfFotos = 0;
    KXMoney myUnitPrice;
    KXMoney myTotalPrice;
    KXMoney myNonOfferUnitPrice;
    KXDiscountLimit myLimit;
    QMap<int, KXAPMPriceValue> myLevels;
};

using KXAPMBillPositionList = QList<KXAPMBillPosition>;

// A position of an article that the bill's way of delivery cannot deliver:
// no longer offered, or not at a point of sale. It is listed without a price
// and makes its bill invalid.
class KXAPMBillPositionInvalid : public KXAPMBillPosition
{
public:
    KXAPMBillPositionInvalid() = default;
    explicit KXAPMBillPositionInvalid(const KXAPMBillPosition& position) : KXAPMBillPosition(position) {}
};

using KXAPMBillPositionInvalidList = QList<KXAPMBillPositionInvalid>;
