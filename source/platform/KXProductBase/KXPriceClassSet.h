#pragma once

#include "KXPriceClass.h"

#include <QSet>

// A named group of price classes that the program asks about together.
class KXPriceClassSet
{
public:
    KXPriceClassSet() = default;
    explicit KXPriceClassSet(const QSet<KXPriceClass>& priceClasses) : myPriceClasses(priceClasses) {}

    // The price classes of the calendar strips (the catalogue's articles
    // of class 0x40000000, the wooden strips hung under a wall calendar):
    // taken from the catalogue, so a strip added there counts at once.
    static KXPriceClassSet calendarStrips();
    // The price classes of the spot-colour add-ons (articles of class
    // 0x800000), from the catalogue likewise.
    static KXPriceClassSet spotColorAll();

    bool contains(const KXPriceClass& priceClass) const { return myPriceClasses.contains(priceClass); }
    bool isEmpty() const { return myPriceClasses.isEmpty(); }
    QSet<KXPriceClass> priceClasses() const { return myPriceClasses; }

private:
    QSet<KXPriceClass> myPriceClasses;
};
