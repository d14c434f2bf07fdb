/*
 * Turns holiday settings into one line of text and back, and derives a copy with the four feature
 * bits set. The default settings become "de;;1".
 */
#include "KXCalendariumHolidayConfig.h"

#include <QStringList>

KXCalendariumHolidayConfig KXCalendariumHolidayConfig::withEverythingEnabled() const
{
    KXCalendariumHolidayConfig config = *this;
    config.setFeatures(KXCalendariumFeatureHolidays | KXCalendariumFeaturePersonalEntries |
                       KXCalendariumFeatureSchoolHolidays | KXCalendariumFeatureCalendarWeeks);
    return config;
}

QString KXCalendariumHolidayConfig::toString() const
{
    return QStringLiteral("%1;%2;%3").arg(myLanguage, myProvince).arg(myFeatures);
}

KXCalendariumHolidayConfig KXCalendariumHolidayConfig::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    bool ok = false;
    // The split keeps empty parts, so "de;;1" still has three. With another count ok stays false,
    // and the default is returned below.
    const int features = parts.size() == 3 ? parts.at(2).toInt(&ok) : 0;
    if (!ok)
        return KXCalendariumHolidayConfig();
    return KXCalendariumHolidayConfig(parts.at(0), parts.at(1), features);
}
