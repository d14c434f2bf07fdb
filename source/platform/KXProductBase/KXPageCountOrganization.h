#pragma once

#include "KXRange.h"

#include <QMetaType>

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

private:
    KXIntRange myRange{24, 24};
    int myIncrement = 2;
};
Q_DECLARE_METATYPE(KXPageCountOrganization)
