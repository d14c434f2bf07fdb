#pragma once

#include "KXCalendariumHolidayConfig.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;

// Edits what a new calendar's calendariums show: holidays and school
// holidays (one box), personal entries, the start month and year, and the
// country and province whose holidays are marked. User changes are
// announced by onChanged(); setContentConfig() is no user change.
// reset() clears both boxes and keeps the start date and the place, so a
// reset filter lets every calendarium through.
class KXCalendariumContentConfigEditor : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendariumContentConfigEditor(QWidget* parent = nullptr);

    KXCalendariumContentConfig contentConfig() const;
    void setContentConfig(const KXCalendariumContentConfig& config);
    void reset();
    bool holidayChecked() const;
    bool personalEntriesChecked() const;

    QCheckBox* holidayBox() const { return myHolidays; }
    QCheckBox* personalEntriesBox() const { return myPersonalEntries; }
    QComboBox* monthBox() const { return myMonth; }
    QSpinBox* yearBox() const { return myYear; }
    QComboBox* languageBox() const { return myLanguage; }
    QComboBox* provinceBox() const { return myProvince; }

signals:
    void onChanged();

private:
    void fillLanguages();
    void fillProvinces(const QString& language);
    void userChanged();

    QCheckBox* myHolidays;
    QCheckBox* myPersonalEntries;
    QComboBox* myMonth;
    QSpinBox* myYear;
    QComboBox* myLanguage;
    QComboBox* myProvince;
    // Features the boxes do not show (calendar weeks, say) pass through.
    int myOtherFeatures = 0;
    bool myShowing = false;
};
