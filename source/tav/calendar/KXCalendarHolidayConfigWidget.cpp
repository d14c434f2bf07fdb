#include "KXCalendarHolidayConfigWidget.h"

#include "KXCalendarHolidayConfigController.h"
#include "KXModelCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
// The countries whose holidays are known, by language code, with their provinces.
struct Country {
    const char* code;
    const char* name;
    QStringList provinces;
};

QList<Country> countries()
{
    return {{"de", QT_TRANSLATE_NOOP("KXCalendarHolidayConfigWidget", "Deutschland"),
             {"Baden-Württemberg", "Bayern", "Berlin", "Brandenburg", "Bremen", "Hamburg", "Hessen",
              "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland",
              "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein", "Thüringen"}},
            {"at", QT_TRANSLATE_NOOP("KXCalendarHolidayConfigWidget", "Österreich"),
             {"Burgenland", "Kärnten", "Niederösterreich", "Oberösterreich", "Salzburg", "Steiermark", "Tirol",
              "Vorarlberg", "Wien"}},
            {"ch", QT_TRANSLATE_NOOP("KXCalendarHolidayConfigWidget", "Schweiz"),
             {"Aargau", "Basel", "Bern", "Genf", "Luzern", "St. Gallen", "Tessin", "Zürich"}}};
}
}

KXCalendarHolidayConfigWidget::KXCalendarHolidayConfigWidget(KXCalendarHolidayConfigController* controller,
                                                             QWidget* parent)
    : QWidget(parent), myController(controller), myVacations(new QCheckBox(tr("Schulferien"), this)),
      myHolidays(new QCheckBox(tr("Feiertage"), this)), myWeeks(new QCheckBox(tr("Kalenderwochen"), this)),
      myLanguage(new QComboBox(this)), myProvince(new QComboBox(this)), myHint(new QLabel(this))
{
    setObjectName(QStringLiteral("calendarHolidayConfigWidget"));
    for (const Country& country : countries())
        myLanguage->addItem(tr(country.name), QString::fromLatin1(country.code));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(myHolidays, 0, 0);
    grid->addWidget(myVacations, 0, 1);
    grid->addWidget(myWeeks, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Land"), this), 2, 0);
    grid->addWidget(myLanguage, 2, 1);
    grid->addWidget(new QLabel(tr("Bundesland"), this), 3, 0);
    grid->addWidget(myProvince, 3, 1);
    myHint->setWordWrap(true);
    myHint->setText(tr("Feiertage und Schulferien erscheinen in den Kalendarien aller Monate."));
    grid->addWidget(myHint, 4, 0, 1, 2);
    for (QCheckBox* box : {myVacations, myHolidays, myWeeks})
        connect(box, &QCheckBox::toggled, this, &KXCalendarHolidayConfigWidget::writeBack);
    connect(myLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!myShowing) {
            fillProvinces(myLanguage->currentData().toString());
            writeBack();
        }
    });
    connect(myProvince, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KXCalendarHolidayConfigWidget::writeBack);
    connect(controller, &KXCalendarHolidayConfigController::holidayConfigChanged, this,
            &KXCalendarHolidayConfigWidget::showConfig);
    const KXModelCalendar* calendar = controller->calendarModel();
    showConfig(calendar ? calendar->effectiveContentConfig() : KXCalendariumContentConfig(),
               calendar ? calendar->detectHolidayAreaAbilities() : 0);
}

void KXCalendarHolidayConfigWidget::fillProvinces(const QString& language)
{
    myProvince->clear();
    myProvince->addItem(tr("Alle"), QString());
    for (const Country& country : countries()) {
        if (language == QLatin1String(country.code)) {
            for (const QString& province : country.provinces)
                myProvince->addItem(province, province);
        }
    }
}

void KXCalendarHolidayConfigWidget::showConfig(const KXCalendariumContentConfig& config, int abilities)
{
    myShowing = true;
    const KXCalendariumHolidayConfig holidays = config.holidayConfig();
    myVacations->setChecked(holidays.hasFeatures(KXCalendariumFeatureSchoolHolidays));
    myHolidays->setChecked(holidays.hasFeatures(KXCalendariumFeatureHolidays));
    myWeeks->setChecked(holidays.hasFeatures(KXCalendariumFeatureCalendarWeeks));
    // Calendariums that cannot show own entries show no holidays of their own either.
    myHolidays->setEnabled(abilities & KXCalendariumAbilityPersonalEntries);
    myWeeks->setEnabled(abilities & KXCalendariumAbilityCalendarWeeks);
    const int language = qMax(0, myLanguage->findData(holidays.language()));
    myLanguage->setCurrentIndex(language);
    fillProvinces(myLanguage->itemData(language).toString());
    myProvince->setCurrentIndex(qMax(0, myProvince->findData(holidays.province())));
    const bool enabled = myController->calendarModel() != nullptr;
    for (QWidget* control : {static_cast<QWidget*>(myVacations), static_cast<QWidget*>(myLanguage),
                             static_cast<QWidget*>(myProvince)})
        control->setEnabled(enabled);
    myShowing = false;
    const bool weeks = myWeeks->isChecked();
    if (weeks != myShownWeeks) {
        myShownWeeks = weeks;
        emit showWeekDaysChanged();
    }
}

void KXCalendarHolidayConfigWidget::writeBack()
{
    if (myShowing)
        return;
    KXCalendariumHolidayConfig config = myController->holidayConfig();
    config.setFeature(KXCalendariumFeatureSchoolHolidays, myVacations->isChecked());
    config.setFeature(KXCalendariumFeatureHolidays, myHolidays->isChecked());
    config.setFeature(KXCalendariumFeatureCalendarWeeks, myWeeks->isChecked());
    config.setLanguage(myLanguage->currentData().toString());
    config.setProvince(myProvince->currentData().toString());
    myController->changeHolidayConfig(config);
}

void KXCalendarHolidayConfigWidget::possiblyAutoCheckHolidays(bool on)
{
    if (!on)
        myHolidays->setChecked(true);
}

void KXCalendarHolidayConfigWidget::possiblyAutoCheckVacations(bool on)
{
    if (!on)
        myVacations->setChecked(true);
}
