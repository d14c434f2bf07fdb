#pragma once

#include "KXAPMBillPosition.h"
#include "KXAPMStatus.h"
#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXOrderStatistic.h"

// A bill of one shipping group calculated locally from the catalogue
// prices: each article's price times its count, the group's transfer
// article as shipping costs when anything is billed, and the express
// article of the chosen type. It is invalid when an article is unknown,
// no longer offered, or (for a point-of-sale status) not orderable there.
class KXAPMBill
{
public:
    KXAPMBill() = default;
    KXAPMBill(const KXOrderStatistic& statistic, const KXShippingGroupId& group, const KXAPMStatus& status,
              const KXExpressType& expressType);

    bool isValid() const { return myValid; }
    KXShippingGroupId shippingGroupId() const { return myGroup; }
    KXOrderStatistic statistic() const { return myStatistic; }
    int totalItemCount(const KXArticleClass& articleClass) const;
    KXMoney totalItemCost(const KXArticleClass& articleClass) const;
    KXMoney transferFee() const;
    KXMoney priceOfExpressFee() const;
    KXMoney total() const;
    // What choosing the method adds to a bill under the price key: its fee
    // article's price; nothing without one.
    static KXMoney priceOfPaymentFee(const KXPaymentMethod& method, const KXAPMPriceKey& priceKey);
    static KXMoney priceOfShipmentFee(const KXShipmentMethod& method, const KXAPMPriceKey& priceKey);
    KXAPMStatus apmStatus() const { return myStatus; }
    KXOrderSource orderSource() const { return myStatus.priceKey().orderSource(); }

    // One position per article of the statistic that the bill can deliver, by article id.
    KXAPMBillPositionList billPositions() const { return myPositions; }
    // The positions of the articles it cannot deliver, by article id.
    KXAPMBillPositionInvalidList invalidBillPositions() const { return myInvalidPositions; }
    KXAPMBillPositionList sortedBillPositions(const KXArticleClass& articleClass) const;
    // Replaces the position of its article, or adds it.
    void setBillPosition(const KXAPMBillPosition& position);
    // The article's position; null when the bill has none.
    const KXAPMBillPosition* findBillPosition(const KXArticle& article) const;

private:
    KXOrderStatistic myStatistic;
    KXShippingGroupId myGroup;
    KXAPMStatus myStatus;
    KXExpressType myExpressType;
    bool myValid = false;
    KXAPMBillPositionList myPositions;
    KXAPMBillPositionInvalidList myInvalidPositions;
};
