#pragma once

#include "KXArticleVariants.h"
#include "KXContentStatistic.h"
#include "KXPriceClass.h"

// The extras of a designed product that a product dialog or a price
// calculator starts from: its content statistic, the price classes of the
// add-ons its videos and its spot colour cost, and its fly leaf.
class KXModelAddOnStatistic
{
public:
    KXModelAddOnStatistic() = default;
    explicit KXModelAddOnStatistic(const KXContentStatistic& content, const KXPriceClass& video = KXPriceClass(),
                                   const KXPriceClass& spot = KXPriceClass())
        : myContent(content), myVideo(video), mySpot(spot) {}

    KXContentStatistic content() const { return myContent; }
    KXPriceClass videoAddOn() const { return myVideo; }
    KXPriceClass spotColorAddOn() const { return mySpot; }
    KXPriceClass flyLeafAddOn() const { return myFlyLeaf; }
    KXArticleVariants flyLeafVariant() const { return myFlyLeafVariant; }
    void setFlyLeafAddOn(const KXPriceClass& flyLeaf, const KXArticleVariants& variant)
    {
        myFlyLeaf = flyLeaf;
        myFlyLeafVariant = variant;
    }

private:
    KXContentStatistic myContent;
    KXPriceClass myVideo;
    KXPriceClass mySpot;
    KXPriceClass myFlyLeaf;
    KXArticleVariants myFlyLeafVariant;
};
