/*
 * Shows the calendar's holiday settings in three check boxes and two combo boxes and writes the
 * user's choices back through the controller. User input ends in notifyHolidayConfigChanged(),
 * which reads the boxes into a configuration and passes it on if it differs; the calendar's answer
 * returns through onCalendariumContentConfigChanged(), which sets the boxes with their signals
 * blocked. Without that blocking, half-updated boxes would be written back as a user's change.
 * Which holiday boxes are enabled depends on the language and province shown, so those must be set
 * first.
 */
#include "KXCalendarHolidayConfigWidget.h"

#include "KXCalendarHolidayConfigController.h"
#include "KXCalendariumContentKey.h"
#include "KXCalendariumHolidayCache.h"
#include "KXCalendariumHolidayType.h"
#include "KXDateRange.h"
#include "KXModelCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
KXCalendariumHolidayCache* holidayCache()
{
    return KXCalendariumHolidayCache::instance();
}

// Shows a state without emitting toggled, which would otherwise run notifyHolidayConfigChanged()
// in the middle of an update.
void setCheckedQuietly(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

// A box's tick goes into the configuration only while the box is offered and enabled. isHidden()
// is asked rather than isVisible(), as the latter is false for each box until the window itself is
// shown.
bool counts(const QCheckBox* box)
{
    return !box->isHidden() && box->isEnabled() && box->isChecked();
}
} // namespace

KXCalendarHolidayConfigWidget::KXCalendarHolidayConfigWidget(KXCalendarHolidayConfigController* controller,
                                                             QWidget* parent)
    : QWidget(parent), myController(controller), myLanguage(new QComboBox(this)), myProvince(new QComboBox(this)),
      myHolidays(new QCheckBox(tr("Feiertage", "CHECKBOX"), this)),
      myVacations(new QCheckBox(tr("Schulferien", "CHECKBOX"), this)),
      myWeeks(new QCheckBox(tr("Kalenderwochen", "CHECKBOX"), this))
{
    setObjectName(QStringLiteral("calendarHolidayConfigWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    for (QCheckBox* box : {myVacations, myHolidays, myWeeks}) {
        box->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
        layout->addWidget(box);
    }
    for (QComboBox* box : {myLanguage, myProvince}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
        layout->addWidget(box, 1);
    }
    auto* hint = new QLabel(tr("<small>(Diese Daten sind nicht in allen Kalendarien sichtbar)</small>", "LABEL"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // The box is the calendar's "Land": it names the country whose holidays
    // a language holds, as the design page does.
    for (const KXLanguage& language : holidayCache()->availableLanguages())
        myLanguage->addItem(holidayCache()->countryName(language.code()));

    for (QCheckBox* box : {myVacations, myHolidays, myWeeks})
        connect(box, &QCheckBox::toggled, this, &KXCalendarHolidayConfigWidget::notifyHolidayConfigChanged);
    // Connected after notifyHolidayConfigChanged(), and Qt calls slots in the order of connection:
    // the calendar already has the new setting when listeners hear of the weeks.
    connect(myWeeks, &QCheckBox::toggled, this, &KXCalendarHolidayConfigWidget::showWeekDaysChanged);
    // activated comes only from the user's choice, not from setCurrentIndex(). The holiday boxes
    // are updated first because the configuration sent next counts enabled boxes only.
    connect(myProvince, qOverload<int>(&QComboBox::activated), this, [this] {
        updateHolidayBoxesEnabled();
        notifyHolidayConfigChanged();
    });
    connect(myLanguage, qOverload<int>(&QComboBox::activated), this, &KXCalendarHolidayConfigWidget::languageChanged);
    connect(controller, &KXCalendarHolidayConfigController::holidayConfigChanged, this,
            &KXCalendarHolidayConfigWidget::onCalendariumContentConfigChanged);
    // The controller announces changes only, so the state of a calendar already set has to be
    // fetched here.
    if (const KXModelCalendar* calendar = controller->calendarModel())
        onCalendariumContentConfigChanged(calendar->effectiveContentConfig(), calendar->detectHolidayAreaAbilities());
}

void KXCalendarHolidayConfigWidget::onCalendariumContentConfigChanged(const KXCalendariumContentConfig& config,
                                                                      int abilities)
{
    const KXCalendariumHolidayConfig holidays = config.holidayConfig();
    const QList<KXLanguage> languages = holidayCache()->availableLanguages();
    {
        const QSignalBlocker blocker(myLanguage);
        // A language that is not in the list gives index -1, which leaves the box without a
        // selection.
        myLanguage->setCurrentIndex(languages.indexOf(holidayCache()->language(holidays.language())));
    }
    {
        const QSignalBlocker blocker(myProvince);
        addProvinces(holidays.language());
        // A province not found gives -1, which qMax turns into row 0. Where several provinces are
        // offered, that row is "Alle".
        myProvince->setCurrentIndex(qMax(0, myProvince->findData(holidays.province())));
    }
    setCheckedQuietly(myHolidays, config.hasFeatures(KXCalendariumFeatureHolidays));
    setCheckedQuietly(myVacations, config.hasFeatures(KXCalendariumFeatureSchoolHolidays));
    // Remembered before the quiet update, since afterwards nothing tells whether the tick changed.
    // When the user's own click caused this call, the box already has the new state, so the signal
    // below is not emitted a second time.
    const bool weeksBefore = myWeeks->isChecked();
    setCheckedQuietly(myWeeks, config.hasFeatures(KXCalendariumFeatureCalendarWeeks));
    // The calendariums' abilities: 2 school holidays, 4 public holidays
    // (and own entries), 8 calendar weeks.
    myVacations->setVisible(abilities & KXCalendariumAbilityHolidays);
    myHolidays->setVisible(abilities & KXCalendariumAbilityPersonalEntries);
    myWeeks->setVisible(abilities & KXCalendariumAbilityCalendarWeeks);
    // Comes after both combo boxes are filled, because the search for holidays reads the language
    // and province from them.
    updateHolidayBoxesEnabled();
    updateProvinceBoxEnabled();
    // The box's own signal is blocked while it shows the calendar; those who
    // draw calendar weeks still hear of it (undo, redo).
    if (myWeeks->isChecked() != weeksBefore)
        emit showWeekDaysChanged();
}

// Reads the configuration from the boxes, not from the calendar. A hidden or disabled box counts
// as off even if it is ticked.
KXCalendariumHolidayConfig KXCalendarHolidayConfigWidget::holidayConfig() const
{
    const QList<KXLanguage> languages = holidayCache()->availableLanguages();
    const int index = myLanguage->currentIndex();
    KXCalendariumHolidayConfig config;
    // Rows carry no data of their own: row i stands for entry i of availableLanguages(), so the
    // box must keep the order of that list. No selection gives an empty code.
    config.setLanguage(index >= 0 && index < languages.size() ? languages.at(index).code() : QString());
    config.setProvince(myProvince->currentData().toString());
    // Clears whatever a new configuration starts with, so that just the features set below can be
    // on.
    config.setFeatures(0);
    config.setFeature(KXCalendariumFeatureHolidays, counts(myHolidays));
    config.setFeature(KXCalendariumFeatureSchoolHolidays, counts(myVacations));
    config.setFeature(KXCalendariumFeatureCalendarWeeks, counts(myWeeks));
    // No box here stands for personal entries; their setting is carried over from the calendar,
    // else each change made here would switch them off.
    config.setFeature(KXCalendariumFeaturePersonalEntries,
                      myController->holidayConfig().hasFeatures(KXCalendariumFeaturePersonalEntries));
    return config;
}

void KXCalendarHolidayConfigWidget::notifyHolidayConfigChanged()
{
    const KXCalendariumHolidayConfig config = holidayConfig();
    // Stops the round trip when the boxes already match the calendar, as when the same province is
    // chosen again.
    if (config != myController->holidayConfig())
        myController->changeHolidayConfig(config);
    updateProvinceBoxEnabled();
}

// The order matters: the new language's provinces come first, then the search for holidays that
// enables the boxes, then the configuration, which leaves out disabled boxes. If the new language
// has no school holidays, for example, that box is disabled and the feature is sent as off, even
// though it was ticked.
void KXCalendarHolidayConfigWidget::languageChanged(int index)
{
    if (!myProvince)
        return;
    const QList<KXLanguage> languages = holidayCache()->availableLanguages();
    fillProvinces(index >= 0 && index < languages.size() ? languages.at(index).code() : QString());
    updateHolidayBoxesEnabled();
    notifyHolidayConfigChanged();
}

void KXCalendarHolidayConfigWidget::fillProvinces(const QString& languageCode)
{
    // The province shown stays when the language has it too, so choosing
    // the language again changes nothing.
    const QString shown = myProvince->currentData().toString();
    addProvinces(languageCode);
    myProvince->setCurrentIndex(qMax(0, myProvince->findData(shown)));
}

// Replaces the whole list and leaves the choice of a row to the caller, which must note the old
// province beforehand if it wants to keep it. Three provinces give four rows, "Alle" with an empty
// value first; a single province gives one row without "Alle".
void KXCalendarHolidayConfigWidget::addProvinces(const QString& languageCode)
{
    myProvince->clear();
    const QStringList provinces = holidayCache()->provinces(languageCode);
    // A calendar without a province ("Alle", as the design page offers it)
    // shows that and keeps it: it is not the first state of the list.
    if (provinces.size() > 1)
        myProvince->addItem(tr("Alle"), QString());
    for (const QString& province : provinces)
        myProvince->addItem(province, province);
}

void KXCalendarHolidayConfigWidget::updateHolidayBoxesEnabled()
{
    myVacations->setEnabled(hasHolidayOfType(KXCalendariumHolidaySchool));
    myHolidays->setEnabled(hasHolidayOfType(KXCalendariumHolidayPublic));
}

void KXCalendarHolidayConfigWidget::updateProvinceBoxEnabled()
{
    // With one row or none there is nothing to choose. Two provinces make three rows with "Alle",
    // so the box is enabled once public or school holidays are ticked.
    myProvince->setEnabled((myHolidays->isChecked() || myVacations->isChecked()) && myProvince->count() > 1);
}

// Searches day by day through the year from the calendar's start and stops at the first match; a
// type that never occurs costs a lookup for each day.
bool KXCalendarHolidayConfigWidget::hasHolidayOfType(int type) const
{
    const KXModelCalendar* calendar = myController->calendarModel();
    // A calendar without a start yet starts today, as one without a calendar.
    const QDate start = calendar && calendar->startDate().isValid() ? calendar->startDate() : QDate::currentDate();
    // Language and province come from the boxes, but the features must not: they depend on which
    // boxes are enabled, which is what this search decides. With the ticks taken as they are, a
    // disabled box could keep itself disabled.
    const KXCalendariumHolidayConfig config = holidayConfig().withEverythingEnabled();
    const KXDateRange year = KXDateRange::oneYearStartingAt(start);
    // The range's last day itself is left out.
    for (QDate day = year.firstDay(); day.isValid() && day < year.lastDay(); day = day.addDays(1)) {
        const KXCalendariumContentKey key(KXCalendariumContentConfig(config, day), QString());
        if (holidayCache()->hasHolidayOfType(key, type))
            return true;
    }
    return false;
}

// Acts only when given false, and only ever sets the tick. The signal is not blocked, so a box
// that was clear goes through notifyHolidayConfigChanged() like a user's click; one already ticked
// emits nothing.
void KXCalendarHolidayConfigWidget::possiblyAutoCheckVacations(bool on)
{
    if (!on)
        myVacations->setChecked(true);
}

void KXCalendarHolidayConfigWidget::possiblyAutoCheckHolidays(bool on)
{
    if (!on)
        myHolidays->setChecked(true);
}
