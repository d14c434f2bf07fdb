#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXSingleton.h"

// The holiday configuration that calendar grids start from: the one of the
// calendar design chosen last. Kept for the program run only.
class KXCalendariumHolidayConfigDefault : public KXSingleton<KXCalendariumHolidayConfigDefault>
{
    friend class KXSingleton<KXCalendariumHolidayConfigDefault>;

public:
    KXCalendariumHolidayConfig defaultConfig() const { return myConfig; }
    void setDefaultConfig(const KXCalendariumHolidayConfig& config) { myConfig = config; }

private:
    KXCalendariumHolidayConfigDefault() = default;
    KXCalendariumHolidayConfig myConfig;
};
