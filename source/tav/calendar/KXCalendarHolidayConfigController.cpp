#include "KXCalendarHolidayConfigController.h"

#include "KXMacroListOfCommands.h"
#include "KXModelCalendar.h"
#include "KXPhotoFunController.h"
#include "KXUndoCommandSetHolidydayConfig.h"

KXCalendarHolidayConfigController::KXCalendarHolidayConfigController(QObject* parent) : QObject(parent)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    connect(editor, &KXPhotoFunController::photoFunModelChanged, this, &KXCalendarHolidayConfigController::setModel);
    connect(editor, &KXPhotoFunController::modelChanged, this, &KXCalendarHolidayConfigController::setModel);
    setModel(editor->model());
}

void KXCalendarHolidayConfigController::setModel(KXModel* model)
{
    auto* calendar = qobject_cast<KXModelCalendar*>(model);
    if (calendar == myCalendar)
        return;
    if (myCalendar)
        disconnect(myCalendar, nullptr, this, nullptr);
    myCalendar = calendar;
    if (calendar) {
        connect(calendar, &KXModel::modelReset, this, &KXCalendarHolidayConfigController::announce);
        connect(calendar, &KXModelCalendar::contentConfigChanged, this, &KXCalendarHolidayConfigController::announce);
    }
    announce();
}

void KXCalendarHolidayConfigController::announce()
{
    if (myCalendar)
        emit holidayConfigChanged(myCalendar->effectiveContentConfig(), myCalendar->detectHolidayAreaAbilities());
    else
        emit holidayConfigChanged(KXCalendariumContentConfig(), KXCalendariumAbilityNone);
}

KXCalendariumHolidayConfig KXCalendarHolidayConfigController::holidayConfig() const
{
    return myCalendar ? myCalendar->effectiveHolidayConfig() : KXCalendariumHolidayConfig();
}

void KXCalendarHolidayConfigController::changeHolidayConfig(const KXCalendariumHolidayConfig& config)
{
    if (!myCalendar || config == myCalendar->effectiveHolidayConfig())
        return;
    KXMacroListOfCommands macro(myCalendar);
    macro.add(new KXUndoCommandSetHolidydayConfig(myCalendar, config));
    macro.execute();
}
