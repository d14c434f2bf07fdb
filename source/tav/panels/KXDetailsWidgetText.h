#pragma once

#include "KXDetailsWidgetAbstract.h"

// Details page: properties of the selected text areas.
class KXDetailsWidgetText : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetText(QWidget* parent);
};
