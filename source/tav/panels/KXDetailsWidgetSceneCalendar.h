#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: entries of the double page of a calendar.
class KXDetailsWidgetSceneCalendar : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetSceneCalendar(QWidget* parent);
};
