/*
 * Looks up and filters the positions of one calculated bill and flags its coupons. The lookups
 * scan in stored order and return positions by value, but such a copy still shares its data with
 * the bill, so reducing the free quantity on a result changes what the next positionByStatistic
 * call finds.
 */
#include "KXOCRBill.h"

#include "KXArticle.h"

KXOCRBillPosition KXOCRBill::positionByStatistic(const KXOrderStatistic& statistic) const
{
    KXOCRBillPosition firstMatch;
    for (const KXOCRBillPosition& position : myPositions) {
        if (position.statistic() != statistic)
            continue;
        if (position.freeQuantity() > 0)
            return position;
        // Remembers the first match only: free quantities 0 and 3 return the second position
        // above, while 0 and 0 return the first, valid but used up.
        if (!firstMatch.isValid())
            firstMatch = position;
    }
    return firstMatch;
}

void KXOCRBill::markCouponAsDefective(const QString& code)
{
    for (KXOCRBillCoupon& coupon : myCoupons) {
        if (coupon.code() == code)
            coupon.setDefective(true);
    }
}

KXOCRBillPosition KXOCRBill::positionByArticleId(int articleId) const
{
    for (const KXOCRBillPosition& position : myPositions) {
        for (const KXArticle& article : position.statistic().articles()) {
            if (article.articleId() == articleId)
                return position;
        }
    }
    return KXOCRBillPosition();
}

QList<KXOCRBillPosition> KXOCRBill::positions(const KXShippingGroupId& group) const
{
    QList<KXOCRBillPosition> inGroup;
    for (const KXOCRBillPosition& position : myPositions) {
        const KXArticle article = KXArticle::createFromArticleId(position.articleId());
        // A bill of one group keeps positions of unknown articles.
        if (article.isValid() ? article.shippingGroupId() == group : group == myGroup)
            inGroup << position;
    }
    return inGroup;
}
