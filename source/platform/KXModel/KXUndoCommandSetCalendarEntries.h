#pragma once

#include "KXModelCalendar.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

// Gives a calendar other own entries; undoing brings the old ones back.
class KXUndoCommandSetCalendarEntries : public KXUndoCommandFunModel
{
public:
    KXUndoCommandSetCalendarEntries(KXModelCalendar* calendarModel, const QList<KXModelCalendar::OwnEntry>& entries);
    void redo() override;
    void undo() override;

private:
    QPointer<KXModelCalendar> myCalendar;
    QList<KXModelCalendar::OwnEntry> myEntries;
    QList<KXModelCalendar::OwnEntry> myOldEntries;
};
