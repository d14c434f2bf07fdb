#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected tile map.
class KXDetailsWidgetOsm : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetOsm(QWidget* parent);
};
