#pragma once

#include "KXAbstractPriceCalculator.h"

// The price of a product given by its article and page count.
class KXArticlePriceCalculator : public KXAbstractPriceCalculator
{
public:
    KXArticlePriceCalculator(const KXArticle& article, int pages) : myArticle(article), myPages(pages) {}

    KXArticle article() const override { return myArticle; }
    int countPages() const override { return myPages; }
    KXSpotColor spotColorAddOn() const override { return mySpotColor; }
    void setSpotColorAddOn(const KXSpotColor& color) { mySpotColor = color; }

private:
    KXArticle myArticle;
    int myPages;
    KXSpotColor mySpotColor;
};
