#pragma once

#include "KXCalendariumHolidayConfig.h"

#include <QWidget>

class KXCalendarHolidayConfigController;
class QCheckBox;
class QComboBox;

// The holiday section of the calendar pages: school holidays, public
// holidays and calendar weeks, the language and the province whose
// holidays are marked, and a hint. Every user change goes to the controller
// as one undo step; the controls follow the calendar's configuration.
class KXCalendarHolidayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    KXCalendarHolidayConfigWidget(KXCalendarHolidayConfigController* controller, QWidget* parent);

    // The configuration the controls describe: a box counts only while it
    // is visible, enabled and checked; own entries stay as the calendar has
    // them.
    KXCalendariumHolidayConfig holidayConfig() const;

    QCheckBox* vacationsBox() const { return myVacations; }
    QCheckBox* holidaysBox() const { return myHolidays; }
    QCheckBox* weeksBox() const { return myWeeks; }
    QComboBox* languageBox() const { return myLanguage; }
    QComboBox* provinceBox() const { return myProvince; }

public slots:
    void onCalendariumContentConfigChanged(const KXCalendariumContentConfig& config, int abilities);
    // With false the "Schulferien" box is checked; true changes nothing.
    void possiblyAutoCheckVacations(bool on);
    // With false the "Feiertage" box is checked; true changes nothing.
    void possiblyAutoCheckHolidays(bool on);
    void languageChanged(int index);
    void notifyHolidayConfigChanged();

signals:
    void showWeekDaysChanged();

private:
    void fillProvinces(const QString& languageCode);
    void addProvinces(const QString& languageCode);
    void updateHolidayBoxesEnabled();
    void updateProvinceBoxEnabled();
    // Whether a holiday of the type falls into the first year of the
    // calendar (from today without one), for the language and province the
    // boxes show.
    bool hasHolidayOfType(int type) const;

    KXCalendarHolidayConfigController* myController;
    QComboBox* myLanguage;
    QComboBox* myProvince;
    QCheckBox* myHolidays;
    QCheckBox* myVacations;
    QCheckBox* myWeeks;
};
