/*
 * Looks up a product's add-ons by article class or price class, and carries the list to and from
 * "addon" child elements, writing only the article id form while reading the price class form as
 * well.
 */
#include "KXModelAddOnList.h"

KXPriceClass KXModelAddOnList::priceClass(const KXArticleClass& articleClass) const
{
    const KXArticleList ofClass = filter(articleClass, true);
    return ofClass.isEmpty() ? KXPriceClass() : KXPriceClass(ofClass.first().priceClass());
}

bool KXModelAddOnList::containsAddOn(const KXPriceClassSet& priceClasses) const
{
    for (const KXArticle& addOn : *this) {
        if (priceClasses.contains(KXPriceClass(addOn.priceClass())))
            return true;
    }
    return false;
}

void KXModelAddOnList::toVbk(QDomElement& element) const
{
    for (const KXArticle& addOn : *this) {
        QDomElement child = element.ownerDocument().createElement(QStringLiteral("addon"));
        child.setAttribute(QStringLiteral("articleid"), addOn.articleId());
        if (addOn.selectedVariants().isValid())
            child.setAttribute(QStringLiteral("variants"), addOn.selectedVariants().toString());
        element.appendChild(child);
    }
}

void KXModelAddOnList::fromVbk(const QDomElement& element)
{
    // Cleared first, so an element without add-on children leaves an empty list, not the previous
    // one.
    clear();
    for (QDomElement child = element.firstChildElement(QStringLiteral("addon")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("addon"))) {
        // An id wins when both attributes are present; one that is not a number becomes 0 through
        // toInt() and is left to the isValid() check below.
        KXArticle addOn = child.hasAttribute(QStringLiteral("articleid"))
                              ? KXArticle::createFromArticleId(child.attribute(QStringLiteral("articleid")).toInt())
                              : KXArticle().findDependentArticle(child.attribute(QStringLiteral("priceclass")));
        if (!addOn.isValid())
            continue;
        addOn.setSelectedVariants(KXArticleVariants(child.attribute(QStringLiteral("variants"))));
        append(addOn);
    }
}
