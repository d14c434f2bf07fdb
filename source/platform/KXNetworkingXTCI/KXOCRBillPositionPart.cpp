#include "KXOCRBillPositionPart.h"

#include "KXArticle.h"

KXMoney KXOCRBillPositionPart::nonOfferPrice(const KXAPMPriceKey&) const
{
    return KXArticle::createFromArticleId(myArticleId).price();
}

void KXOCRBillPositionPart::buildPriceInformation(QDomElement& element, int quantity) const
{
    if (!isValid())
        return;
    // The priced article goes with its price, so that a declared add-on
    // names what it is.
    element.setAttribute(QStringLiteral("artid"), myArticleId);
    myPrice.toXmlAttribute(element, QStringLiteral("price"));
    (myPrice * quantity).toXmlAttribute(element, QStringLiteral("total_price"));
}
