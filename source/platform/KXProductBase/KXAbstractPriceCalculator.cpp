#include "KXAbstractPriceCalculator.h"

KXMoney KXAbstractPriceCalculator::unitPrice() const
{
    return article().price() + priceOfSpotColor(spotColorAddOn());
}

KXMoney KXAbstractPriceCalculator::priceOfSpotColor(const KXSpotColor& color) const
{
    const KXArticle product = article();
    if (!color.isValid() || !product.availableSpotColors().contains(color))
        return KXMoney(0, product.price().currency());
    return product.findDependentArticle(KXArticle::spotColorPriceClass(color)).price();
}
