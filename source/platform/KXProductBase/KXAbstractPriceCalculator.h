#pragma once

#include "KXAPMPriceKey.h"
#include "KXArticle.h"
#include "KXArticleVariants.h"
#include "KXMoney.h"
#include "KXOrderStatistic.h"
#include "KXPriceClass.h"
#include "KXSpotColor.h"

#include <QMap>

// Base of the price calculators: what a product of an article costs. The
// inputs are the calculator's own virtuals, so a calculator of a designed
// product can count what the product holds.
//
// The catalogue prices extras as add-on articles of the product, found by
// price class: the templates of a paying class, the spot colour, a video
// (per video area), a map ("map", per map area with content) and pages
// beyond the PAGES_INCLUDED a product comes with ("pagepackage", per
// PAGES_PER_PACKAGE pages begun). An extra whose add-on article the
// catalogue does not hold costs nothing.
class KXAbstractPriceCalculator
{
public:
    static const int PAGES_INCLUDED = 24;
    static const int PAGES_PER_PACKAGE = 2;

    virtual ~KXAbstractPriceCalculator() = default;

    // Uses of templates of paying price classes, per class.
    virtual QMap<KXPriceClass, int> boughtAdditionalContent() const { return {}; }
    virtual int countMapAreas() const { return 0; }
    virtual int countVideoAreas() const { return 0; }
    virtual int countPages() const = 0;
    // The price class of the add-on that a video costs; none by default.
    virtual KXPriceClass videoAddOn() const { return KXPriceClass(); }
    // The price class of the spot-colour add-on the product is printed
    // with; none by default.
    virtual KXPriceClass spotColorAddOn() const { return KXPriceClass(); }
    virtual KXArticle article() const = 0;
    virtual KXPriceClass flyLeafAddOn() const { return KXPriceClass(); }
    virtual KXArticleVariants flyLeafVariant() const { return KXArticleVariants(); }
    virtual KXAPMPriceKey defaultPriceKey() const { return KXAPMPriceKey(); }

    // The add-on articles the inputs cost, with their counts.
    KXOrderStatistic boughtTemplates() const;
    KXOrderStatistic boughtSpotColor() const;
    KXOrderStatistic boughtVideoAreas() const;
    KXOrderStatistic boughtPagePackages() const;
    KXOrderStatistic boughtMapAreas() const;

    // The article's price plus everything bought with it.
    KXMoney unitPrice() const;
    // What printing the product in the colour adds: the price of the
    // article's spot-colour add-on for it; nothing for no colour or a
    // colour the article is not printed with.
    KXMoney priceOfSpotColor(const KXSpotColor& color) const;

private:
    KXOrderStatistic bought(const KXPriceClass& priceClass, int count) const;
};
