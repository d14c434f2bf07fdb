/*
 * Sends the coupon code as the text of a "coupon_code" element and reads the conditions from the
 * answer into the same coupon, so coupon() is complete once the action has run.
 */
#include "KXNetworkingActionCouponCheck.h"

#include <QCoreApplication>

KXNetworkingActionCouponCheck::KXNetworkingActionCouponCheck(const QString& code)
    : KXNetworkingActionXTCI(QStringLiteral("couponcheck_request"),
                             QCoreApplication::translate("KXNetworkingFactory", "Gutschein wird geprüft...")),
      myCoupon(code)
{
}

void KXNetworkingActionCouponCheck::buildRequest(QDomElement& root) const
{
    // Nodes have to be created by the document that root belongs to.
    QDomElement code = root.ownerDocument().createElement(QStringLiteral("coupon_code"));
    code.appendChild(root.ownerDocument().createTextNode(myCoupon.code()));
    root.appendChild(code);
}

void KXNetworkingActionCouponCheck::takeAnswer(const KXNetworkingResult& result)
{
    const QDomElement element = result.contentNode().firstChildElement(QStringLiteral("coupon"));
    if (element.isNull())
        return;
    // A missing attribute reads as an empty text, so a coupon without "min_quantity" gets the
    // quantity 0.
    myCoupon.setMinimumSpentValue(KXMoney::fromXmlText(element.attribute(QStringLiteral("min_value"))));
    myCoupon.setMinimumQuantity(element.attribute(QStringLiteral("min_quantity")).toInt());
    // Collected in a fresh list that replaces the old one; no "article" elements give an empty
    // list.
    QList<int> articleIds;
    for (QDomElement article = element.firstChildElement(QStringLiteral("article")); !article.isNull();
         article = article.nextSiblingElement(QStringLiteral("article")))
        articleIds << article.attribute(QStringLiteral("id")).toInt();
    myCoupon.setArticleIds(articleIds);
}
