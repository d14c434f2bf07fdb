/*
 * A small value compared by all three of its parts; it has no setters, so changing one part means
 * building a new key from the others, as KXAPMStatus::setOrderSource() does.
 */
#pragma once

#include "KXOrderSource.h"

#include <QList>

// Which prices apply: the order source, a price level and a discount model.
class KXAPMPriceKey
{
public:
    // Not explicit: an order source alone converts to a key with level 0 and discount model 0.
    KXAPMPriceKey(const KXOrderSource& source = KXOrderSource(), int level = 0, int discountModel = 0)
        : mySource(source), myLevel(level), myDiscountModel(discountModel) {}
    KXOrderSource orderSource() const { return mySource; }
    int level() const { return myLevel; }
    int discountModel() const { return myDiscountModel; }
    bool operator==(const KXAPMPriceKey& other) const
    {
        return mySource == other.mySource && myLevel == other.myLevel && myDiscountModel == other.myDiscountModel;
    }
    bool operator!=(const KXAPMPriceKey& other) const { return !(*this == other); }

private:
    KXOrderSource mySource;
    int myLevel;
    int myDiscountModel;
};

using KXAPMPriceKeyList = QList<KXAPMPriceKey>;
