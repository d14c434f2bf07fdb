#pragma once

#include "KXCalendariumHolidayConfig.h"

#include <QDate>
#include <QString>

// What a calendarium shows on one day: the day, whose holidays (language,
// province) and which features, and the project whose own entries count.
// The key of holiday and entry look-ups.
class KXCalendariumContentKey
{
public:
    KXCalendariumContentKey() = default;
    // The day is the content configuration's start date.
    KXCalendariumContentKey(const KXCalendariumContentConfig& config, const QString& projectId)
        : myHolidays(config.holidayConfig()), myDate(config.startDate()), myProjectId(projectId)
    {
    }

    QDate date() const { return myDate; }
    QString language() const { return myHolidays.language(); }
    QString province() const { return myHolidays.province(); }
    bool hasFeatures(int features) const { return myHolidays.hasFeatures(features); }
    QString projectId() const { return myProjectId; }

    bool operator==(const KXCalendariumContentKey& other) const
    {
        return myHolidays == other.myHolidays && myDate == other.myDate && myProjectId == other.myProjectId;
    }

private:
    KXCalendariumHolidayConfig myHolidays;
    QDate myDate;
    QString myProjectId;
};
