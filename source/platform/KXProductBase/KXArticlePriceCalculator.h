#pragma once

#include "KXAbstractPriceCalculator.h"
#include "KXModelAddOnStatistic.h"

// The price of a product given by its article and page count, and, for a
// product dialog, the extras of a designed product as its add-on statistic.
class KXArticlePriceCalculator : public KXAbstractPriceCalculator
{
public:
    // The class of the video add-on articles (a QR code per video).
    static const qint64 VIDEO_ADD_ON_CLASS = qint64(1) << 24;

    KXArticlePriceCalculator(const KXArticle& article, int pages) : myArticle(article), myPages(pages) {}
    KXArticlePriceCalculator(const KXArticle& article, int pages, const KXModelAddOnStatistic& addOns)
        : myArticle(article), myPages(pages), myAddOns(addOns), mySpotColorAddOn(addOns.spotColorAddOn()) {}

    QMap<KXPriceClass, int> boughtAdditionalContent() const override { return myAddOns.content().contentByPriceClass(); }
    int countMapAreas() const override { return myAddOns.content().maps(); }
    int countVideoAreas() const override { return myAddOns.content().videos(); }
    int countPages() const override { return myPages; }
    // Without a chosen video add-on, videos cost the article's cheapest one.
    KXPriceClass videoAddOn() const override;
    KXPriceClass spotColorAddOn() const override { return mySpotColorAddOn; }
    KXArticle article() const override { return myArticle; }
    KXPriceClass flyLeafAddOn() const override { return myAddOns.flyLeafAddOn(); }
    KXArticleVariants flyLeafVariant() const override { return myAddOns.flyLeafVariant(); }

    // A colour the article is not printed with adds nothing.
    void setSpotColorAddOn(const KXSpotColor& color);

private:
    KXArticle myArticle;
    int myPages;
    KXModelAddOnStatistic myAddOns;
    KXPriceClass mySpotColorAddOn;
};
