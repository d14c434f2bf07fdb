/*
 * Works out month spans for a calendar.
 */
#include "KXDateRange.h"

// Any day in May gives 1 May to 30 April.
KXDateRange KXDateRange::oneYearStartingAt(const QDate& day)
{
    if (!day.isValid())
        return KXDateRange();
    const QDate first(day.year(), day.month(), 1);
    return KXDateRange(first, first.addMonths(12).addDays(-1));
}

// Days are ignored: December to the next February gives 12 + 2 - 12 = 2.
int KXDateRange::lastIndexEvenIfUnvalid() const
{
    if (!myFirstDay.isValid() || !myLastDay.isValid())
        return -1;
    return (myLastDay.year() - myFirstDay.year()) * 12 + myLastDay.month() - myFirstDay.month();
}
