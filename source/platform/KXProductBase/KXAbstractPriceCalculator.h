#pragma once

#include "KXArticle.h"
#include "KXMoney.h"
#include "KXSpotColor.h"

// Base of the price calculators: what a product of an article costs. The
// inputs are the calculator's own virtuals, so a calculator of a designed
// product can count what the product holds.
class KXAbstractPriceCalculator
{
public:
    virtual ~KXAbstractPriceCalculator() = default;

    virtual KXArticle article() const = 0;
    virtual int countPages() const = 0;
    // The spot colour the product is printed with; none by default.
    virtual KXSpotColor spotColorAddOn() const { return KXSpotColor(); }

    // The article's price plus the spot colour's.
    KXMoney unitPrice() const;
    // What printing the product in the colour adds: the price of the
    // article's spot-colour add-on for it; nothing for no colour or a
    // colour the article is not printed with.
    KXMoney priceOfSpotColor(const KXSpotColor& color) const;
};
