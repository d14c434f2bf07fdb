/*
 * Switches a calendar between the new start date and the one it had when the command was made,
 * doing nothing once the model is gone.
 */
#include "KXUndoCommandFunModelSetDate.h"

KXUndoCommandFunModelSetDate::KXUndoCommandFunModelSetDate(KXModel* calendarModel, const QDate& date,
                                                           bool stickPageContent)
    : KXUndoCommandFunModel(calendarModel), myOld(calendarModel ? calendarModel->startDate() : QDate()),
      myNew(date), myStick(stickPageContent)
{
}

void KXUndoCommandFunModelSetDate::redo()
{
    if (model())
        model()->setStartDate(myNew);
}

void KXUndoCommandFunModelSetDate::undo()
{
    if (model())
        model()->setStartDate(myOld);
}
