#pragma once

#include <QWidget>

class KXCalendarHolidayConfigController;
class KXCalendariumContentConfig;
class QCheckBox;
class QComboBox;
class QLabel;

// The holiday box of the calendar pages: school holidays, holidays and
// calendar weeks, the country and the province whose holidays are marked,
// and a hint. Every change goes through the controller as one undo step;
// the boxes follow the calendar's configuration.
class KXCalendarHolidayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    KXCalendarHolidayConfigWidget(KXCalendarHolidayConfigController* controller, QWidget* parent);

    QCheckBox* vacationsBox() const { return myVacations; }
    QCheckBox* holidaysBox() const { return myHolidays; }
    QCheckBox* weeksBox() const { return myWeeks; }
    QComboBox* languageBox() const { return myLanguage; }
    QComboBox* provinceBox() const { return myProvince; }

public slots:
    // With false the "Feiertage" box is ticked; true changes nothing.
    void possiblyAutoCheckHolidays(bool on);
    // With false the "Schulferien" box is ticked; true changes nothing.
    void possiblyAutoCheckVacations(bool on);

signals:
    void showWeekDaysChanged();

private:
    void showConfig(const KXCalendariumContentConfig& config, int abilities);
    void fillProvinces(const QString& language);
    void writeBack();

    KXCalendarHolidayConfigController* myController;
    QCheckBox* myVacations;
    QCheckBox* myHolidays;
    QCheckBox* myWeeks;
    QComboBox* myLanguage;
    QComboBox* myProvince;
    QLabel* myHint;
    bool myShownWeeks = false;
    bool myShowing = false;
};
