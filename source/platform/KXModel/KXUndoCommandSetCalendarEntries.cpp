/*
 * Replaces a calendar's own entries as a whole list, with redo and undo each setting one of two
 * stored lists.
 */
#include "KXUndoCommandSetCalendarEntries.h"

KXUndoCommandSetCalendarEntries::KXUndoCommandSetCalendarEntries(KXModelCalendar* calendarModel,
                                                                 const QList<KXModelCalendar::OwnEntry>& entries)
    : KXUndoCommandFunModel(calendarModel), myCalendar(calendarModel), myEntries(entries)
{
    // Read here, so the command has to be made before the entries are changed.
    if (calendarModel)
        myOldEntries = calendarModel->ownEntries();
}

void KXUndoCommandSetCalendarEntries::redo()
{
    if (myCalendar)
        myCalendar->setOwnEntries(myEntries);
}

void KXUndoCommandSetCalendarEntries::undo()
{
    if (myCalendar)
        myCalendar->setOwnEntries(myOldEntries);
}
