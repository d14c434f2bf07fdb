#pragma once

#include "KXCalendariumFeatures.h"

#include <QDate>
#include <QString>

// Which holidays a calendar marks (those of a language's country and one of
// its provinces) and which of the features it shows.
class KXCalendariumHolidayConfig
{
public:
    KXCalendariumHolidayConfig() = default;
    KXCalendariumHolidayConfig(const QString& language, const QString& province, int features)
        : myLanguage(language), myProvince(province), myFeatures(features)
    {
    }

    QString language() const { return myLanguage; }
    void setLanguage(const QString& language) { myLanguage = language; }
    QString province() const { return myProvince; }
    void setProvince(const QString& province) { myProvince = province; }
    int features() const { return myFeatures; }
    void setFeatures(int features) { myFeatures = features; }
    bool hasFeatures(int features) const { return (myFeatures & features) == features; }
    void setFeature(int feature, bool on) { myFeatures = on ? (myFeatures | feature) : (myFeatures & ~feature); }
    // The same language and province with every feature switched on.
    KXCalendariumHolidayConfig withEverythingEnabled() const;

    // One line for the project file; an unreadable line gives the default.
    QString toString() const;
    static KXCalendariumHolidayConfig fromString(const QString& text);

    bool operator==(const KXCalendariumHolidayConfig& other) const
    {
        return myLanguage == other.myLanguage && myProvince == other.myProvince && myFeatures == other.myFeatures;
    }
    bool operator!=(const KXCalendariumHolidayConfig& other) const { return !(*this == other); }

private:
    // New calendars mark the German holidays of all provinces.
    QString myLanguage = QStringLiteral("de");
    QString myProvince;
    int myFeatures = KXCalendariumFeatureHolidays;
};

// What a calendar's pages show: its holiday configuration from its first
// month on.
class KXCalendariumContentConfig
{
public:
    KXCalendariumContentConfig() = default;
    KXCalendariumContentConfig(const KXCalendariumHolidayConfig& holidays, const QDate& startDate)
        : myHolidays(holidays), myStartDate(startDate)
    {
    }
    KXCalendariumHolidayConfig holidayConfig() const { return myHolidays; }
    bool hasFeatures(int features) const { return myHolidays.hasFeatures(features); }
    QDate startDate() const { return myStartDate; }
    // Moves the start on by whole months (a preview of the next page).
    void addMonths(int months) { myStartDate = myStartDate.addMonths(months); }
    QString language() const { return myHolidays.language(); }

    bool operator==(const KXCalendariumContentConfig& other) const
    {
        return myHolidays == other.myHolidays && myStartDate == other.myStartDate;
    }

private:
    KXCalendariumHolidayConfig myHolidays;
    QDate myStartDate;
};
