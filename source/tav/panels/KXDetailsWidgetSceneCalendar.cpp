/*
 * Stacks the holiday, personal entry and template sections of a calendar page in call order, the
 * stretch last.
 */
#include "KXDetailsWidgetSceneCalendar.h"

KXDetailsWidgetSceneCalendar::KXDetailsWidgetSceneCalendar(QWidget* parent) : KXDetailsWidgetCalendarBase(parent)
{
    addHolidayConfig();
    addPersonalEntries();
    addFindTemplate();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetSceneCalendar"));
}

void KXDetailsWidgetSceneCalendar::addHolidayConfig()
{
    createHolidayConfigSection();
}
