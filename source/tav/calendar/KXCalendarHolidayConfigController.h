#pragma once

#include "KXCalendariumHolidayConfig.h"

#include <QObject>

class KXModel;
class KXModelCalendar;

// Reads and changes the holiday configuration of the calendar the editor
// edits, and tells its listeners when it changed: after another product was
// set, after the calendar was reset and after each change of its content
// configuration (undo and redo included).
class KXCalendarHolidayConfigController : public QObject
{
    Q_OBJECT

public:
    explicit KXCalendarHolidayConfigController(QObject* parent = nullptr);

    // The edited product when it is a calendar, else null.
    KXModelCalendar* calendarModel() const;
    // The calendar's configuration; the default one without a calendar.
    KXCalendariumHolidayConfig holidayConfig() const;

public slots:
    // One undo step on the editor's undo history; nothing without a
    // calendar or when nothing changes.
    void changeHolidayConfig(const KXCalendariumHolidayConfig& config);
    void onModelChanged(KXModel* model);
    void onModelConfigChanged();

signals:
    // The effective content configuration and what the calendar's
    // calendariums can show (KXCalendariumDisplayAbilities bits).
    void holidayConfigChanged(const KXCalendariumContentConfig& theConfig, int theAbilities) const;
};
