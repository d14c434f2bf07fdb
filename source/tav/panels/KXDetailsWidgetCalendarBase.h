#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXDetailsWidgetAbstract.h"

class KXCalendarEventListWidget;
class KXCalendarHolidayConfigController;
class KXCalendarHolidayConfigWidget;
class KXDisclosureGroup;
class KXModelCalendar;
class QLabel;

// Shared part of the calendar pages: the holiday configuration controller
// of the page and the section of the user's own entries, which is usable
// only while the calendar's calendariums can show them.
class KXDetailsWidgetCalendarBase : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetCalendarBase(QWidget* parent);

    void holidayConfigChanged(const KXCalendariumContentConfig& config);
    KXCalendarHolidayConfigController* holidayConfigController() const { return myController; }
    void changeHolidayConfig(const KXCalendariumHolidayConfig& config);
    KXModelCalendar* calendarModel() const;
    KXCalendariumHolidayConfig holidayConfig() const;

    KXDisclosureGroup* personalEntriesGroup() const { return myPersonalEntries; }
    QLabel* supportWarning() const { return mySupportWarning; }
    KXCalendarEventListWidget* eventList() const { return myEventList; }

public slots:
    void onPersonalEntriesToggled(bool isEnabled);
    void onCalenderTemplatesChanged();
    void setShowEventsEnabled();

signals:
    void warnLimitedPersonalEntrySupport(bool theWarn) const;
    void changeLimitedPersonalEntrySupportText(const QString& theText) const;

protected:
    void addPersonalEntries();
    // The holiday section (both calendar pages have one) on this page's controller.
    KXCalendarHolidayConfigWidget* createHolidayConfigSection();

private:
    KXCalendarHolidayConfigController* myController;
    KXDisclosureGroup* myPersonalEntries = nullptr;
    QLabel* mySupportWarning = nullptr;
    KXCalendarEventListWidget* myEventList = nullptr;
};
