#pragma once

#include "KXDetailsWidgetCalendarBase.h"

// Details page of a calendar's double page: its holidays, the user's own
// entries and finding a template.
class KXDetailsWidgetSceneCalendar : public KXDetailsWidgetCalendarBase
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetSceneCalendar(QWidget* parent);

private:
    void addHolidayConfig();
};
