/*
 * Settles which price classes the spot colour and video extras are charged under.
 */
#include "KXArticlePriceCalculator.h"

#include "KXArticleList.h"

void KXArticlePriceCalculator::setSpotColorAddOn(const KXSpotColor& color)
{
    // Replaces the add-on the constructor took from the statistic; an unprintable colour clears
    // it.
    const bool printable = color.isValid() && myArticle.availableSpotColors().contains(color);
    mySpotColorAddOn = printable ? KXPriceClass(KXArticle::spotColorPriceClass(color)) : KXPriceClass();
}

KXPriceClass KXArticlePriceCalculator::videoAddOn() const
{
    // A chosen add-on is returned even without videos; the fallback needs at least one.
    if (myAddOns.videoAddOn().isValid() || myAddOns.content().videos() <= 0)
        return myAddOns.videoAddOn();
    const KXArticle cheapest = KXArticleList(myArticle.findDependentArticles(KXArticleClass(VIDEO_ADD_ON_CLASS))).cheapest();
    return cheapest.isValid() ? KXPriceClass(cheapest.priceClass()) : KXPriceClass();
}
