/*
 * Swaps a calendar's holiday configuration: the constructor remembers the one in effect, redo()
 * sets the new one and undo() the remembered one. Both do nothing once the calendar is gone.
 */
#include "KXUndoCommandSetHolidydayConfig.h"

#include "KXModelCalendar.h"

KXUndoCommandSetHolidydayConfig::KXUndoCommandSetHolidydayConfig(KXModelCalendar* calendarModel,
                                                                 const KXCalendariumHolidayConfig& config)
    : KXUndoCommandFunModel(calendarModel), myCalendar(calendarModel), myConfig(config)
{
    if (calendarModel)
        myOldConfig = calendarModel->effectiveHolidayConfig();
}

void KXUndoCommandSetHolidydayConfig::redo()
{
    if (myCalendar)
        myCalendar->setHolidayConfig(myConfig);
}

void KXUndoCommandSetHolidydayConfig::undo()
{
    if (myCalendar)
        myCalendar->setHolidayConfig(myOldConfig);
}
