#include "KXModelCalendar.h"

#include "KXAreaCalendarium.h"
#include "KXAreaType.h"

void KXModelCalendar::setHolidayConfig(const KXCalendariumHolidayConfig& config)
{
    if (config == myHolidayConfig)
        return;
    myHolidayConfig = config;
    setModified(true);
    emit contentConfigChanged();
}

KXCalendariumContentConfig KXModelCalendar::effectiveContentConfig() const
{
    return KXCalendariumContentConfig(myHolidayConfig, startDate());
}

void KXModelCalendar::setContentConfig(const KXCalendariumContentConfig& config)
{
    setStartDate(config.startDate());
    setHolidayConfig(config.holidayConfig());
}

int KXModelCalendar::detectHolidayAreaAbilities() const
{
    int abilities = KXCalendariumAbilityNone;
    for (KXAreaAbstract* area : allVisibleAreas(KXAreaTypeCalendarium)) {
        if (auto* calendarium = qobject_cast<KXAreaCalendarium*>(area))
            abilities |= calendarium->displayAbilities();
    }
    return abilities;
}

bool KXModelCalendar::personalEntriesSupported() const
{
    bool any = false;
    for (KXAreaAbstract* area : allVisibleAreas(KXAreaTypeCalendarium)) {
        auto* calendarium = qobject_cast<KXAreaCalendarium*>(area);
        if (!calendarium)
            continue;
        if (!(calendarium->displayAbilities() & KXCalendariumAbilityPersonalEntries))
            return false;
        any = true;
    }
    return any;
}

void KXModelCalendar::setShowEventsEnabled()
{
    KXCalendariumHolidayConfig config = myHolidayConfig;
    config.setFeature(KXCalendariumFeaturePersonalEntries, true);
    setHolidayConfig(config);
}
