/*
 * Turns an order statistic into bill positions and sums up its costs. The constructor sorts each
 * valid article into the deliverable or the invalid positions and settles whether the bill is
 * valid. Counts and costs are worked out from the statistic at each call, not from the positions,
 * so replacing a position with setBillPosition() leaves the totals as they were. The transfer and
 * express fees come from articles looked up by shipping group.
 */
#include "KXAPMBill.h"

#include <algorithm>

KXAPMBill::KXAPMBill(const KXOrderStatistic& statistic, const KXShippingGroupId& group, const KXAPMStatus& status,
                     const KXExpressType& expressType)
    : myStatistic(statistic), myGroup(group), myStatus(status), myExpressType(expressType), myValid(true)
{
    const auto deliverable = [&status](const KXArticle& article) {
        return article.isOrderable() && (!status.isPointOfSale() || article.isOrderableViaPOS());
    };
    // One unknown or undeliverable article makes the whole bill invalid, yet the loop below still
    // lists the others. An empty statistic leaves the bill valid.
    for (const KXArticle& article : statistic.articles()) {
        if (!article.isValid() || !deliverable(article))
            myValid = false;
    }
    for (const QPair<KXArticle, int>& entry : statistic.entries()) {
        if (!entry.first.isValid())
            continue;
        const bool print = entry.first.hasArticleClass(KXArticleClass(0x38000));
        KXAPMBillPosition position(entry.first, print ? 1 : entry.second, print ? entry.second : 0,
                                   entry.first.price());
        // The position's constructor multiplies the unit price by the quantity, which is 1 for
        // prints. For 30 prints at 0.10 it arrives at 0.10, and this sets the 3.00 for all of
        // them.
        position.setTotalPrice(entry.first.price() * entry.second);
        // Each article id appears once per list: a repeated one replaces its earlier deliverable
        // position, while among the invalid ones the first stays.
        if (deliverable(entry.first))
            setBillPosition(position);
        else if (!std::any_of(myInvalidPositions.cbegin(), myInvalidPositions.cend(),
                              [&entry](const KXAPMBillPosition& known) {
                                  return known.product().articleId() == entry.first.articleId();
                              }))
            myInvalidPositions << KXAPMBillPositionInvalid(position);
    }
}

KXAPMBillPositionList KXAPMBill::sortedBillPositions(const KXArticleClass& articleClass) const
{
    KXAPMBillPositionList positions;
    for (const KXAPMBillPosition& position : myPositions) {
        if (position.product().hasArticleClass(articleClass))
            positions << position;
    }
    // Positions added through setBillPosition() stand at the end of the list, so the order by
    // article id has to be made here.
    std::sort(positions.begin(), positions.end(), [](const KXAPMBillPosition& a, const KXAPMBillPosition& b) {
        return a.product().articleId() < b.product().articleId();
    });
    return positions;
}

void KXAPMBill::setBillPosition(const KXAPMBillPosition& position)
{
    for (KXAPMBillPosition& existing : myPositions) {
        if (existing.product().articleId() == position.product().articleId()) {
            existing = position;
            return;
        }
    }
    myPositions << position;
}

// The pointer leads into the bill's own list: use it before the next setBillPosition() and no
// longer than the bill lives.
const KXAPMBillPosition* KXAPMBill::findBillPosition(const KXArticle& article) const
{
    for (const KXAPMBillPosition& position : myPositions) {
        if (position.product().articleId() == article.articleId())
            return &position;
    }
    return nullptr;
}

int KXAPMBill::totalItemCount(const KXArticleClass& articleClass) const
{
    int count = 0;
    for (const QPair<KXArticle, int>& entry : myStatistic.entries()) {
        if (entry.first.hasArticleClass(articleClass))
            count += entry.second;
    }
    return count;
}

KXMoney KXAPMBill::totalItemCost(const KXArticleClass& articleClass) const
{
    KXMoney cost(0);
    for (const QPair<KXArticle, int>& entry : myStatistic.entries()) {
        if (entry.first.hasArticleClass(articleClass))
            cost = cost + entry.first.price() * entry.second;
    }
    // The transfer fee belongs to no entry of the statistic's loop above; it is added when the
    // class asked for includes the bit 0x80000.
    if (articleClass.intersects(KXArticleClass(0x80000)))
        cost = cost + transferFee();
    return cost;
}

KXMoney KXAPMBill::transferFee() const
{
    if (myStatistic.isEmpty())
        return KXMoney(0);
    return KXArticle::findTransferArticle(myGroup).price();
}

KXMoney KXAPMBill::priceOfExpressFee() const
{
    // An express type of value 1 costs nothing and needs no article, nor does a bill without
    // articles.
    if (myStatistic.isEmpty() || myExpressType.value() == 1)
        return KXMoney(0);
    return KXArticle::findExpressArticle(KXExpressKey(myGroup, myExpressType)).price();
}

// The price key has no influence on the result; the fee is the price of the method's own article.
KXMoney KXAPMBill::priceOfPaymentFee(const KXPaymentMethod& method, const KXAPMPriceKey&)
{
    const KXArticle fee = method.paymentFeeProduct();
    return fee.isValid() ? fee.price() : KXMoney(0);
}

KXMoney KXAPMBill::priceOfShipmentFee(const KXShipmentMethod& method, const KXAPMPriceKey&)
{
    const KXArticle fee = KXArticle::createFromShipmentMethodId(method.id());
    return fee.isValid() ? fee.price() : KXMoney(0);
}

KXMoney KXAPMBill::total() const
{
    // The bit 0x80000 is masked out because totalItemCost() would add the transfer fee for it.
    // With items at 10, transfer at 3 and express at 2 the total is 15; with the bit left in it
    // would be 18.
    return totalItemCost(KXArticleClass(~qint64(0x80000))) + transferFee() + priceOfExpressFee();
}
