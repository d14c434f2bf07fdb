#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: arranges the selected objects on the double page.
class KXDetailsWidgetLayout : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetLayout(QWidget* parent);
};
