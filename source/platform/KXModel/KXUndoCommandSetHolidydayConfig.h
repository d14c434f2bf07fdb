#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXModelCalendar;

// Gives a calendar another holiday configuration; undoing brings the old
// one back.
class KXUndoCommandSetHolidydayConfig : public KXUndoCommandFunModel
{
public:
    KXUndoCommandSetHolidydayConfig(KXModelCalendar* calendarModel, const KXCalendariumHolidayConfig& config);
    void redo() override;
    void undo() override;

private:
    QPointer<KXModelCalendar> myCalendar;
    KXCalendariumHolidayConfig myConfig;
    KXCalendariumHolidayConfig myOldConfig;
};
