#pragma once

#include "KXCalendariumAppearance.h"
#include "KXCalendariumHolidayConfig.h"
#include "KXDateRange.h"

// What a calendar preview shows: the calendarium's looks, the content
// (the month shown is the content configuration's start date, with its
// language and holidays) and the months of the whole calendar. A plain
// value, copied into every rendering task.
class KXCalendariumPreviewParameters
{
public:
    KXCalendariumPreviewParameters() = default;
    explicit KXCalendariumPreviewParameters(const KXCalendariumContentConfig& contentConfig,
                                            const KXDateRange& range = KXDateRange())
        : myContentConfig(contentConfig), myRange(range)
    {
    }

    KXCalendariumAppearance appearance() const { return myAppearance; }
    void setAppearance(const KXCalendariumAppearance& appearance) { myAppearance = appearance; }
    KXCalendariumContentConfig contentConfig() const { return myContentConfig; }
    KXCalendariumContentConfig& contentConfig() { return myContentConfig; }
    void setContentConfig(const KXCalendariumContentConfig& config) { myContentConfig = config; }
    KXDateRange calendarRange() const { return myRange; }
    void setCalendarRange(const KXDateRange& range) { myRange = range; }

    bool operator==(const KXCalendariumPreviewParameters& other) const
    {
        return myAppearance == other.myAppearance && myContentConfig == other.myContentConfig &&
               myRange == other.myRange;
    }
    bool operator!=(const KXCalendariumPreviewParameters& other) const { return !(*this == other); }

private:
    KXCalendariumAppearance myAppearance;
    KXCalendariumContentConfig myContentConfig;
    KXDateRange myRange;
};
