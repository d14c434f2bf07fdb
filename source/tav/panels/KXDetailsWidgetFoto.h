#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected photo areas.
class KXDetailsWidgetFoto : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetFoto(QWidget* parent);
};
