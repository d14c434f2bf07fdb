#pragma once

#include "KXRange.h"

#include <QMetaType>

#include <algorithm>

// The page counts an article allows: a range walked in steps of the increment.
class KXPageCountOrganization
{
public:
    KXPageCountOrganization() = default;
    KXPageCountOrganization(const KXIntRange& theRange, int theIncrement) : myRange(theRange), myIncrement(theIncrement) {}
    KXIntRange range() const { return myRange; }
    int minPages() const { return myRange.first(); }
    int maxPages() const { return myRange.last(); }
    int pageIncrement() const { return myIncrement; }
    // Whether a product may have that many pages: inside the range and on
    // one of its steps.
    bool allows(int pages) const
    {
        return myRange.contains(pages) && (myIncrement <= 1 || (pages - myRange.first()) % myIncrement == 0);
    }
    // The page counts left to a product whose first pages are taken: the
    // minimum grows to the taken pages, rounded up to a step; the maximum
    // stays (and bounds the minimum).
    KXPageCountOrganization adaptedTo(int occupiedPages) const
    {
        int minimum = myRange.first();
        if (occupiedPages > minimum) {
            const int step = std::max(1, myIncrement);
            minimum += ((occupiedPages - minimum + step - 1) / step) * step;
        }
        return KXPageCountOrganization(KXIntRange(std::min(minimum, myRange.last()), myRange.last()), myIncrement);
    }
    bool operator==(const KXPageCountOrganization& other) const
    {
        return myRange == other.myRange && myIncrement == other.myIncrement;
    }

private:
    KXIntRange myRange{24, 24};
    int myIncrement = 2;
};
Q_DECLARE_METATYPE(KXPageCountOrganization)
