#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected calendarium.
class KXDetailsWidgetCalendarium : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetCalendarium(QWidget* parent);
};
