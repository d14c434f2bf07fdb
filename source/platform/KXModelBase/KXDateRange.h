#pragma once

#include <QDate>

// The months a calendar covers: from its first day to its last. Months are
// indexed from 0 (the month of the first day).
class KXDateRange
{
public:
    KXDateRange() = default;
    KXDateRange(const QDate& firstDay, const QDate& lastDay) : myFirstDay(firstDay), myLastDay(lastDay) {}
    // Twelve months from the first of the day's month on.
    static KXDateRange oneYearStartingAt(const QDate& day);

    QDate firstDay() const { return myFirstDay; }
    QDate lastDay() const { return myLastDay; }
    bool isValid() const { return myFirstDay.isValid() && myLastDay.isValid() && myFirstDay <= myLastDay; }
    // The index of the last month, counted from the first day's month; also
    // for a range whose end lies before its start (then negative), and -1
    // when a day is missing.
    int lastIndexEvenIfUnvalid() const;

    bool operator==(const KXDateRange& other) const
    {
        return myFirstDay == other.myFirstDay && myLastDay == other.myLastDay;
    }
    bool operator!=(const KXDateRange& other) const { return !(*this == other); }

private:
    QDate myFirstDay;
    QDate myLastDay;
};
