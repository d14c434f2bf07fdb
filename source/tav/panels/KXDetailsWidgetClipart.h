#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected clipart areas.
class KXDetailsWidgetClipart : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetClipart(QWidget* parent);
};
