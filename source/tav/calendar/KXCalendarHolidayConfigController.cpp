/*
 * Connects the editor's current product with listeners that show holiday settings. Editor signals
 * lead to onModelChanged(), which subscribes to a calendar's own signals, and these lead to
 * onModelConfigChanged(), which announces the state. Changes go the other way, through an undo
 * command. No calendar pointer is stored; it is asked for anew each time.
 */
#include "KXCalendarHolidayConfigController.h"

#include "KXMacroListOfCommands.h"
#include "KXModelCalendar.h"
#include "KXPhotoFunController.h"
#include "KXUndoCommandSetHolidydayConfig.h"

KXCalendarHolidayConfigController::KXCalendarHolidayConfigController(QObject* parent) : QObject(parent)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    connect(editor, &KXPhotoFunController::photoFunModelChanged, this, &KXCalendarHolidayConfigController::onModelChanged);
    // A product set without the editor's full set-up (tests, the calendar
    // assistant) is followed as well.
    connect(editor, &KXPhotoFunController::modelChanged, this, &KXCalendarHolidayConfigController::onModelChanged);
    // Subscribes to a product that is already set. Nobody can be connected to this object during
    // its constructor, so listeners must read the first state themselves.
    onModelChanged(editor->model());
}

KXModelCalendar* KXCalendarHolidayConfigController::calendarModel() const
{
    return qobject_cast<KXModelCalendar*>(KXPhotoFunController::instance()->model());
}

void KXCalendarHolidayConfigController::onModelChanged(KXModel* model)
{
    auto* calendar = qobject_cast<KXModelCalendar*>(model);
    if (!calendar)
        return;
    // A model seen before (both editor signals, a product set again) is
    // connected once only.
    connect(calendar, &KXModel::modelReset, this, &KXCalendarHolidayConfigController::onModelConfigChanged,
            Qt::UniqueConnection);
    // Qt::UniqueConnection needs a member function as its slot; it does not work with a lambda.
    connect(calendar, &KXModelCalendar::contentConfigChanged, this,
            &KXCalendarHolidayConfigController::onModelConfigChanged, Qt::UniqueConnection);
    onModelConfigChanged();
}

void KXCalendarHolidayConfigController::onModelConfigChanged()
{
    // Reads the calendar being edited now, not the sender, so a late signal from an earlier
    // calendar still announces the current one.
    if (KXModelCalendar* calendar = calendarModel())
        emit holidayConfigChanged(calendar->effectiveContentConfig(), calendar->detectHolidayAreaAbilities());
}

KXCalendariumHolidayConfig KXCalendarHolidayConfigController::holidayConfig() const
{
    const KXModelCalendar* calendar = calendarModel();
    return calendar ? calendar->effectiveHolidayConfig() : KXCalendariumHolidayConfig();
}

void KXCalendarHolidayConfigController::changeHolidayConfig(const KXCalendariumHolidayConfig& config)
{
    KXModelCalendar* calendar = calendarModel();
    // An equal configuration must not leave an empty step in the undo history.
    if (!calendar || config == calendar->effectiveHolidayConfig())
        return;
    KXMacroListOfCommands macro(calendar);
    macro.add(new KXUndoCommandSetHolidydayConfig(calendar, config));
    macro.execute();
}
