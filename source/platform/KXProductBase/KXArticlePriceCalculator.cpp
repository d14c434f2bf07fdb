#include "KXArticlePriceCalculator.h"

void KXArticlePriceCalculator::setSpotColorAddOn(const KXSpotColor& color)
{
    const bool printable = color.isValid() && myArticle.availableSpotColors().contains(color);
    mySpotColorAddOn = printable ? KXPriceClass(KXArticle::spotColorPriceClass(color)) : KXPriceClass();
}
