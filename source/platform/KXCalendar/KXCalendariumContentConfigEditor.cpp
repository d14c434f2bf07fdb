/*
 * Shows a calendar's content settings in widgets and builds a new config from them on request.
 * setContentConfig() writes the widgets and contentConfig() reads them back. Changes by the user
 * pass through userChanged() to onChanged(); while myShowing is set, the code itself is changing
 * the widgets and nothing is announced. The province list depends on the chosen country, so it is
 * filled again before a province is selected.
 */
#include "KXCalendariumContentConfigEditor.h"

#include "KXCalendarWordsRegistry.h"
#include "KXCalendariumHolidayCache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {
// One check box stands for both holiday features. shownFeatures are those the boxes can show;
// setContentConfig() keeps the others aside.
const int holidayFeatures = KXCalendariumFeatureHolidays | KXCalendariumFeatureSchoolHolidays;
const int shownFeatures = holidayFeatures | KXCalendariumFeaturePersonalEntries;
}

// "&&": a single ampersand would make the S of "Schulferien" a shortcut and hide the sign.
KXCalendariumContentConfigEditor::KXCalendariumContentConfigEditor(QWidget* parent)
    : QWidget(parent), myHolidays(new QCheckBox(tr("Feiertage && Schulferien"), this)),
      myPersonalEntries(new QCheckBox(tr("Eigene Einträge"), this)), myMonth(new QComboBox(this)),
      myYear(new QSpinBox(this)), myLanguage(new QComboBox(this)), myProvince(new QComboBox(this))
{
    setObjectName(QStringLiteral("KXCalendariumContentConfigEditor"));
    // The items are in calendar order, so an item's index is its month less one;
    // setContentConfig() relies on this.
    for (int month = 1; month <= 12; ++month)
        myMonth->addItem(KXCalendarWordsRegistry::monthNameLong(QStringLiteral("de"), month), month);
    const QDate today = QDate::currentDate();
    // In 2030 this offers 2029 to 2035. setContentConfig() widens it for a start date outside.
    myYear->setRange(today.year() - 1, today.year() + 5);
    fillLanguages();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(myHolidays, 0, 0, 1, 3);
    grid->addWidget(myPersonalEntries, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Startdatum"), this), 2, 0);
    grid->addWidget(myMonth, 2, 1);
    grid->addWidget(myYear, 2, 2);
    grid->addWidget(new QLabel(tr("Land"), this), 3, 0);
    grid->addWidget(myLanguage, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Bundesland"), this), 4, 0);
    grid->addWidget(myProvince, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    // A new calendar starts with the coming month.
    setContentConfig(KXCalendariumContentConfig(KXCalendariumHolidayConfig(), today.addMonths(1)));

    // Connected after the first setContentConfig(), so building the editor announces nothing.
    connect(myHolidays, &QCheckBox::toggled, this, &KXCalendariumContentConfigEditor::userChanged);
    connect(myPersonalEntries, &QCheckBox::toggled, this, &KXCalendariumContentConfigEditor::userChanged);
    connect(myMonth, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KXCalendariumContentConfigEditor::userChanged);
    connect(myYear, qOverload<int>(&QSpinBox::valueChanged), this, &KXCalendariumContentConfigEditor::userChanged);
    connect(myLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (myShowing)
            return;
        // The provinces are filled before the announcement, so that a receiver calling
        // contentConfig() does not get a province of the previous country. While a config is being
        // shown, setContentConfig() fills them itself.
        fillProvinces(myLanguage->currentData().toString());
        userChanged();
    });
    connect(myProvince, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KXCalendariumContentConfigEditor::userChanged);
}

void KXCalendariumContentConfigEditor::fillLanguages()
{
    myLanguage->clear();
    // The field is "Land": it names the country whose holidays are marked.
    KXCalendariumHolidayCache* holidays = KXCalendariumHolidayCache::instance();
    for (const KXLanguage& language : holidays->availableLanguages())
        myLanguage->addItem(holidays->countryName(language.code()), language.code());
    // The first country added has become the current one, so its provinces are shown to start
    // with.
    fillProvinces(myLanguage->currentData().toString());
}

// "Alle" counts as an entry too: one province makes 2 entries and disables the box, two make 3 and
// enable it.
void KXCalendariumContentConfigEditor::fillProvinces(const QString& language)
{
    // The flag is restored, not cleared, because setContentConfig() calls this while it is set.
    // Clearing it here would announce the province selected afterwards.
    const bool showing = myShowing;
    myShowing = true;
    myProvince->clear();
    myProvince->addItem(tr("Alle"), QString());
    for (const QString& province : KXCalendariumHolidayCache::instance()->provinces(language))
        myProvince->addItem(province, province);
    // A country of a single province offers no choice.
    myProvince->setEnabled(myProvince->count() > 2);
    myShowing = showing;
}

KXCalendariumContentConfig KXCalendariumContentConfigEditor::contentConfig() const
{
    int features = myOtherFeatures;
    if (myHolidays->isChecked())
        features |= holidayFeatures;
    if (myPersonalEntries->isChecked())
        features |= KXCalendariumFeaturePersonalEntries;
    const KXCalendariumHolidayConfig holidays(myLanguage->currentData().toString(),
                                              myProvince->currentData().toString(), features);
    // The day is always the first: a start date of 17 March comes back as 1 March.
    return KXCalendariumContentConfig(holidays, QDate(myYear->value(), myMonth->currentData().toInt(), 1));
}

void KXCalendariumContentConfigEditor::setContentConfig(const KXCalendariumContentConfig& config)
{
    myShowing = true;
    const KXCalendariumHolidayConfig holidays = config.holidayConfig();
    // Features without a box are kept here and put back by contentConfig(). Otherwise showing a
    // config and reading it again would lose them.
    myOtherFeatures = holidays.features() & ~shownFeatures;
    // Either holiday feature checks the box; contentConfig() then returns both.
    myHolidays->setChecked(holidays.features() & holidayFeatures);
    myPersonalEntries->setChecked(holidays.hasFeatures(KXCalendariumFeaturePersonalEntries));
    const QDate start = config.startDate().isValid() ? config.startDate() : QDate::currentDate();
    // A spin box clamps values outside its range, so the range grows before the year is set. With
    // 2029 to 2035, a start in 2020 makes it 2020 to 2035, and it stays that wide.
    myYear->setRange(qMin(myYear->minimum(), start.year()), qMax(myYear->maximum(), start.year()));
    myYear->setValue(start.year());
    myMonth->setCurrentIndex(start.month() - 1);
    // findData() gives -1 for an unknown language, which becomes 0, the first entry. The province
    // below is handled the same way and falls back to "Alle".
    myLanguage->setCurrentIndex(qMax(0, myLanguage->findData(holidays.language())));
    // Called directly because the language box's handler returns early while myShowing is set, and
    // does not run at all if the index stays the same.
    fillProvinces(myLanguage->currentData().toString());
    myProvince->setCurrentIndex(qMax(0, myProvince->findData(holidays.province())));
    myShowing = false;
}

// Unchecks both boxes with a single onChanged() instead of one for each, and with none if both are
// already off. Start date, country, province and the features without a box stay as they are.
void KXCalendariumContentConfigEditor::reset()
{
    if (!myHolidays->isChecked() && !myPersonalEntries->isChecked())
        return;
    myShowing = true;
    myHolidays->setChecked(false);
    myPersonalEntries->setChecked(false);
    myShowing = false;
    emit onChanged();
}

bool KXCalendariumContentConfigEditor::holidayChecked() const
{
    return myHolidays->isChecked();
}

bool KXCalendariumContentConfigEditor::personalEntriesChecked() const
{
    return myPersonalEntries->isChecked();
}

void KXCalendariumContentConfigEditor::userChanged()
{
    if (!myShowing)
        emit onChanged();
}
