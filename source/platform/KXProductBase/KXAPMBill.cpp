#include "KXAPMBill.h"

KXAPMBill::KXAPMBill(const KXOrderStatistic& statistic, const KXShippingGroupId& group, const KXAPMStatus& status,
                     const KXExpressType& expressType)
    : myStatistic(statistic), myGroup(group), myStatus(status), myExpressType(expressType), myValid(true)
{
    for (const KXArticle& article : statistic.articles()) {
        if (!article.isValid() || !article.isOrderable() || (status.isPointOfSale() && !article.isOrderableViaPOS()))
            myValid = false;
    }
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
    if (myStatistic.isEmpty() || myExpressType.value() == 1)
        return KXMoney(0);
    return KXArticle::findExpressArticle(KXExpressKey(myGroup, myExpressType)).price();
}

KXMoney KXAPMBill::total() const
{
    return totalItemCost(KXArticleClass(~qint64(0x80000))) + transferFee() + priceOfExpressFee();
}
