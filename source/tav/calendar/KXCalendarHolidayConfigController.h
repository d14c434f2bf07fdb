#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXModelCalendar.h"

#include <QObject>
#include <QPointer>


// Reads and changes the holiday configuration of the calendar the editor
// edits, and tells its pages when it changed: after another product was
// set, after the calendar was reset and after each change of its content
// configuration (undo and redo included).
class KXCalendarHolidayConfigController : public QObject
{
    Q_OBJECT

public:
    explicit KXCalendarHolidayConfigController(QObject* parent = nullptr);

    // The edited product when it is a calendar, else null.
    KXModelCalendar* calendarModel() const { return myCalendar; }
    // The calendar's configuration; the default one without a calendar.
    KXCalendariumHolidayConfig holidayConfig() const;
    // One undo step on the calendar's stack; nothing without a calendar or
    // when nothing changes.
    void changeHolidayConfig(const KXCalendariumHolidayConfig& config);

public slots:
    void setModel(KXModel* model);
    void announce();

signals:
    // The effective content configuration and what the calendar's
    // calendariums can show (KXCalendariumDisplayAbilities bits).
    void holidayConfigChanged(const KXCalendariumContentConfig& theConfig, int theAbilities) const;

private:
    QPointer<KXModelCalendar> myCalendar;
};
