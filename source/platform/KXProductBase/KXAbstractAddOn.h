/*
 * A plain value pairing a price class with variants, where the price class alone decides whether
 * there is an add-on at all.
 */
#pragma once

#include "KXArticleVariants.h"

// An add-on chosen with a product (a slipcase, a frame, ...): its price
// class and variants.
class KXAbstractAddOn
{
public:
    KXAbstractAddOn() = default;
    explicit KXAbstractAddOn(const QString& priceClass, const KXArticleVariants& variants = KXArticleVariants())
        : myPriceClass(priceClass), myVariants(variants) {}
    // Variants set without a price class do not make an add-on valid, though operator== still
    // tells them apart.
    bool isValid() const { return !myPriceClass.isEmpty(); }
    QString priceClass() const { return myPriceClass; }
    KXArticleVariants variants() const { return myVariants; }
    void setVariants(const KXArticleVariants& variants) { myVariants = variants; }
    bool operator==(const KXAbstractAddOn& other) const
    {
        return myPriceClass == other.myPriceClass && myVariants == other.myVariants;
    }

private:
    QString myPriceClass;
    KXArticleVariants myVariants;
};
