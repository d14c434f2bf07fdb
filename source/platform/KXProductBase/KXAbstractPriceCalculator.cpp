/*
 * Works out which extra articles a product's content adds and what one piece costs with them. Each
 * bought...() method turns a count or a chosen add-on into a statistic through bought(), and
 * unitPrice() adds these extras to the article's own price.
 */
#include "KXAbstractPriceCalculator.h"

KXOrderStatistic KXAbstractPriceCalculator::bought(const KXPriceClass& priceClass, int count) const
{
    KXOrderStatistic statistic;
    // Without a valid price class or a positive count nothing is bought, so callers may pass a
    // count of zero unchecked.
    if (!priceClass.isValid() || count <= 0)
        return statistic;
    const KXArticle product = article();
    const KXArticle addOn = product.findDependentArticle(priceClass);
    // An add-on for named articles only is none for the others.
    if (addOn.isValid() && (addOn.addOnFor().isEmpty() || addOn.addOnFor().contains(product.articleId())))
        statistic.insert(addOn, count);
    return statistic;
}

KXOrderStatistic KXAbstractPriceCalculator::boughtTemplates() const
{
    KXOrderStatistic statistic;
    const QMap<KXPriceClass, int> content = boughtAdditionalContent();
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        statistic.add(bought(it.key(), it.value()));
    return statistic;
}

KXOrderStatistic KXAbstractPriceCalculator::boughtSpotColor() const
{
    return bought(spotColorAddOn(), 1);
}

KXOrderStatistic KXAbstractPriceCalculator::boughtVideoAreas() const
{
    return bought(videoAddOn(), countVideoAreas());
}

KXOrderStatistic KXAbstractPriceCalculator::boughtPagePackages() const
{
    const int extraPages = countPages() - PAGES_INCLUDED;
    // Rounds up to whole packages: if a package held 8 pages, 9 extra pages would give (9 + 7) / 8
    // = 2. Pages within the included ones give 0.
    const int packages = extraPages > 0 ? (extraPages + PAGES_PER_PACKAGE - 1) / PAGES_PER_PACKAGE : 0;
    return bought(KXPriceClass(QStringLiteral("pagepackage")), packages);
}

KXOrderStatistic KXAbstractPriceCalculator::boughtMapAreas() const
{
    return bought(KXPriceClass(QStringLiteral("map")), countMapAreas());
}

KXMoney KXAbstractPriceCalculator::unitPrice() const
{
    KXMoney price = article().price();
    // A new kind of extra has to join this list, or it is missing from the price.
    for (const KXOrderStatistic& extras :
         {boughtTemplates(), boughtSpotColor(), boughtVideoAreas(), boughtPagePackages(), boughtMapAreas()}) {
        for (const QPair<KXArticle, int>& entry : extras.entries())
            price = price + entry.first.price() * entry.second;
    }
    return price;
}

KXMoney KXAbstractPriceCalculator::priceOfSpotColor(const KXSpotColor& color) const
{
    const KXArticle product = article();
    // A color the product does not offer costs zero in the product's currency.
    if (!color.isValid() || !product.availableSpotColors().contains(color))
        return KXMoney(0, product.price().currency());
    return product.findDependentArticle(KXArticle::spotColorPriceClass(color)).price();
}
