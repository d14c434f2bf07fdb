#pragma once

#include "KXSpotColor.h"

#include <QList>

// The kind of a page as a bit flag, for callers outside the model; the
// model's pages hold the same value as a plain int (KXPage::pageType).
class KXPageType
{
public:
    explicit KXPageType(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXPageType& other) const { return myValue == other.myValue; }
    // Whether a page of this kind can carry one of the spot colours: every
    // kind of page of our products prints the foil the product offers, so
    // a page takes spot colour exactly when there is a colour to print.
    bool isSpotColorAllowed(const QList<KXSpotColor>& colors) const { return !colors.isEmpty(); }

private:
    int myValue;
};
