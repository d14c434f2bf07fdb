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
    // Whether the count lies in the range and is reached from its start in steps.
    bool contains(int pages) const;
    // The organisation for a product whose first pages are taken: its
    // smallest count becomes the first count in steps that holds them.
    KXPageCountOrganization adaptedTo(int occupiedPages) const;
    // "first-last/increment" ("24-96/2"); "24" alone is a single count. An
    // unreadable text gives the default organisation.
    static KXPageCountOrganization fromString(const QString& text);
    bool operator==(const KXPageCountOrganization& other) const
    {
        return myRange == other.myRange && myIncrement == other.myIncrement;
    }

private:
    KXIntRange myRange{24, 24};
    int myIncrement = 2;
};
Q_DECLARE_METATYPE(KXPageCountOrganization)
