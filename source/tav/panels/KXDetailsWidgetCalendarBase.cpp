/*
 * Links a calendar page to its holiday configuration controller and runs the group of personal
 * entries. A tick by the user goes as a changed copy of the configuration to the controller; the
 * controller's holidayConfigChanged signal brings the state back and sets the tick with the
 * group's signals blocked, which ends the circle. A change of the templates in the book
 * re-evaluates whether the group is usable and which warning is shown. The group exists only after
 * addPersonalEntries(), so the update methods test for it.
 */
#include "KXDetailsWidgetCalendarBase.h"

#include "KXCalendarEventListWidget.h"
#include "KXCalendarHolidayConfigController.h"
#include "KXCalendarHolidayConfigWidget.h"
#include "KXDisclosureGroup.h"
#include "KXDragAndDropController.h"
#include "KXModelCalendar.h"
#include "KXPhotoFunController.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

// With a parent the controller becomes the parent's child, not the page's, so deleting the page
// alone does not delete it.
KXDetailsWidgetCalendarBase::KXDetailsWidgetCalendarBase(QWidget* parent)
    : KXDetailsWidgetAbstract(parent),
      myController(new KXCalendarHolidayConfigController(parent ? static_cast<QObject*>(parent) : this))
{
    connect(myController, &KXCalendarHolidayConfigController::holidayConfigChanged, this,
            [this](const KXCalendariumContentConfig& config, int) { holidayConfigChanged(config); });
    connect(KXPhotoFunController::instance()->dragAndDropController(), &KXDragAndDropController::templatesInBookChanged,
            this, &KXDetailsWidgetCalendarBase::onCalenderTemplatesChanged);
}

void KXDetailsWidgetCalendarBase::changeHolidayConfig(const KXCalendariumHolidayConfig& config)
{
    myController->changeHolidayConfig(config);
}

KXModelCalendar* KXDetailsWidgetCalendarBase::calendarModel() const
{
    return myController->calendarModel();
}

KXCalendariumHolidayConfig KXDetailsWidgetCalendarBase::holidayConfig() const
{
    return myController->holidayConfig();
}

KXCalendarHolidayConfigWidget* KXDetailsWidgetCalendarBase::createHolidayConfigSection()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosureHolidays, true);
    auto* holidays = new KXCalendarHolidayConfigWidget(myController, group.second);
    createVBoxLayout(group.second)->addWidget(holidays);
    return holidays;
}

void KXDetailsWidgetCalendarBase::addPersonalEntries()
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(KXDisclosurePersonalEntries, false);
    myPersonalEntries = group.first;
    QVBoxLayout* column = createVBoxLayout(group.second);
    mySupportWarning = new QLabel(group.second);
    mySupportWarning->setWordWrap(true);
    mySupportWarning->setObjectName(QStringLiteral("personalEntrySupportWarning"));
    mySupportWarning->setVisible(false);
    column->addWidget(mySupportWarning);
    myEventList = new KXCalendarEventListWidget(group.second);
    column->addWidget(myEventList);
    myPersonalEntries->setCheckable(true);
    connect(myPersonalEntries, &KXDisclosureGroup::toggled, this, &KXDetailsWidgetCalendarBase::onPersonalEntriesToggled);
    // The warning label is driven through the page's own signals, so others can listen to the same
    // state.
    connect(this, &KXDetailsWidgetCalendarBase::warnLimitedPersonalEntrySupport, mySupportWarning, &QLabel::setVisible);
    connect(this, &KXDetailsWidgetCalendarBase::changeLimitedPersonalEntrySupportText, mySupportWarning,
            &QLabel::setText);
    connect(myEventList, &KXCalendarEventListWidget::calendarEventAdded, this,
            &KXDetailsWidgetCalendarBase::setShowEventsEnabled);
    // Fills the group at once, and must come after the connections above because the label is
    // reached only through them. Without a calendar a default configuration is shown and the label
    // stays hidden.
    holidayConfigChanged(calendarModel() ? calendarModel()->effectiveContentConfig() : KXCalendariumContentConfig());
}

void KXDetailsWidgetCalendarBase::onPersonalEntriesToggled(bool isEnabled)
{
    // Starts from the present configuration and changes the one feature, so the other holiday
    // settings survive.
    KXCalendariumHolidayConfig config = holidayConfig();
    config.setFeature(KXCalendariumFeaturePersonalEntries, isEnabled);
    changeHolidayConfig(config);
}

void KXDetailsWidgetCalendarBase::setShowEventsEnabled()
{
    if (KXModelCalendar* calendar = calendarModel())
        calendar->setShowEventsEnabled();
}

void KXDetailsWidgetCalendarBase::holidayConfigChanged(const KXCalendariumContentConfig& config)
{
    // The controller is connected in the constructor, so this can be called before the group is
    // built.
    if (!myPersonalEntries)
        return;
    // Showing the calendar's state must not write it back.
    const QSignalBlocker blocker(myPersonalEntries);
    myPersonalEntries->setChecked(config.hasFeatures(KXCalendariumFeaturePersonalEntries));
    // Still under the blocker, so setActive() sends nothing from the group, while the warning
    // signals come from the page and get through.
    onCalenderTemplatesChanged();
}

void KXDetailsWidgetCalendarBase::onCalenderTemplatesChanged()
{
    const KXModelCalendar* calendar = calendarModel();
    if (!calendar || !myPersonalEntries)
        return;
    const bool able = calendar->detectHolidayAreaAbilities() & KXCalendariumAbilityPersonalEntries;
    myPersonalEntries->setActive(able);
    // Two separate answers: personalEntriesSupported() decides whether the warning shows, able
    // decides its wording and whether the group is active. Able but not supported gives an active
    // group with the "möglicherweise" text; neither gives an inactive group with the firm one.
    emit warnLimitedPersonalEntrySupport(!calendar->personalEntriesSupported());
    emit changeLimitedPersonalEntrySupportText(
        able ? tr("Hinweis: Eigene Einträge werden von den verwendeten Kalendarien möglicherweise nicht unterstützt.")
             : tr("Hinweis: Eigene Einträge werden von den verwendeten Kalendarien nicht unterstützt."));
}
